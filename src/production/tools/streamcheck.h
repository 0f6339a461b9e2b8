#pragma once
// Small readers of MPEG stream headers, used to check what the tools wrote and what goes into
// the multiplexer (which does not check the VCD/SVCD rules itself).

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace vistrola {

struct VideoStreamInfo {
    bool valid = false;        // a sequence header was found
    bool mpeg2 = false;        // a sequence extension follows it
    int width = 0;
    int height = 0;
    int aspectCode = 0;
    int frameRateCode = 0;     // 3 = 25, 4 = 29.97
    std::int64_t pictures = 0; // picture start codes
    bool sequenceEnd = false;  // ends with a sequence end code
};

// Reads an MPEG-1/2 video elementary stream.
VideoStreamInfo ScanVideoStream(const QString &path);
VideoStreamInfo ScanVideoStream(const QByteArray &bytes);

struct AudioStreamInfo {
    bool valid = false;   // starts with a valid MPEG audio frame header
    int version = 0;      // 1 = MPEG-1, 2 = MPEG-2, 25 = MPEG-2.5
    int layer = 0;        // 1..3
    int bitrateKbps = 0;
    int sampleRate = 0;
    int channels = 0;
    std::int64_t frames = 0;    // frames walked from the start
    std::int64_t bytes = 0;     // bytes those frames cover
};

// Reads an MPEG audio elementary stream frame by frame from its start.
AudioStreamInfo ScanAudioStream(const QString &path);
AudioStreamInfo ScanAudioStream(const QByteArray &bytes);

// True when the file starts with an MPEG pack header and holds a video packet.
bool LooksLikeProgramStream(const QString &path);

} // namespace vistrola
