#include "production/tools/mpegpictures.h"

#include <algorithm>
#include <cmath>

namespace vistrola::mpegvideo {

namespace {

class BitWriter {
public:
    void put(std::uint32_t value, int bits)
    {
        for (int i = bits - 1; i >= 0; --i) {
            current_ = std::uint8_t((current_ << 1) | ((value >> i) & 1));
            if (++filled_ == 8) {
                out_.append(char(current_));
                current_ = 0;
                filled_ = 0;
            }
        }
    }
    // Zero bits up to the next byte boundary (the stuffing allowed before a start code).
    void align()
    {
        if (filled_ > 0)
            put(0, 8 - filled_);
    }
    void startCode(std::uint8_t code)
    {
        align();
        put(0x000001, 24);
        put(code, 8);
    }
    QByteArray bytes()
    {
        align();
        return out_;
    }

private:
    QByteArray out_;
    std::uint8_t current_ = 0;
    int filled_ = 0;
};

// macroblock_address_increment codes for increments 1..33: {code, length}.
constexpr std::uint8_t kIncrement[33][2] = {
    {0x1, 1},  {0x3, 3},  {0x2, 3},  {0x3, 4},  {0x2, 4},  {0x3, 5},  {0x2, 5},  {0x7, 7},  {0x6, 7},
    {0xB, 8},  {0xA, 8},  {0x9, 8},  {0x8, 8},  {0x7, 8},  {0x6, 8},  {0x17, 10}, {0x16, 10}, {0x15, 10},
    {0x14, 10}, {0x13, 10}, {0x12, 10}, {0x23, 11}, {0x22, 11}, {0x21, 11}, {0x20, 11}, {0x1F, 11}, {0x1E, 11},
    {0x1D, 11}, {0x1C, 11}, {0x1B, 11}, {0x1A, 11}, {0x19, 11}, {0x18, 11},
};
constexpr std::uint32_t kIncrementEscape = 0x08; // 0000 0001 000: 33 more
constexpr int kIncrementEscapeBits = 11;

void putIncrement(BitWriter &w, int increment)
{
    while (increment > 33) {
        w.put(kIncrementEscape, kIncrementEscapeBits);
        increment -= 33;
    }
    w.put(kIncrement[increment - 1][0], kIncrement[increment - 1][1]);
}

// A P macroblock "motion compensated, not coded" with a zero forward vector.
void putCopiedMacroblock(BitWriter &w, int increment)
{
    putIncrement(w, increment);
    w.put(0x1, 3); // macroblock_type 001
    w.put(0x1, 1); // motion_code 0, horizontal
    w.put(0x1, 1); // motion_code 0, vertical
}

const auto *u8(const QByteArray &b)
{
    return reinterpret_cast<const unsigned char *>(b.constData());
}

} // namespace

std::vector<StartCode> FindStartCodes(const QByteArray &bytes)
{
    std::vector<StartCode> codes;
    const unsigned char *p = u8(bytes);
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i + 3 < n; ++i) {
        if (p[i + 2] > 1) {
            i += 2;
            continue;
        }
        if (p[i] == 0 && p[i + 1] == 0 && p[i + 2] == 1) {
            codes.push_back({i, p[i + 3]});
            i += 3;
        }
    }
    return codes;
}

bool ReadPictureHeader(const QByteArray &bytes, qsizetype offset, PictureHeader *header)
{
    if (offset + 8 > bytes.size())
        return false;
    const unsigned char *p = u8(bytes) + offset + 4;
    header->temporalReference = (p[0] << 2) | (p[1] >> 6);
    header->type = (p[1] >> 3) & 7;
    header->vbvDelay = ((p[1] & 7) << 13) | (p[2] << 5) | (p[3] >> 3);
    return true;
}

void SetTemporalReference(QByteArray &bytes, qsizetype offset, int temporalReference)
{
    char *p = bytes.data() + offset + 4;
    p[0] = char((temporalReference >> 2) & 0xFF);
    p[1] = char((std::uint8_t(p[1]) & 0x3F) | ((temporalReference & 3) << 6));
}

void SetVbvDelay(QByteArray &bytes, qsizetype offset, int vbvDelay)
{
    char *p = bytes.data() + offset + 4;
    p[1] = char((std::uint8_t(p[1]) & 0xF8) | ((vbvDelay >> 13) & 7));
    p[2] = char((vbvDelay >> 5) & 0xFF);
    p[3] = char((std::uint8_t(p[3]) & 0x07) | ((vbvDelay & 0x1F) << 3));
}

void SetGopHeader(QByteArray &bytes, qsizetype offset, std::int64_t firstFrame, int framesPerSecond, bool closed)
{
    const std::int64_t seconds = firstFrame / framesPerSecond;
    const std::uint32_t pictures = std::uint32_t(firstFrame % framesPerSecond);
    const std::uint32_t s = std::uint32_t(seconds % 60), m = std::uint32_t(seconds / 60 % 60),
                        h = std::uint32_t(seconds / 3600 % 24);
    // drop_frame_flag, hours, minutes, marker, seconds, pictures, closed_gop, broken_link, 5 zero bits.
    const std::uint32_t word = (0u << 31) | (h << 26) | (m << 20) | (1u << 19) | (s << 13) | (pictures << 7)
                               | (std::uint32_t(closed) << 6);
    char *p = bytes.data() + offset + 4;
    for (int i = 0; i < 4; ++i)
        p[i] = char((word >> (24 - 8 * i)) & 0xFF);
}

