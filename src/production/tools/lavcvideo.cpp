// Moving video (VCD and SVCD) with libavcodec's MPEG-1/MPEG-2 encoders, in-process.
//
// AddFrame converts the picture to YUV 4:2:0 on the caller's thread and queues it; a thread of
// the encoder feeds the queue to libavcodec and writes the packets. The codec itself runs single-
// threaded (its slice threads would change the bitstream with the number of threads), so the
// bytes written do not depend on timing.

#include "production/tools/avlog.h"
#include "production/tools/videobackend.h"

#include <QFile>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libavutil/opt.h>
#include <libavutil/rational.h>
}

namespace vistrola {

namespace {

// Frames converted but not yet encoded, at most this many bytes of them: enough for the encoder
// to keep working while the next photo is decoded (about 100 frames of VCD, 40 of SVCD).
constexpr size_t kQueueBytes = 16 << 20;

QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

class LavcBackend final : public VideoBackend {
public:
    explicit LavcBackend(const VideoSettings &s) : s_(s) {}
    ~LavcBackend() override { abort(); }

    bool open(const QString &partPath, QString *error) override;
    bool add(const FrameView &frame, QString *error) override;
    bool close(QString *error) override;
    void abort() override;

private:
    void configure();
    void run();
    bool drainPackets(QString *error);
    bool sameAsLast(const FrameView &frame) const;
    void remember(const FrameView &frame, const AVFrame *converted);
    void fail(const QString &why);
    void release();

