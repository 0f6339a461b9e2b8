#pragma once
// Writes an MP4 file of H.264 video and AAC audio with libavformat and libavcodec: libx264 High
// profile, 4:2:0, tagged BT.709 limited range, at a constant frame rate; AAC-LC stereo 48 kHz;
// the index at the front of the file (faststart), so it plays while it streams; chapters.
//
// Pictures are converted to YUV on the caller's thread; a thread of the writer's own hands them,
// and the audio, to the encoders and writes the packets (libx264's lookahead runs there), while
// the caller composes and converts the next picture. Two converted pictures at most are kept, so
// memory stays bounded. A repeated picture (a photo's hold) is not converted again: the same
// picture is handed to the encoder once more, which codes it as P pictures of skipped blocks.
// A failure of the encoder thread is reported by the next call.
//
// Audio comes as 16-bit interleaved stereo at any rate and is resampled to 48 kHz; the caller
// hands it in step with the pictures (the muxer interleaves, so memory stays bounded).
//
// The file is written at the path given to open(); naming it is the caller's (see AsideFile).

#include "production/tools/frameview.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vistrola {

struct Mp4Settings {
    int width = 1920;
    int height = 1080;
    int fps = 25;
    // libx264's preset and constant-quality factor.
    QString preset = QStringLiteral("veryfast");
    int crf = 20;
    int audioRate = 44100;   // the rate of the samples handed in
    int audioBitRate = 192000;
    std::function<void(const QString &line)> log;
};

// A chapter: its title and its video frames, from `first` to `end` (exclusive).
struct Mp4Chapter {
    QString title;
    std::int64_t first = 0;
    std::int64_t end = 0;
};

class Mp4Writer {
public:
    explicit Mp4Writer(const Mp4Settings &settings);
    ~Mp4Writer();
    Mp4Writer(const Mp4Writer &) = delete;
    Mp4Writer &operator=(const Mp4Writer &) = delete;

    // The chapters are given up front (the muxer may lay out their track with the header);
    // setChapter corrects their times before close().
    bool open(const QString &path, const std::vector<Mp4Chapter> &chapters, QString *error);
    bool isOpen() const;

    bool addFrame(const FrameView &picture, QString *error);
    // The last picture once more.
    bool repeatFrame(QString *error);
    std::int64_t framesAdded() const;

    // `frames` sample pairs of interleaved stereo at Mp4Settings::audioRate.
    bool addAudio(const std::int16_t *samples, int frames, QString *error);

    // Chapter `index` runs from video frame `first` to `end` (exclusive).
    void setChapter(int index, std::int64_t first, std::int64_t end);

    // Flushes both encoders, cuts or pads the audio to the video's length, writes the index
    // and closes the file.
    bool close(QString *error);
    // Stops and closes the file as it is (the caller removes it).
    void abort();

private:
    struct State;
    std::unique_ptr<State> s_;
    Mp4Settings settings_;
};

} // namespace vistrola
