// Moving video (VCD and SVCD) with libavcodec's MPEG-1/MPEG-2 encoders, in-process.
//
// AddFrame converts the picture to YUV 4:2:0 on the caller's thread and queues it; a repeated
// picture (a photo's hold) only counts up the queued picture. A thread of the encoder takes the
// pictures in order and hands them to the HoldEncoder, which writes the stream. The codec itself
// runs single-threaded (its slice threads would change the bitstream with the number of
// threads), so the bytes written do not depend on timing.

#include "production/tools/holdencoder.h"
#include "production/tools/videobackend.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

extern "C" {
#include <libavutil/frame.h>
}

namespace vistrola {

namespace {

// Frames converted but not yet encoded, at most this many bytes of them (about 50 frames of VCD,
// 20 of SVCD): enough to keep the encoder busy while a transition's first frames are drawn. The
// next photo is decoded ahead on a thread of its own (the album walk), so the queue need not
// cover a photo's decoding.
constexpr size_t kQueueBytes = 8 << 20;

QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// One picture and how many frames in a row show it. The run stays open, and may grow, until a
// different picture or the end of the stream follows it.
struct Run {
    AVFrame *frame = nullptr;
    int count = 1;
    bool closed = false;
    ~Run() { av_frame_free(&frame); }
};

class LavcBackend final : public VideoBackend {
public:
    explicit LavcBackend(const VideoSettings &s) : s_(s) {}
    ~LavcBackend() override { abort(); }

    bool open(const QString &partPath, QString *error) override;
    bool add(const FrameView &frame, QString *error) override;
    bool repeat(QString *error) override;
    bool close(QString *error) override;
    void abort() override;

private:
    void run();
    bool encodeRun(const std::shared_ptr<Run> &run, QString *error);
    bool sameAsLast(const FrameView &frame) const;
    bool samePicture(const AVFrame *a, const AVFrame *b) const;
    void remember(const FrameView &frame);
    bool failedWith(QString *error);
    void fail(const QString &why);
    void release();

    VideoSettings s_;
    std::FILE *file_ = nullptr;
    std::unique_ptr<HoldEncoder> encoder_;
    // The last picture handed in: a photo's hold repeats one picture, which is then compared
    // instead of converted again.
    std::vector<uint8_t> lastPixels_;
    bool haveLast_ = false;

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::shared_ptr<Run>> queue_;
    std::shared_ptr<Run> open_; // the run repeats go to
    size_t queueDepth_ = 6;
    bool endOfInput_ = false;
    bool stop_ = false;
    bool failed_ = false;
    QString error_;
};

bool LavcBackend::open(const QString &partPath, QString *error)
{
    file_ = std::fopen(QFile::encodeName(partPath).constData(), "wb");
    if (!file_) {
        *error = QCoreApplication::translate("Tools", "cannot create %1: %2").arg(partPath, errnoText());
        return false;
    }
    encoder_ = std::make_unique<HoldEncoder>(s_, file_);
    // Check the settings before any frame arrives, so a refusal shows at once.
    LavcSegment probe(s_);
    if (!probe.open(RateFiguresOf(s_).startBits, false, error))
        return false;
    queueDepth_ = std::max<size_t>(6, kQueueBytes / (size_t(s_.width) * size_t(s_.height) * 3 / 2));
    thread_ = std::thread([this] { run(); });
    return true;
}

bool LavcBackend::failedWith(QString *error)
{
    if (failed_)
        *error = error_;
    return failed_;
}

bool LavcBackend::add(const FrameView &frame, QString *error)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (failedWith(error))
            return false;
    }
    if (haveLast_ && sameAsLast(frame))
        return repeat(error);
    auto next = std::make_shared<Run>();
    next->frame = av_frame_alloc();
    if (next->frame) {
        next->frame->format = AV_PIX_FMT_YUV420P;
        next->frame->width = s_.width;
        next->frame->height = s_.height;
        if (av_frame_get_buffer(next->frame, 0) < 0)
            av_frame_free(&next->frame);
    }
    if (!next->frame) {
        *error = QCoreApplication::translate("Tools", "out of memory");
        return false;
    }
    ConvertToYuv420(frame, next->frame->data, next->frame->linesize);
    remember(frame);
    std::unique_lock<std::mutex> lock(mutex_);
    // A frame that differs from the last only by what the conversion rounds away (the last steps
    // of a fade) is the same picture: it joins the run, so a hold starts as soon as the picture
    // stops changing. The encoder only reads a run's picture, so it is compared in place.
    if (open_ && samePicture(open_->frame, next->frame)) {
        if (failedWith(error))
            return false;
        ++open_->count;
        changed_.notify_all();
        return true;
    }
    changed_.wait(lock, [this] { return queue_.size() < queueDepth_ || failed_; });
    if (failedWith(error))
        return false;
    if (open_)
        open_->closed = true;
    open_ = next;
    queue_.push_back(std::move(next));
    changed_.notify_all();
    return true;
}