    VideoSettings s_;
    AVCodecContext *ctx_ = nullptr;
    AVPacket *packet_ = nullptr;
    std::FILE *file_ = nullptr;
    std::int64_t nextPts_ = 0;
    // The last picture handed in and its converted frame: a photo's hold period repeats one
    // picture, which is then compared instead of converted again.
    std::vector<uint8_t> lastPixels_;
    AVFrame *last_ = nullptr;

    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<AVFrame *> queue_;
    size_t queueDepth_ = 6;
    bool endOfInput_ = false;
    bool stop_ = false;
    bool failed_ = false;
    QString error_;
};

void LavcBackend::configure()
{
    const bool ntsc = s_.frameRateCode == kFrameRate2997;
    const bool svcd = s_.format == kFormatSvcd;
    const EncoderOptions &o = s_.options;
    ctx_->width = s_.width;
    ctx_->height = s_.height;
    ctx_->time_base = ntsc ? AVRational{1001, 30000} : AVRational{1, 25};
    ctx_->framerate = av_inv_q(ctx_->time_base);
    ctx_->pix_fmt = AV_PIX_FMT_YUV420P;
    ctx_->gop_size = ntsc ? 18 : 15;
    ctx_->max_b_frames = 2;
    ctx_->thread_count = 1;
    if (s_.tightFit) {
        // Trellis quantisation with a Lagrange factor allowed far above the coarsest quantiser's:
        // when a frame does not fit the decoder's buffer, libavcodec encodes it again with a
        // larger factor, and only trellis turns that into fewer coefficients once the quantiser
        // is at its limit (a pixel dissolve between a dark and a bright photo does not fit a
        // VCD's buffer even at MPEG-1's coarsest quantiser). 32767 keeps the squared factor
        // within libavcodec's int arithmetic.
        ctx_->trellis = 1;
        av_opt_set_int(ctx_->priv_data, "lmax", 32767, 0);
    }
    // Pixels shaped so that the whole frame shows as 4:3.
    av_reduce(&ctx_->sample_aspect_ratio.num, &ctx_->sample_aspect_ratio.den, 4LL * s_.height, 3LL * s_.width, 255);
    // The stream header states the video buffer (VBV) in units of 16384 bits, rounded up. The
    // rate control is given nearly one unit less than the header states, so the decoder model
    // of the multiplexer (which also has to fit the audio into the disc's fixed data rate)
    // keeps some room; with the full buffer, frames of busy transitions could arrive just too
    // late for mplex.
    constexpr int kVbvUnit = 16384;
    if (svcd) {
        ctx_->bit_rate = 2040000;
        // Below the 2516 kbit/s SVCD allows: with 224 kbit/s of audio and the packet headers,
        // a stream at that peak for long fills the disc's data rate to the last byte, and mplex
        // then found frames arriving just too late.
        ctx_->rc_max_rate = 2400000;
        ctx_->rc_min_rate = 0;
        ctx_->rc_buffer_size = 112 * kVbvUnit - (kVbvUnit - 1); // header: 1835008 bits (224 kB)
        av_opt_set_int(ctx_->priv_data, "scan_offset", 1, 0);
        // The non-linear quantiser scale reaches far coarser steps than the linear one (88
        // instead of 62): frames of pixel-dissolve transitions still fit the buffer.
        av_opt_set_int(ctx_->priv_data, "non_linear_quant", 1, 0);
        ctx_->qmax = 28; // the largest index libavcodec takes with that scale
    } else {
        ctx_->bit_rate = 1150000;
        ctx_->rc_max_rate = 1150000;
        ctx_->rc_min_rate = 1150000;
        ctx_->rc_buffer_size = 20 * kVbvUnit - (kVbvUnit - 1); // header: 327680 bits (40 kB)
        // The first picture is decoded 0.18 s after its data starts arriving: before the 0.2 s
        // after which mplex's VCD multiplex starts decoding.
        ctx_->rc_initial_buffer_occupancy = 1150000 * 18 / 100;
    }
    // The advanced options (documented in docs/production.md).
    const int q = o.quantisation();
    if (q >= 1 && q <= 31)
        ctx_->qmin = std::min(q, ctx_->qmax);
    // Like mpeg2enc's -Q without -X, the reduction 1 the wizard starts with changes nothing;
    // 2..5 turn on adaptive quantisation of growing strength.
    const int reduction = std::clamp(o.quantisationReduction(), 0, 5);
    ctx_->spatial_cplx_masking = reduction > 1 ? 0.05f * float(reduction - 1) : 0.0f;
    if (o.noiseReduction() != 0)
        av_opt_set_int(ctx_->priv_data, "noise_reduction", 256, 0);
    if (svcd && (o.interlaceMode() == 1 || o.interlaceMode() == 2)) {
        ctx_->flags |= AV_CODEC_FLAG_INTERLACED_DCT | AV_CODEC_FLAG_INTERLACED_ME;
        if (o.interlaceMode() == 2)
            av_opt_set_int(ctx_->priv_data, "alternate_scan", 1, 0);
    }
    static const int searchRange[4] = {0, 48, 24, 12};
    static const int subpelQuality[4] = {8, 6, 4, 2};
    ctx_->me_range = searchRange[std::clamp(o.reduction4x4(), 1, 4) - 1];
    ctx_->me_subpel_quality = subpelQuality[std::clamp(o.reduction2x2(), 1, 4) - 1];
}

bool LavcBackend::open(const QString &partPath, QString *error)
{
    const AVCodec *codec = avcodec_find_encoder(s_.format == kFormatSvcd ? AV_CODEC_ID_MPEG2VIDEO : AV_CODEC_ID_MPEG1VIDEO);
    if (!codec) {
        *error = QStringLiteral("libavcodec has no MPEG video encoder");
        return false;
    }
    ctx_ = avcodec_alloc_context3(codec);
    packet_ = av_packet_alloc();
    if (!ctx_ || !packet_) {
        *error = QStringLiteral("out of memory");
        return false;
    }
    configure();
    if (s_.debug) {
        RouteAvLog(ctx_, [debug = s_.debug](const QString &line) { debug(line, 1); });
        RouteAvLog(ctx_->priv_data, [debug = s_.debug](const QString &line) { debug(line, 1); });
    }
    const int rc = avcodec_open2(ctx_, codec, nullptr);
    if (rc < 0) {
        *error = QStringLiteral("the MPEG video encoder refused its settings: %1").arg(AvErrorText(rc));
        return false;
    }
    file_ = std::fopen(QFile::encodeName(partPath).constData(), "wb");
    if (!file_) {
        *error = QStringLiteral("cannot create %1: %2").arg(partPath, errnoText());
        return false;
    }
    if (s_.debug) {
        s_.debug(QStringLiteral("%1 %2x%3 at %4 frames/s, %5 kbit/s%6, GOP %7, search range %8, subpel quality %9")
                     .arg(s_.format == kFormatSvcd ? QStringLiteral("MPEG-2 (SVCD)") : QStringLiteral("MPEG-1 (VCD)"))
                     .arg(s_.width).arg(s_.height)
                     .arg(s_.frameRateCode == kFrameRate2997 ? QStringLiteral("29.97") : QStringLiteral("25"))
                     .arg(ctx_->bit_rate / 1000)
                     .arg(s_.format == kFormatSvcd ? QStringLiteral(" (max %1)").arg(ctx_->rc_max_rate / 1000) : QString())
                     .arg(ctx_->gop_size).arg(ctx_->me_range).arg(ctx_->me_subpel_quality)
                     + (s_.tightFit ? QStringLiteral(", trellis quantisation") : QString()),
                 0);
    }
    queueDepth_ = std::max<size_t>(6, kQueueBytes / (size_t(s_.width) * size_t(s_.height) * 3 / 2));
    thread_ = std::thread([this] { run(); });
    return true;
}

bool LavcBackend::add(const FrameView &frame, QString *error)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (failed_) {
            *error = error_;
            return false;
        }
    }
    AVFrame *f = nullptr;
    if (last_ && sameAsLast(frame)) {
        f = av_frame_clone(last_);
    } else {
        f = av_frame_alloc();
        if (f) {
            f->format = AV_PIX_FMT_YUV420P;
            f->width = s_.width;
            f->height = s_.height;
            if (av_frame_get_buffer(f, 0) < 0)
                av_frame_free(&f);
        }
        if (f) {
            ConvertToYuv420(frame, f->data, f->linesize);
            remember(frame, f);
        }
    }
    if (!f) {
        *error = QStringLiteral("out of memory");
        return false;
    }
    f->pts = nextPts_++;
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return queue_.size() < queueDepth_ || failed_; });
    if (failed_) {
        av_frame_free(&f);
        *error = error_;
        return false;
    }
    queue_.push_back(f);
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

