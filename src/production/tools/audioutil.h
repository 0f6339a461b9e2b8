#pragma once
// The audio utilities: music files to CD-audio WAV (TMp3util), WAV lengths and WAV files joined
// into MPEG-1 Layer II audio (TMPEGUtil).
//
// All WAV files written here, and all audio written into an album, are 44100 Hz stereo 16-bit:
// the only sample format a VCD takes. Music of any rate and channel count is converted on the way.
// Each file is written under a temporary name and renamed when complete.

#include "model/result.h"
#include "model/wavformat.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vistrola {

constexpr int kMp2Kbps = 224;

class TMp3util {
public:
    TMp3util();
    ~TMp3util();

    // Opens any music file libavformat reads (MP3 above all, also WAV of any sample format).
    bool OpenMp3(const QString &path, QString *error);
    // Length of the open file in milliseconds, as its headers tell (0 when unknown).
    std::int64_t Mp3Length() const { return length_; }
    // Decodes the open file into a 44100 Hz stereo 16-bit WAV file. `mode` 1 is the only mode
    // (WAV); `length` is the expected length in ms. Runs on the calling thread; OnProgress
    // reports the position in ms, and cancelRequested is polled.
    OpResult DecodeToWav(const QString &target, int mode, std::int64_t length);
    // Milliseconds decoded so far (may be read from any thread).
    std::int64_t Mp3Position() const { return position_.load(); }
    void CloseMp3();

    std::function<void(std::int64_t progress)> OnProgress;
    std::function<void(const QString &msgstr, int msgcode)> OnDebug;
    std::function<bool()> cancelRequested;

private:
    struct Input;
    std::unique_ptr<Input> in_;
    QString path_;
    std::int64_t length_ = 0;
    std::atomic<std::int64_t> position_{0};
};

// Writes MPEG-1 Layer II audio, 44100 Hz stereo, 224 kbit/s, with libtwolame.
class Mp2Writer {
public:
    Mp2Writer();
    ~Mp2Writer();
    Mp2Writer(const Mp2Writer &) = delete;
    Mp2Writer &operator=(const Mp2Writer &) = delete;

    bool open(const QString &path, QString *error);
    // Interleaved stereo samples; `frames` sample pairs.
    bool write(const std::int16_t *samples, int frames, QString *error);
    bool finish(QString *error);
    void discard();

private:
    struct State;
    std::unique_ptr<State> s_;
};

class TMPEGUtil {
public:
    // Whole seconds of a WAV file: Round(data bytes / byte rate), halves to even; 0 when the file
    // cannot be read.
    static std::int64_t WavSeconds(const QString &path);

    void ClearWavs() { wavs_.clear(); }
    void AddWav(const QString &path) { wavs_ << path; }
    const QStringList &wavs() const { return wavs_; }

    // Joins the listed WAV files, in order, into one MP2 file at `target`. Reports progress
    // 0..100 through OnProgress (100 once the file is complete and has its name). A listed file
    // that does not exist is left out (with a debug message).
    OpResult EncodeMp2(const QString &target);
    // Called from an OnProgress handler: the running encode ends as cancelled.
    void AbortMp2() { abort_ = true; }
    // Ends the joined audio after `samples` sample frames, the last `fadeSamples` of them fading
    // out to silence; 0 (the default) keeps every sample of every file.
    void SetLength(std::int64_t samples, std::int64_t fadeSamples)
    {
        length_ = samples;
        fade_ = fadeSamples;
    }

    std::function<void(int progress)> OnProgress;
    std::function<void(const QString &msgstr, int msgcode)> OnDebug;

private:
    void fadeOut(std::int16_t *samples, int frames, std::int64_t first) const;

    QStringList wavs_;
    bool abort_ = false;
    std::int64_t length_ = 0;
    std::int64_t fade_ = 0;
};

// The fade-out at the end of an album's audio: of a stream cut after `length` sample frames, the
// last `fade` fall from full level to silence along a quarter cosine. `samples` holds `frames`
// interleaved stereo sample frames starting at frame `first` of the stream.
void FadeOutSamples(std::int16_t *samples, int frames, std::int64_t first, std::int64_t length, std::int64_t fade);

// The album's music as one stream of CD audio for a video of `length` sample frames: the WAV files
// in order, the list repeating, cut at `length` with the fade-out above; silence throughout
// when there are no files.
class WavJoin {
public:
    // Checks every file (44100 Hz stereo 16-bit; missing ones are left out). False with the
    // reason when a file has another format or the files hold no audio at all.
    bool open(const QStringList &wavs, std::int64_t length, std::int64_t fade, QString *error);
    // Up to `frames` sample frames into `samples`; the count read (0 at the end), -1 on error.
    int read(std::int16_t *samples, int frames, QString *error);
    std::int64_t position() const { return position_; }

private:
    struct Piece {
        QString path;
        std::int64_t offset = 0;
        std::int64_t frames = 0;
    };
    std::vector<Piece> pieces_;
    std::size_t piece_ = 0;
    std::int64_t inPiece_ = 0;
    std::unique_ptr<QFile> file_;
    std::int64_t length_ = 0, fade_ = 0, position_ = 0;
};

// One second (or `seconds`) of silence as MP2, the file albums without music get.
OpResult WriteSilentMp2(const QString &target, int seconds = 1);

} // namespace vistrola
