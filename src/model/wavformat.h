#pragma once
// The header of a WAV file: the one reader every part of the program uses to learn a WAV file's
// sample format and length. It walks the RIFF chunks up to "data" through a bounded reader:
// every size is checked against what the file holds, the walk ends after a fixed number of
// chunks, and nothing is allocated from a size the file states.

#include <QString>

#include <cstdint>

class QIODevice;

namespace vistrola {

// The only sample format a VCD takes, and that every WAV file the production writes has.
constexpr int kCdRate = 44100;
constexpr int kCdChannels = 2;

struct WavFormat {
    bool isWave = false;    // the file starts as a RIFF/WAVE file
    bool valid = false;     // ... and has a "fmt " chunk of at least 16 bytes before "data"
    int formatTag = 0;      // 1 = PCM
    int channels = 0;
    int sampleRate = 0;
    int byteRate = 0;
    int bitsPerSample = 0;
    std::int64_t dataOffset = 0;
    std::int64_t dataSize = 0; // bytes of sample data the file holds

    bool isCdAudio() const
    {
        return valid && formatTag == 1 && channels == kCdChannels && sampleRate == kCdRate && bitsPerSample == 16;
    }
};

// Reads the header from the device's current position onwards (a zero, "unknown" or oversized
// data size means "what the file holds"). The device must allow seeking.
WavFormat ReadWavFormat(QIODevice &device);
// The same for a file; not valid when it cannot be opened.
WavFormat ReadWavFormat(const QString &path);

// Playing length in whole milliseconds (truncated); 0 without a usable header.
std::int64_t WavMilliseconds(const WavFormat &format);

} // namespace vistrola
