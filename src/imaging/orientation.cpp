#include "imaging/orientation.h"
#include "imaging/formats_p.h"

#include <cstring>

namespace vistrola {

int NormalizedOrientation(int orientation) { return orientation >= 1 && orientation <= 8 ? orientation : 1; }

bool OrientationSwapsSides(int orientation) { return NormalizedOrientation(orientation) >= 5; }

QSize OrientedSize(QSize stored, int orientation)
{
    return OrientationSwapsSides(orientation) ? stored.transposed() : stored;
}

QImage ApplyOrientation(const QImage &stored, int orientation)
{
    orientation = NormalizedOrientation(orientation);
    if (orientation == 1 || stored.isNull())
        return stored;
    const QImage src = detail::To32Bit(stored);
    const int sw = src.width(), sh = src.height();
    const QSize size = OrientedSize(src.size(), orientation);
    QImage out(size, src.format());
    if (out.isNull())
        return out;
    out.setDotsPerMeterX(OrientationSwapsSides(orientation) ? src.dotsPerMeterY() : src.dotsPerMeterX());
    out.setDotsPerMeterY(OrientationSwapsSides(orientation) ? src.dotsPerMeterX() : src.dotsPerMeterY());
    // Walks the stored rows in order (reading is sequential) and places each pixel where the
    // orientation sends it: stored (sx, sy) goes to (x, y) of the upright picture.
    const std::ptrdiff_t stride = out.bytesPerLine() / 4;
    auto *dst = reinterpret_cast<std::uint32_t *>(out.bits());
    for (int sy = 0; sy < sh; ++sy) {
        const auto *s = reinterpret_cast<const std::uint32_t *>(src.constScanLine(sy));
        // Start position and step (in pixels of `dst`) for this stored row.
        std::ptrdiff_t at = 0, step = 1;
        switch (orientation) {
        case 2: at = std::ptrdiff_t(sy) * stride + (sw - 1); step = -1; break;
        case 3: at = std::ptrdiff_t(sh - 1 - sy) * stride + (sw - 1); step = -1; break;
        case 4: at = std::ptrdiff_t(sh - 1 - sy) * stride; step = 1; break;
        case 5: at = sy; step = stride; break;                                          // x = sy, y = sx
        case 6: at = sh - 1 - sy; step = stride; break;                                 // x = sh-1-sy, y = sx
        case 7: at = std::ptrdiff_t(sw - 1) * stride + (sh - 1 - sy); step = -stride; break; // y = sw-1-sx
        case 8: at = std::ptrdiff_t(sw - 1) * stride + sy; step = -stride; break;       // x = sy, y = sw-1-sx
        default: break;
        }
        for (int sx = 0; sx < sw; ++sx, at += step)
            dst[at] = s[sx];
    }
    return out;
}

namespace detail {

namespace {

std::uint32_t read16(const std::uint8_t *p, bool big) { return big ? (p[0] << 8) | p[1] : p[0] | (p[1] << 8); }
std::uint32_t read32(const std::uint8_t *p, bool big)
{
    return big ? (std::uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]
               : p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint64_t read64(const std::uint8_t *p, bool big)
{
    const std::uint64_t a = read32(p, big), b = read32(p + 4, big);
    return big ? (a << 32) | b : (b << 32) | a;
}

// Skips "Exif\0\0", which some writers put in front of the TIFF structure even where the
// container already says what the data are.
Bytes withoutExifPrefix(Bytes in)
{
    if (in.size >= 6 && std::memcmp(in.data, "Exif\0\0", 6) == 0)
        return {in.data + 6, in.size - 6};
    return in;
}

} // namespace

int TiffStructureOrientation(Bytes in)
{
    in = withoutExifPrefix(in);
    if (in.size < 8)
        return 1;
    const bool big = in.data[0] == 'M' && in.data[1] == 'M';
    if (!big && !(in.data[0] == 'I' && in.data[1] == 'I'))
        return 1;
    const std::uint32_t magic = read16(in.data + 2, big);
    const bool bigTiff = magic == 43;
    if (magic != 42 && !bigTiff)
        return 1;
    std::uint64_t ifd = 0, count = 0;
    std::size_t entrySize = 12, countSize = 2;
    if (bigTiff) {
        if (in.size < 16)
            return 1;
        ifd = read64(in.data + 8, big);
        entrySize = 20;
        countSize = 8;
    } else {
        ifd = read32(in.data + 4, big);
    }
    if (ifd >= in.size || in.size - ifd < countSize)
        return 1;
    count = bigTiff ? read64(in.data + ifd, big) : read16(in.data + ifd, big);
    const std::uint64_t first = ifd + countSize;
    for (std::uint64_t i = 0; i < count && i < 4096; ++i) {
        const std::uint64_t at = first + i * entrySize;
        if (at > in.size || in.size - at < entrySize)
            break;
        const std::uint8_t *e = in.data + at;
        if (read16(e, big) != 0x0112)
            continue;
        // SHORT (3), one value, held in the entry itself.
        if (read16(e + 2, big) != 3)
            return 1;
        return NormalizedOrientation(int(read16(e + (bigTiff ? 12 : 8), big)));
    }
    return 1;
}

int StoredOrientation(ImageFormat format, Bytes in)
{
    const std::uint8_t *p = in.data;
    const std::size_t n = in.size;
    switch (format) {
    case ImageFormat::Jpeg: {
        // The marker segments before the scan: the first APP1 holding "Exif\0\0" says it.
        std::size_t at = 2;
        while (at + 4 <= n) {
            if (p[at] != 0xFF)
                return 1;
            const std::uint8_t marker = p[at + 1];
            if (marker == 0xFF) { // fill byte
                ++at;
                continue;
            }
            if (marker == 0xDA || marker == 0xD9)
                return 1;
            if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
                at += 2;
                continue;
            }
            const std::size_t length = (std::size_t(p[at + 2]) << 8) | p[at + 3];
            if (length < 2 || at + 2 + length > n)
                return 1;
            if (marker == 0xE1 && length >= 8 && std::memcmp(p + at + 4, "Exif\0\0", 6) == 0)
                return TiffStructureOrientation({p + at + 4, length - 2});
            at += 2 + length;
        }
        return 1;
    }
    case ImageFormat::Png: {
        std::size_t at = 8;
        while (at + 12 <= n) {
            const std::size_t length = read32(p + at, true);
            if (length > n - at - 12)
                return 1;
            if (std::memcmp(p + at + 4, "eXIf", 4) == 0)
                return TiffStructureOrientation({p + at + 8, length});
            if (std::memcmp(p + at + 4, "IEND", 4) == 0)
                return 1;
            at += 12 + length;
        }
        return 1;
    }
    case ImageFormat::Tiff: return TiffStructureOrientation(in);
    case ImageFormat::Webp: {
        // RIFF chunks after the 12-byte header; each padded to an even length.
        std::size_t at = 12;
        while (at + 8 <= n) {
            const std::size_t length = read32(p + at + 4, false);
            if (length > n - at - 8)
                return 1;
            if (std::memcmp(p + at, "EXIF", 4) == 0)
                return TiffStructureOrientation({p + at + 8, length});
            at += 8 + length + (length & 1);
        }
        return 1;
    }
    default: return 1;
    }
}

} // namespace detail

} // namespace vistrola