bool ReadPictureCoding(const QByteArray &bytes, qsizetype pictureOffset, PictureCoding *coding)
{
    const unsigned char *p = u8(bytes);
    for (qsizetype i = pictureOffset + 4; i + 8 < bytes.size(); ++i) {
        if (p[i] != 0 || p[i + 1] != 0 || p[i + 2] != 1)
            continue;
        if (p[i + 3] != kExtensionStart || (p[i + 4] >> 4) != 8)
            return false; // the next start code is not a picture coding extension
        const unsigned char *e = p + i + 4;
        coding->intraDcPrecision = (e[2] >> 2) & 3;
        coding->topFieldFirst = (e[3] >> 7) & 1;
        coding->qScaleType = (e[3] >> 4) & 1;
        coding->progressiveFrame = (e[4] >> 7) & 1;
        return true;
    }
    return false;
}

QByteArray RepeatPicture(bool mpeg2, int width, int height, int temporalReference, int vbvDelay,
                         const PictureCoding &coding)
{
    BitWriter w;
    w.startCode(kPictureStart);
    w.put(std::uint32_t(temporalReference) & 0x3FF, 10);
    w.put(kPredicted, 3);
    w.put(std::uint32_t(vbvDelay) & 0xFFFF, 16);
    w.put(0, 1);               // full_pel_forward_vector
    w.put(mpeg2 ? 7 : 1, 3);   // forward_f_code (MPEG-2 carries it in the extension)
    w.put(0, 1);               // extra_bit_picture
    if (mpeg2) {
        w.startCode(kExtensionStart);
        w.put(8, 4);           // picture coding extension
        w.put(1, 4);           // f_code[0][0]
        w.put(1, 4);           // f_code[0][1]
        w.put(15, 4);          // f_code[1][0]: no backward vectors
        w.put(15, 4);          // f_code[1][1]
        w.put(std::uint32_t(coding.intraDcPrecision), 2);
        w.put(3, 2);           // picture_structure: frame
        w.put(coding.topFieldFirst, 1);
        w.put(1, 1);           // frame_pred_frame_dct
        w.put(0, 1);           // concealment_motion_vectors
        w.put(coding.qScaleType, 1);
        w.put(0, 1);           // intra_vlc_format
        w.put(0, 1);           // alternate_scan
        w.put(0, 1);           // repeat_first_field
        w.put(coding.progressiveFrame, 1); // chroma_420_type equals progressive_frame for 4:2:0
        w.put(coding.progressiveFrame, 1);
        w.put(0, 1);           // composite_display_flag
    }
    const int mbWidth = (width + 15) / 16;
    const int mbHeight = (height + 15) / 16;
    for (int row = 0; row < mbHeight; ++row) {
        w.startCode(std::uint8_t(row + 1));
        w.put(8, 5); // quantiser scale: any valid value, nothing is quantised
        w.put(0, 1); // extra_bit_slice
        putCopiedMacroblock(w, 1);
        if (mbWidth > 1)
            putCopiedMacroblock(w, mbWidth - 1);
    }
    return w.bytes();
}

bool VbvModel::take(double bits)
{
    const bool fits = bits <= fullness_;
    fullness_ = std::min(buffer_, std::max(0.0, fullness_ - bits) + perFrame_);
    return fits;
}

std::vector<int> HoldCopyPositions(int frames, int first, int maxGop)
{
    std::vector<int> positions;
    if (maxGop <= 0 || first < 0)
        return positions;
    for (int p = first; p < frames; p += maxGop)
        positions.push_back(p);
    return positions;
}

namespace {

// Takes the pictures of a hold out of `m`: `intraBits` at the copies, `followBits` right after
// each, `repeatBits` elsewhere; false when one does not fit or, with `needed` > 0, a copy finds
// less than `needed` in the buffer.
bool simulateHold(VbvModel &m, const std::vector<int> &positions, int frames, double repeatBits, double intraBits,
                  double followBits, double needed)
{
    size_t next = 0;
    bool afterCopy = false;
    for (int t = 0; t < frames; ++t) {
        double bits = repeatBits;
        if (next < positions.size() && positions[next] == t) {
            ++next;
            if (m.fullness() < needed)
                return false;
            bits = intraBits;
            afterCopy = true;
        } else if (afterCopy) {
            bits = followBits;
            afterCopy = false;
        }
        if (!m.take(bits))
            return false;
    }
    return true;
}

} // namespace

bool HoldPictureFits(const VbvModel &vbv, const std::vector<int> &positions, int frames, double repeatBits,
                     double intraBits, double followBits, bool refillAfter)
{
    VbvModel m = vbv;
    return simulateHold(m, positions, frames, repeatBits, intraBits, followBits, 0)
           && (!refillAfter || m.fullness() >= intraBits);
}

double HoldIntraBudget(const VbvModel &vbv, const std::vector<int> &positions, int frames, double repeatBits,
                       double followBits, bool refillAfter)
{
    // The encoder may make its picture up to the promise in size, and needs the promise in the
    // buffer before each copy.
    const auto fits = [&](double promise) {
        VbvModel m = vbv;
        return simulateHold(m, positions, frames, repeatBits, promise, followBits, promise)
               && (!refillAfter || m.fullness() >= promise);
    };
    if (positions.empty() || !fits(0))
        return 0;
    double low = 0, high = vbv.bufferBits();
    for (int i = 0; i < 40 && high - low > 1; ++i) {
        const double mid = (low + high) / 2;
        (fits(mid) ? low : high) = mid;
    }
    return std::floor(low);
}

} // namespace vistrola::mpegvideo