void LavcBackend::remember(const FrameView &frame, const AVFrame *converted)
{
    const size_t row = size_t(frame.width) * 4;
    lastPixels_.resize(row * size_t(frame.height));
    for (int y = 0; y < frame.height; ++y)
        std::memcpy(lastPixels_.data() + row * size_t(y), frame.bits + qsizetype(y) * frame.bytesPerLine, row);
    av_frame_free(&last_);
    last_ = av_frame_clone(converted);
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

bool LavcBackend::drainPackets(QString *error)
{
    while (true) {
        const int rc = avcodec_receive_packet(ctx_, packet_);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
            return true;
        if (rc < 0) {
            *error = QStringLiteral("the MPEG video encoder failed: %1").arg(AvErrorText(rc));
            return false;
        }
        const size_t n = size_t(packet_->size);
        const bool written = std::fwrite(packet_->data, 1, n, file_) == n;
        av_packet_unref(packet_);
        if (!written) {
            *error = QStringLiteral("writing the video stream failed: %1").arg(errnoText());
            return false;
        }
    }
}

void LavcBackend::run()
{
    while (true) {
        AVFrame *frame = nullptr;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            changed_.wait(lock, [this] { return stop_ || !queue_.empty() || endOfInput_; });
            if (stop_ || failed_)
                return;
            if (queue_.empty())
                break; // end of input
            frame = queue_.front();
            queue_.pop_front();
            changed_.notify_all();
        }
        const int rc = avcodec_send_frame(ctx_, frame);
        av_frame_free(&frame);
        QString why;
        if (rc < 0) {
            fail(QStringLiteral("the MPEG video encoder refused a frame: %1").arg(AvErrorText(rc)));
            return;
        }
        if (!drainPackets(&why)) {
            fail(why);
            return;
        }
    }
    // Flush the frames the encoder still holds (B-frames wait for their reference).
    QString why;
    const int rc = avcodec_send_frame(ctx_, nullptr);
    if (rc < 0 && rc != AVERROR_EOF)
        fail(QStringLiteral("the MPEG video encoder failed: %1").arg(AvErrorText(rc)));
    else if (!drainPackets(&why))
        fail(why);
}

bool LavcBackend::close(QString *error)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        endOfInput_ = true;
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
            *error = QStringLiteral("writing the video stream failed: %1").arg(errnoText());
            ok = false;
        }
    }
    if (file_ && std::fclose(file_) != 0 && ok) {
        *error = QStringLiteral("writing the video stream failed: %1").arg(errnoText());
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
    for (AVFrame *f : queue_)
        av_frame_free(&f);
    queue_.clear();
    av_frame_free(&last_);
    if (ctx_) {
        UnrouteAvLog(ctx_);
        UnrouteAvLog(ctx_->priv_data);
    }
    avcodec_free_context(&ctx_);
    av_packet_free(&packet_);
}

} // namespace

std::unique_ptr<VideoBackend> MakeLavcBackend(const VideoSettings &settings)
{
    return std::make_unique<LavcBackend>(settings);
}

} // namespace vistrola
