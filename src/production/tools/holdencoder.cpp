#include "production/tools/holdencoder.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

extern "C" {
#include <libavutil/avutil.h>
}

namespace vistrola {

using namespace mpegvideo;

HoldEncoder::HoldEncoder(const VideoSettings &settings, std::FILE *out)
    : s_(settings), rate_(RateFiguresOf(settings)), out_(out),
      vbv_(rate_.bufferBits, rate_.bitsPerFrame(), rate_.startBits)
{
    // Most of the buffer, or as much as comes back once per group of pictures.
    const double target = 0.85 * std::min(double(rate_.bufferBits), (rate_.maxGop - 1) * rate_.bitsPerFrame());
    refill_ = std::clamp(int(std::ceil(target / rate_.bitsPerFrame())), 1, rate_.maxGop - 2);
    repeatBits_ = 8.0 * double(RepeatPicture(s_.format == kFormatSvcd, s_.width, s_.height, 0, 0, {}).size());
    const int q = s_.options.quantisation();
    finestLambda_ = (q >= 1 && q <= 31 ? std::min(q, s_.format == kFormatSvcd ? 28 : 31) : 1) * FF_QP2LAMBDA;
}

HoldEncoder::~HoldEncoder() = default;

void HoldEncoder::note(const QString &text)
{
    if (s_.debug)
        s_.debug(text, 1);
}

bool HoldEncoder::endSegment(QString *error)
{
    if (!segment_)
        return true;
    const bool ok = segment_->flush(error) && writeSegmentPictures(error);
    segment_.reset();
    return ok;
}

bool HoldEncoder::encode(const AVFrame *frame, QString *error)
{
    if (!segment_) {
        auto segment = std::make_unique<LavcSegment>(s_);
        segment->setMovingFloor(movingFloor_);
        if (!segment->open(vbv_.fullness(), false, error))
            return false;
        if (movingFloor_ != 2)
            note(QStringLiteral("moving pictures from picture %1: finest quantiser %2").arg(nextDisplay_).arg(movingFloor_));
        describeOnce(*segment);
        segment_ = std::move(segment);
        segmentBase_ = nextDisplay_;
    }
    if (!segment_->send(frame, error))
        return false;
    ++nextDisplay_;
    return writeSegmentPictures(error);
}

void HoldEncoder::describeOnce(const LavcSegment &moving)
{
    if (!described_ && s_.debug) {
        s_.debug(moving.describe(), 0);
        described_ = true;
    }
}

bool HoldEncoder::stillPictures(const AVFrame *frame, double bufferBits, bool refine, StillPictures *out,
                                QString *error)
{
    // One encode of the photo: its I picture and, with `lambda`, a P picture refining it by
    // `gain` dB; `intraError` is the I picture's luma error.
    const auto trial = [&](bool flat, int lambda, StillPictures *p, double *gain, std::uint64_t *intraError) {
        LavcSegment still(s_);
        still.setFlatIntraMatrix(flat);
        if (!still.open(bufferBits, true, error) || !still.sendStill(frame, true, still.finestLambda(), error))
            return false;
        if (lambda > 0 && !still.sendStill(frame, false, lambda, error))
            return false;
        if (!still.flush(error))
            return false;
        auto &pictures = still.pictures();
        if (pictures.empty() || pictures.front().type != kIntra) {
            *error = QCoreApplication::translate("Tools", "the MPEG video encoder returned no I picture");
            return false;
        }
        p->intra = pictures[0].bytes;
        p->intraLambda = pictures[0].lambda;
        p->refine.clear();
        *gain = 0;
        *intraError = pictures[0].lumaError;
        if (lambda > 0 && pictures.size() >= 2 && pictures[1].lumaError > 0 && pictures[0].lumaError > 0) {
            p->refine = pictures[1].bytes;
            *gain = 10.0 * std::log10(double(pictures[0].lumaError) / double(pictures[1].lumaError));
        }
        return true;
    };
    // The refined picture may be at most kMaxRefinement better than the I picture, which every
    // group of pictures shows once, and must arrive within a frame's data. The refinement
    // shrinks about linearly as the Lagrange factor grows, from about 1.2 dB at the finest
    // quantiser's to nothing at 1.45 times it (measured on photos): the finest is tried first
    // (on smooth photos even it refines by only 0.15-0.2 dB), and when that refines too much,
    // the factor the slope points to; when that is too much too, the photo goes without.
    const int firstLambda = refine ? finestLambda_ : 0;
    double gain = 0;
    std::uint64_t intraError = 0;
    if (!trial(false, firstLambda, out, &gain, &intraError))
        return false;
    // MPEG-1's I picture with the default or a flat intra matrix, whichever shows the photo
    // better: flat wins on fine detail (1.75 dB on an album of detailed photos), the default on
    // smooth ones. Each try brings its refining picture along, so the choice costs one encode.
    bool flat = false;
    if (s_.format != kFormatSvcd) {
        StillPictures other;
        double otherGain = 0;
        std::uint64_t otherError = 0;
        if (!trial(true, firstLambda, &other, &otherGain, &otherError))
            return false;
        if (otherError < intraError) {
            flat = true;
            *out = std::move(other);
            gain = otherGain;
        }
    }
    if (!refine)
        return true;
    const auto acceptable = [this](const StillPictures &p, double g) {
        return !p.refine.isEmpty() && g <= kMaxRefinement && 8.0 * double(p.refine.size()) <= rate_.bitsPerFrame();
    };
    if (!acceptable(*out, gain) && gain > kMaxRefinement) {
        constexpr double kGainPerFactor = 3.0; // dB the refinement loses per finest factor added
        const double ratio = 1.0 + (gain - 0.9 * kMaxRefinement) / kGainPerFactor;
        if (!trial(flat, int(finestLambda_ * ratio), out, &gain, &intraError))
            return false;
    }
    // A refinement too small to see is not worth its bits.
    if (!acceptable(*out, gain) || gain < 0.1)
        out->refine.clear();
    return true;
}

bool HoldEncoder::hold(const AVFrame *frame, int count, bool last, QString *error)
{
    if (count <= 0)
        return true;
    // The first frames refine the transition's last one; the running encode ends with them.
    // A stream that starts with a hold has nothing to refine: its first picture is the
    // photo's I picture made with what the buffer holds at the start.
    const bool start = written_ == 0 && !segment_;
    const int leadIn = start ? 0 : std::min(kLeadIn, count);
    for (int i = 0; i < leadIn; ++i) {
        if (!encode(frame, error))
            return false;
    }
    if (!endSegment(error))
        return false;
    const std::int64_t first = nextDisplay_;
    const int remaining = count - leadIn;
    int t = 0;
    // The photo's I picture (and the P picture refining it) gets the most the buffer can give
    // at any place of the first copy the open group allows; the copies then start as early as
    // the pictures fit, so the hold reaches its final picture soonest and the next transition
    // has the most time to refill the buffer. `from`: the frame of the hold the copies may
    // start at; `open`: pictures in the open group by then.
    const double reserve = rate_.bitsPerFrame(); // for the refining picture
    const auto copyBudget = [&](const VbvModel &vbv, int from, int open) {
        const int frames = remaining - from;
        const int latest = std::min(rate_.maxGop - open, frames - 1);
        double best = 0;
        for (int k = std::max(0, latest - rate_.maxGop + 1); k <= latest; ++k) {
            best = std::max(best, HoldIntraBudget(vbv, HoldCopyPositions(frames, k, rate_.maxGop), frames,
                                                  repeatBits_, reserve, !last));
        }
        return best;
    };
    // The open group must end (with an I picture) before the buffer has filled enough for the
    // photo's best I picture: a first one made with what the buffer holds then. It is kept no
    // larger than the copies that follow may be: a better first picture would show as a dip
    // when they start (3.8 dB on SVCD, whose buffer holds far more than one group refills).
    if (start && !described_ && s_.debug) {
        // The settings line names the moving encode's; a stream may hold nothing else.
        LavcSegment moving(s_);
        if (!moving.open(vbv_.fullness(), false, error))
            return false;
        describeOnce(moving);
    }
    const int room = start ? 0 : rate_.maxGop - gopPictures_;
    if (start || (room < refill_ && remaining > room + rate_.maxGop)) {
        for (; t < room; ++t) {
            if (!writeRepeat(first + t, error))
                return false;
        }
        StillPictures bridge;
        if (!stillPictures(frame, vbv_.fullness(), false, &bridge, error))
            return false;
        VbvModel after = vbv_;
        after.take(8.0 * double(bridge.intra.size()));
        const double cap = copyBudget(after, t + 1, 1);
        if (8.0 * double(bridge.intra.size()) > cap && cap >= rate_.bitsPerFrame()
            && !stillPictures(frame, cap, false, &bridge, error))
            return false;
        if (!writePicture(bridge.intra, first + t, 0, true, error))
            return false;
        ++t;
    }
    const int frames = remaining - t;
    const int latest = std::min(rate_.maxGop - gopPictures_, frames - 1);
    const int earliest = std::max(0, latest - rate_.maxGop + 1);
    const double budget = copyBudget(vbv_, t, gopPictures_);
    movingFloor_ = 2;
    if (budget < rate_.bitsPerFrame()) {
        // No room for an I picture worth repeating (a short hold right after a busy
        // transition): the rest of the hold goes through an ordinary encode.
        nextDisplay_ = first + t;
        for (; t < remaining; ++t) {
            if (!encode(frame, error))
                return false;
        }
        return true;
    }
    StillPictures still;
    // MPEG-2's I pictures (finer DC, no odd-only reconstruction) leave little to refine.
    const bool refine = frames > 1 && s_.format != kFormatSvcd;
    if (!stillPictures(frame, budget, refine, &still, error))
        return false;
    const double intraBits = 8.0 * double(still.intra.size());
    // The frames leaving the photo are coded no finer than its held I picture: finer, the
    // transition's first pictures (still close to the photo) spend the buffer on detail the
    // hold never showed, and its last frames, and the next photo's first ones, go without (on
    // an album of flat graphics they fell 6 dB under the held pictures). An I picture far
    // below its budget was held back by the finest quantiser, not the buffer: the photo is
    // smooth, and the frames leaving it can afford quantiser 1 (dark photos gain about 2 dB;
    // after busy photos it would spend what a transition's last frames need). A quantiser
    // the settings name stays the floor.
    const int named = s_.options.quantisation();
    if (!(named >= 1 && named <= 31)) {
        if (intraBits < kSmoothShare * budget)
            movingFloor_ = 1;
        else
            movingFloor_ = std::max(2, still.intraLambda / FF_QP2LAMBDA);
    }
    note(QStringLiteral("hold of %1 frames from picture %2: I picture of %3 bits (budget %4), refining picture of %5 bits")
             .arg(count).arg(first).arg(qint64(intraBits)).arg(qint64(budget)).arg(still.refine.size() * 8));
    const double refineBits = still.refine.isEmpty() ? repeatBits_ : 8.0 * double(still.refine.size());
    std::vector<int> copies;
    for (int k = earliest; k <= latest && copies.empty(); ++k) {
        std::vector<int> positions = HoldCopyPositions(frames, k, rate_.maxGop);
        if (HoldPictureFits(vbv_, positions, frames, repeatBits_, intraBits, refineBits, !last))
            copies = std::move(positions);
    }
    if (copies.empty())
        copies = HoldCopyPositions(frames, latest, rate_.maxGop);
    size_t next = 0;
    bool refineNext = false;
    for (int k = 0; t < remaining; ++t, ++k) {
        const std::int64_t display = first + t;
        bool ok = false;
        if (next < copies.size() && copies[next] == k) {
            ++next;
            ok = writePicture(still.intra, display, 0, true, error);
            refineNext = !still.refine.isEmpty();
        } else if (refineNext) {
            ok = writePicture(still.refine, display, int(display - gopBase_), false, error);
            refineNext = false;
        } else {
            ok = writeRepeat(display, error);
        }
        if (!ok)
            return false;
    }
    nextDisplay_ += remaining;
    return true;
}

bool HoldEncoder::finish(QString *error)
{
    return endSegment(error);
}

bool HoldEncoder::writeSegmentPictures(QString *error)
{
    auto &out = segment_->pictures();
    while (!out.empty()) {
        CodedPicture p = std::move(out.front());
        out.pop_front();
        if (!writePicture(std::move(p.bytes), segmentBase_ + p.pts, -1, false, error))
            return false;
    }
    return true;
}

bool HoldEncoder::writePicture(QByteArray bytes, std::int64_t display, int temporalReference, bool closedGop,
                               QString *error)
{
    qsizetype gop = -1, picture = -1;
    for (const StartCode &c : FindStartCodes(bytes)) {
        if (c.code == kGopStart && gop < 0)
            gop = c.offset;
        else if (c.code == kPictureStart) {
            picture = c.offset;
            break;
        }
    }
    PictureHeader header;
    if (picture < 0 || !ReadPictureHeader(bytes, picture, &header)) {
        *error = QCoreApplication::translate("Tools", "the MPEG video encoder wrote a picture without a picture header");
        return false;
    }
    if (temporalReference >= 0) {
        SetTemporalReference(bytes, picture, temporalReference);
        header.temporalReference = temporalReference;
    }
    if (gop >= 0) {
        // Time codes count from the stream's start, not from the encode's.
        gopBase_ = display - header.temporalReference;
        const bool closed = closedGop || ((std::uint8_t(bytes[gop + 7]) >> 6) & 1);
        SetGopHeader(bytes, gop, gopBase_, rate_.nominalFramesPerSecond, closed);
        gopPictures_ = 0;
    }
    const bool mpeg2 = s_.format == kFormatSvcd;
    if (mpeg2 && !codingKnown_)
        codingKnown_ = ReadPictureCoding(bytes, picture, &coding_);
    if (!mpeg2) {
        // A constant-rate MPEG-1 picture says how long its data waits in the buffer.
        const double after = vbv_.fullness() - 8.0 * double(picture + 4);
        SetVbvDelay(bytes, picture, std::clamp(int(after * 90000.0 / double(rate_.maxRate)), 0, 0xFFFE));
    }
    return putPicture(bytes, error);
}

bool HoldEncoder::writeRepeat(std::int64_t display, QString *error)
{
    const bool mpeg2 = s_.format == kFormatSvcd;
    int delay = 0xFFFF;
    if (!mpeg2) {
        const double after = vbv_.fullness() - 32.0;
        delay = std::clamp(int(after * 90000.0 / double(rate_.maxRate)), 0, 0xFFFE);
    }
    const QByteArray bytes = RepeatPicture(mpeg2, s_.width, s_.height, int(display - gopBase_), delay, coding_);
    return putPicture(bytes, error);
}

bool HoldEncoder::putPicture(const QByteArray &bytes, QString *error)
{
    if (!vbv_.take(8.0 * double(bytes.size())) && !lateNoted_) {
        lateNoted_ = true;
        note(QStringLiteral("picture %1 does not fit the decoder's buffer model").arg(written_));
    }
    ++gopPictures_;
    ++written_;
    return put(bytes, error);
}

bool HoldEncoder::put(const QByteArray &bytes, QString *error)
{
    const size_t n = size_t(bytes.size());
    if (std::fwrite(bytes.constData(), 1, n, out_) != n) {
        *error = QCoreApplication::translate("Tools", "writing the video stream failed: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return true;
}

} // namespace vistrola
