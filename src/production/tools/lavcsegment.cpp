#include "production/tools/lavcsegment.h"

#include "production/tools/avlog.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libavutil/mem.h>
#include <libavutil/opt.h>
#include <libavutil/rational.h>
}

namespace vistrola {

namespace {
// The sequence header states the video buffer (VBV) in units of 16384 bits, rounded up.
constexpr int kVbvUnit = 16384;
} // namespace

RateFigures RateFiguresOf(const VideoSettings &s)
{
    RateFigures r;
    const bool ntsc = s.frameRateCode == kFrameRate2997;
    r.framesPerSecond = ntsc ? 30000.0 / 1001.0 : 25.0;
    r.nominalFramesPerSecond = ntsc ? 30 : 25;
    r.maxGop = ntsc ? 18 : 15;
    // The rate control is given nearly one unit less than the header states, so the decoder
    // model of the multiplexer (which also has to fit the audio into the disc's fixed data
    // rate) keeps some room; with the full buffer, frames of busy transitions could arrive just
    // too late for mplex.
    if (s.format == kFormatSvcd) {
        r.bitRate = 2040000;
        // Below the 2516 kbit/s SVCD allows: with 224 kbit/s of audio and the packet headers,
        // a stream at that peak for long fills the disc's data rate to the last byte, and mplex
        // then found frames arriving just too late.
        r.maxRate = 2400000;
        r.minRate = 0;
        r.bufferBits = 112 * kVbvUnit - (kVbvUnit - 1); // header: 1835008 bits (224 kB)
        // The first picture is decoded 0.3 s after its data starts arriving: before the 0.36 s
        // after which mplex's SVCD multiplex starts decoding (libavcodec's own start, three
        // quarters of the buffer, made mplex refuse albums of detailed photos at their first
        // pictures).
        r.startBits = int(r.maxRate * 30 / 100);
    } else {
        r.bitRate = r.maxRate = r.minRate = 1150000;
        r.bufferBits = 20 * kVbvUnit - (kVbvUnit - 1); // header: 327680 bits (40 kB)
        // The first picture is decoded 0.18 s after its data starts arriving: before the 0.2 s
        // after which mplex's VCD multiplex starts decoding.
        r.startBits = int(r.maxRate * 18 / 100);
    }
    return r;
}

LavcSegment::~LavcSegment()
{
    if (ctx_) {
        UnrouteAvLog(ctx_);
        UnrouteAvLog(ctx_->priv_data);
    }
    avcodec_free_context(&ctx_);
    av_packet_free(&packet_);
    av_frame_free(&input_);
}

void LavcSegment::configure(double bufferBits, bool still)
{
    const RateFigures r = RateFiguresOf(s_);
    const bool ntsc = s_.frameRateCode == kFrameRate2997;
    const bool svcd = s_.format == kFormatSvcd;
    const EncoderOptions &o = s_.options;
    ctx_->width = s_.width;
    ctx_->height = s_.height;
    ctx_->time_base = ntsc ? AVRational{1001, 30000} : AVRational{1, 25};
    ctx_->framerate = av_inv_q(ctx_->time_base);
    ctx_->pix_fmt = AV_PIX_FMT_YUV420P;
    ctx_->gop_size = r.maxGop;
    ctx_->max_b_frames = 2;
    ctx_->thread_count = 1;
    ctx_->bit_rate = r.bitRate;
    ctx_->rc_max_rate = r.maxRate;
    ctx_->rc_min_rate = r.minRate;
    ctx_->rc_buffer_size = r.bufferBits;
    ctx_->rc_initial_buffer_occupancy = std::clamp(int(bufferBits), 1, r.bufferBits);
    if (still) {
        // Each picture with the quantiser it is asked for; when it does not fit the buffer,
        // libavcodec codes it again, coarser, until it does. Without a constant rate, so that a
        // simple picture is not padded out with stuffing (the sequence header states the same
        // peak rate and buffer all the same).
        ctx_->gop_size = 600;
        ctx_->max_b_frames = 0;
        ctx_->rc_min_rate = 0;
        ctx_->bit_rate = r.maxRate * 9 / 10;
        ctx_->flags |= AV_CODEC_FLAG_QSCALE | AV_CODEC_FLAG_PSNR;
        // MPEG-1 reconstructs intra coefficients on odd values only; trellis quantisation
        // chooses levels for that rounding, about 0.8 dB better at the finest quantiser.
        if (!svcd)
            ctx_->trellis = 1;
        if (flatIntra_ && !svcd) {
            // Freed with the codec context. The first value (DC) is fixed at 8.
            auto *matrix = static_cast<std::uint16_t *>(av_malloc(64 * sizeof(std::uint16_t)));
            if (matrix) {
                std::fill(matrix, matrix + 64, std::uint16_t(16));
                matrix[0] = 8;
                ctx_->intra_matrix = matrix;
            }
        }
    }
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
    if (svcd) {
        av_opt_set_int(ctx_->priv_data, "scan_offset", 1, 0);
        // The non-linear quantiser scale reaches far coarser steps than the linear one (88
        // instead of 62): frames of pixel-dissolve transitions still fit the buffer.
        av_opt_set_int(ctx_->priv_data, "non_linear_quant", 1, 0);
        ctx_->qmax = 28; // the largest index libavcodec takes with that scale
        // DC coefficients with 10 bits (the most SVCD's main profile takes) instead of 8.
        av_opt_set_int(ctx_, "dc", 10, 0);
    }
    // The finest quantiser the rate control may use: the advanced option when set; otherwise,
    // for a held photo's I picture, the finest there is (reached when the buffer is full;
    // libavcodec's own floor, 2, costs a still photo about 2.5 dB), and for moving pictures that
    // floor of 2: at 1 the first frames of a transition spend the buffer its last frames then
    // lack (on the reference album its worst frame lost 1.3 dB on SVCD and 2.9 dB on VCD);
    // the hold encoder lowers it to 1 after a photo too smooth to drain the buffer and raises
    // it to the held photo's quantiser after a photo that fills it.
    const int q = o.quantisation();
    ctx_->qmin = q >= 1 && q <= 31 ? std::min(q, ctx_->qmax) : still ? 1 : std::clamp(movingFloor_, 1, ctx_->qmax);
    av_opt_set_int(ctx_->priv_data, "lmin", std::int64_t(ctx_->qmin) * FF_QP2LAMBDA, 0);
    if (still)
        ctx_->global_quality = ctx_->qmin * FF_QP2LAMBDA;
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

bool LavcSegment::open(double bufferBits, bool still, QString *error)
{
    const AVCodec *codec = avcodec_find_encoder(s_.format == kFormatSvcd ? AV_CODEC_ID_MPEG2VIDEO : AV_CODEC_ID_MPEG1VIDEO);
    if (!codec) {
        *error = QCoreApplication::translate("Tools", "libavcodec has no MPEG video encoder");
        return false;
    }
    ctx_ = avcodec_alloc_context3(codec);
    packet_ = av_packet_alloc();
    input_ = av_frame_alloc();
    if (!ctx_ || !packet_ || !input_) {
        *error = QCoreApplication::translate("Tools", "out of memory");
        return false;
    }
    configure(bufferBits, still);
    if (s_.debug) {
        RouteAvLog(ctx_, [debug = s_.debug](const QString &line) { debug(line, 1); });
        RouteAvLog(ctx_->priv_data, [debug = s_.debug](const QString &line) { debug(line, 1); });
    }
    const int rc = avcodec_open2(ctx_, codec, nullptr);
    if (rc < 0) {
        *error = QCoreApplication::translate("Tools", "the MPEG video encoder refused its settings: %1").arg(AvErrorText(rc));
        return false;
    }
    return true;
}

QString LavcSegment::describe() const
{
    return QStringLiteral("%1 %2x%3 at %4 frames/s, %5 kbit/s%6, GOP %7, search range %8, subpel quality %9")
               .arg(s_.format == kFormatSvcd ? QStringLiteral("MPEG-2 (SVCD)") : QStringLiteral("MPEG-1 (VCD)"))
               .arg(s_.width).arg(s_.height)
               .arg(s_.frameRateCode == kFrameRate2997 ? QStringLiteral("29.97") : QStringLiteral("25"))
               .arg(ctx_->bit_rate / 1000)
               .arg(s_.format == kFormatSvcd ? QStringLiteral(" (max %1)").arg(ctx_->rc_max_rate / 1000) : QString())
               .arg(ctx_->gop_size).arg(ctx_->me_range).arg(ctx_->me_subpel_quality)
           + (s_.tightFit ? QStringLiteral(", trellis quantisation") : QString());
}

bool LavcSegment::send(const AVFrame *frame, QString *error)
{
    return sendFrame(frame, AV_PICTURE_TYPE_NONE, 0, error);
}

bool LavcSegment::sendStill(const AVFrame *frame, bool intra, int lambda, QString *error)
{
    return sendFrame(frame, intra ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_P, lambda, error);
}

int LavcSegment::finestLambda() const
{
    return ctx_->qmin * FF_QP2LAMBDA;
}

bool LavcSegment::sendFrame(const AVFrame *frame, int type, int lambda, QString *error)
{
    if (av_frame_ref(input_, frame) < 0) {
        *error = QCoreApplication::translate("Tools", "out of memory");
        return false;
    }
    input_->pts = nextPts_++;
    input_->pict_type = AVPictureType(type);
    input_->quality = lambda;
    const int rc = avcodec_send_frame(ctx_, input_);
    av_frame_unref(input_);
    if (rc < 0) {
        *error = QCoreApplication::translate("Tools", "the MPEG video encoder refused a frame: %1").arg(AvErrorText(rc));
        return false;
    }
    return drain(error);
}

bool LavcSegment::flush(QString *error)
{
    const int rc = avcodec_send_frame(ctx_, nullptr);
    if (rc < 0 && rc != AVERROR_EOF) {
        *error = QCoreApplication::translate("Tools", "the MPEG video encoder failed: %1").arg(AvErrorText(rc));
        return false;
    }
    return drain(error);
}

bool LavcSegment::drain(QString *error)
{
    while (true) {
        const int rc = avcodec_receive_packet(ctx_, packet_);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
            return true;
        if (rc < 0) {
            *error = QCoreApplication::translate("Tools", "the MPEG video encoder failed: %1").arg(AvErrorText(rc));
            return false;
        }
        CodedPicture p;
        p.bytes = QByteArray(reinterpret_cast<const char *>(packet_->data), packet_->size);
        p.pts = packet_->pts;
        size_t size = 0;
        const uint8_t *stats = av_packet_get_side_data(packet_, AV_PKT_DATA_QUALITY_STATS, &size);
        p.type = stats && size >= 5 ? stats[4] : 0;
        if (stats && size >= 4)
            p.lambda = int(std::uint32_t(stats[0]) | std::uint32_t(stats[1]) << 8 | std::uint32_t(stats[2]) << 16 | std::uint32_t(stats[3]) << 24);
        // Quality stats: quality (4 bytes), type, error count, 2 reserved, then the errors.
        if (stats && size >= 16 && stats[5] >= 1)
            std::memcpy(&p.lumaError, stats + 8, sizeof p.lumaError);
        pictures_.push_back(std::move(p));
        av_packet_unref(packet_);
    }
}

} // namespace vistrola