bool LavcBackend::repeat(QString *error)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (failedWith(error))
        return false;
    if (!open_) {
        *error = QCoreApplication::translate("Tools", "no frame to repeat");
        return false;
    }
    ++open_->count;
    changed_.notify_all();
    return true;
}

bool LavcBackend::sameAsLast(const FrameView &frame) const
{
    const size_t row = size_t(frame.width) * 4;
    for (int y = 0; y < frame.height; ++y) {
        if (std::memcmp(frame.bits + qsizetype(y) * frame.bytesPerLine, lastPixels_.data() + row * size_t(y), row) != 0)
            return false;
    }
    return true;
}

bool LavcBackend::samePicture(const AVFrame *a, const AVFrame *b) const
{
    for (int plane = 0; plane < 3; ++plane) {
        const int w = plane == 0 ? s_.width : s_.width / 2;
        const int h = plane == 0 ? s_.height : s_.height / 2;
        for (int y = 0; y < h; ++y) {
            if (std::memcmp(a->data[plane] + qsizetype(y) * a->linesize[plane],
                            b->data[plane] + qsizetype(y) * b->linesize[plane], size_t(w)) != 0)
                return false;
        }
    }
    return true;
}

void LavcBackend::remember(const FrameView &frame)
{
    const size_t row = size_t(frame.width) * 4;
    lastPixels_.resize(row * size_t(frame.height));
    for (int y = 0; y < frame.height; ++y)
        std::memcpy(lastPixels_.data() + row * size_t(y), frame.bits + qsizetype(y) * frame.bytesPerLine, row);
    haveLast_ = true;
}

void LavcBackend::fail(const QString &why)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!failed_) {
        failed_ = true;
        error_ = why;
    }
    changed_.notify_all();
}

// A run is handed on once it is complete: a long one as a hold, a short one frame by frame.
bool LavcBackend::encodeRun(const std::shared_ptr<Run> &run, QString *error)
{
    int count = 0;
    bool last = false;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return stop_ || run->closed || endOfInput_; });
        if (stop_)
            return true;
        count = run->count;
        last = endOfInput_ && queue_.size() == 1;
    }
    if (count >= encoder_->shortestHold())
        return encoder_->hold(run->frame, count, last, error);
    for (int i = 0; i < count; ++i) {
        if (!encoder_->encode(run->frame, error))
            return false;
    }
    return true;
}

void LavcBackend::run()
{
    while (true) {
        std::shared_ptr<Run> next;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            changed_.wait(lock, [this] { return stop_ || !queue_.empty() || endOfInput_; });
            if (stop_ || failed_)
                return;
            if (queue_.empty())
                break; // end of input
            next = queue_.front();
        }
        QString why;
        if (!encodeRun(next, &why)) {
            fail(why);
            return;
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stop_)
                return;
            queue_.pop_front();
            changed_.notify_all();
        }
    }
    QString why;
    if (!encoder_->finish(&why))
        fail(why);
}

bool LavcBackend::close(QString *error)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        endOfInput_ = true;
        if (open_)
            open_->closed = true;
        changed_.notify_all();
    }
    if (thread_.joinable())
        thread_.join();
    bool ok = !failed_;
    if (!ok)
        *error = error_;
    if (ok) {
        static const unsigned char sequenceEnd[4] = {0x00, 0x00, 0x01, 0xB7};
        if (std::fwrite(sequenceEnd, 1, 4, file_) != 4 || std::fflush(file_) != 0) {
            *error = QCoreApplication::translate("Tools", "writing the video stream failed: %1").arg(errnoText());
            ok = false;
        }
    }
    if (file_ && std::fclose(file_) != 0 && ok) {
        *error = QCoreApplication::translate("Tools", "writing the video stream failed: %1").arg(errnoText());
        ok = false;
    }
    file_ = nullptr;
    release();
    return ok;
}

void LavcBackend::abort()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        changed_.notify_all();
    }
    if (thread_.joinable())
        thread_.join();
    if (file_)
        std::fclose(file_);
    file_ = nullptr;
    release();
}

void LavcBackend::release()
{
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.clear();
    open_.reset();
    encoder_.reset();
}

} // namespace

std::unique_ptr<VideoBackend> MakeLavcBackend(const VideoSettings &settings)
{
    return std::make_unique<LavcBackend>(settings);
}

} // namespace vistrola
