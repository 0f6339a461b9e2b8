#pragma once
// Helpers of the production tests: reading streams back with libavformat (an independent
// reader, not our encoder), making music fixtures, a frame producer of plain colour pictures
// for driving the album encoder, and a display that records what a run shows.

#include "production/albumframes.h"
#include "production/productionrun.h"

#include "common/pathoverride.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace vistrola::test {

struct ProbedStream {
    QString type;  // "video" / "audio"
    QString codec; // libavcodec's name: "mpeg1video", "mpeg2video", "mp2", ...
    int width = 0, height = 0;
    double fps = 0;
    int sampleRate = 0, channels = 0;
    std::int64_t bitRate = 0;
    std::int64_t frames = 0; // packets read (one per picture for MPEG video)
    double seconds = 0;      // audio: samples decoded / rate
};

struct Probe {
    bool ok = false;
    QString format;
    std::vector<ProbedStream> streams;
    const ProbedStream *video() const;
    const ProbedStream *audio() const;
};

// Opens the file with libavformat, counts every stream's packets and decodes the audio.
Probe probeFile(const QString &path);

// Every picture of a file's video stream decoded, in display order: luma, picture type
// ('I', 'P', 'B') and presentation time in seconds (< 0 when the stream gives none). `ok` is
// false when the file cannot be read or the decoder reports damage.
struct DecodedVideo {
    bool ok = false;
    int width = 0, height = 0;
    std::vector<std::vector<std::uint8_t>> luma;
    QString types;
    std::vector<double> seconds;
};
DecodedVideo decodeVideo(const QString &path);
// The first channel of a file's audio stream, decoded, as samples from -1 to 1, and its rate.
std::vector<float> decodeAudio(const QString &path, int *rate = nullptr);

// Luma PSNR of two equally sized planes (99 when identical).
double lumaPsnr(const std::vector<std::uint8_t> &a, const std::vector<std::uint8_t> &b);

// Writes a tone with the ffmpeg program: `codec` "pcm_s16le" (WAV) or "libmp3lame" (MP3).
bool makeTone(const QString &path, double seconds, int rate, int channels, const QString &codec);

// A project of generated JPEG photos of `size` (a colour each, white bars for detail, a caption
// each) in `dir`: albums "相册 1", "相册 2", ... of `photosPerAlbum` photos with delay `delay` and
// cross-fades of speed 10 (10 frames); the first album plays `music`. Returns the saved file.
QString photoProject(const QString &dir, const QList<int> &photosPerAlbum, int delay, const QString &music = {},
                     QSize size = QSize(640, 480));

// Plain pictures: every photo becomes a frame of one colour derived from its file name;
// a transition gives ceil(100 / step) frames. A photo file that does not exist, or whose first
// bytes are "BAD", fails as an unreadable photo does.
class ColourFrameProducer : public AlbumFrameProducer {
public:
    int TransitionFrames(int speed) override;
    bool AutoSyncFrames(TAlbum &album, bool ntsc, int &S, int &T) override;
    using AlbumFrameProducer::Begin;
    void Begin(int width, int height, const FrameShape &shape) override;
    void SetTransition(const QString &style, int step, int tileCount) override;
    bool ComposePhoto(const TAlbum &album, const TPhoto &photo, bool videoFrame, QString *error) override;
    FrameView Frame() const override { return FrameView::of(frame_); }
    void SetFrom() override { from_ = frame_.copy(); }
    void SetTo() override { to_ = frame_.copy(); }
    void RenderTransition(const std::function<bool(const FrameView &)> &onFrame) override;

    static FrameProducerFactory factory();

private:
    QImage frame_, from_, to_, work_;
    int step_ = 1;
};

// A RunDisplay that keeps everything, for driving ProductionRun directly.
class RecordingDisplay : public RunDisplay {
public:
    RecordingDisplay();
    void setStatus(const QString &text) override;
    void setCurrent(std::int64_t position, std::int64_t maximum) override;
    void setTotal(int position) override;
    void setStep(int step, const StepView &view) override;
    StepView step(int step) const override;
    void log(const QString &line) override;
    void showMessage(const JobMessage &message) override;

    mutable std::mutex mutex;
    QStringList statuses, logs;
    std::vector<JobMessage> messages;
    std::vector<int> totals;
    std::int64_t current = 0, currentMax = 0;
    StepView steps[kStepCount];
    std::function<void(std::int64_t, std::int64_t)> onCurrent;
};

} // namespace vistrola::test
