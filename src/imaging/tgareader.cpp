// Truevision Targa: colour-mapped, true-colour and grey pictures, plain or run-length coded, any
// origin corner. Qt's plugin only opens files with the version 2 footer, which most Targa
// writers never added, so the format has its own reader here.

#include "imaging/formats_p.h"

#include <QCoreApplication>

#include <vector>

namespace vistrola::detail {

namespace {

// The context of this file's texts in the translation catalogues.
struct Tga {
    Q_DECLARE_TR_FUNCTIONS(Tga)
};

constexpr std::size_t kHeaderSize = 18;

struct TgaHeader {
    int idLength = 0;
    int mapType = 0;
    int type = 0;
    int mapFirst = 0;
    int mapLength = 0;
    int mapBits = 0;
    int width = 0;
    int height = 0;
    int bits = 0;
    int descriptor = 0;
};

int u16(const std::uint8_t *p) { return p[0] | (p[1] << 8); }

bool readHeader(Bytes in, TgaHeader &h, QString &error)
{
    if (in.size < kHeaderSize) {
        error = DamagedMessage(QStringLiteral("Targa"));
        return false;
    }
    const std::uint8_t *d = in.data;
    h.idLength = d[0];
    h.mapType = d[1];
    h.type = d[2];
    h.mapFirst = u16(d + 3);
    h.mapLength = u16(d + 5);
    h.mapBits = d[7];
    h.width = u16(d + 12);
    h.height = u16(d + 14);
    h.bits = d[16];
    h.descriptor = d[17];
    const int base = h.type & ~8;
    // A colour map may come with any type (true-colour files then just skip it), but its entry size
    // must be one we can step over and read.
    const bool mapOk = h.mapType == 0
                       || (h.mapType == 1 && (h.mapBits == 15 || h.mapBits == 16 || h.mapBits == 24 || h.mapBits == 32));
    const bool ok = mapOk && (h.type == 1 || h.type == 2 || h.type == 3 || h.type == 9 || h.type == 10 || h.type == 11)
                    && ((base == 1 && h.mapType == 1 && (h.bits == 8 || h.bits == 16)
                         && (h.mapBits == 15 || h.mapBits == 16 || h.mapBits == 24 || h.mapBits == 32))
                        || (base == 2 && (h.bits == 15 || h.bits == 16 || h.bits == 24 || h.bits == 32))
                        || (base == 3 && (h.bits == 8 || h.bits == 16)));
    if (!ok) {
        error = Tga::tr("This kind of Targa picture is not supported (type %1, %2 bits per pixel).").arg(h.type).arg(h.bits);
        return false;
    }
    return true;
}

// One colour of 15, 16, 24 or 32 bits (little-endian B, G, R, A).
std::uint32_t colour(const std::uint8_t *p, int bits, bool useAlpha)
{
    if (bits == 15 || bits == 16) {
        const int v = p[0] | (p[1] << 8);
        const std::uint32_t r = std::uint32_t((v >> 10) & 31) * 255 / 31, g = std::uint32_t((v >> 5) & 31) * 255 / 31,
                            b = std::uint32_t(v & 31) * 255 / 31;
        return 0xFF000000u | (r << 16) | (g << 8) | b;
    }
    const std::uint32_t a = bits == 32 && useAlpha ? p[3] : 0xFFu;
    return (a << 24) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
}

} // namespace

bool TgaSize(Bytes in, QSize &size, QString &error)
{
    TgaHeader h;
    if (!readHeader(in, h, error))
        return false;
    size = QSize(h.width, h.height);
    return true;
}

bool DecodeTga(Bytes in, const ImageReadOptions &options, ImageReadResult &result)
{
    TgaHeader h;
    if (!readHeader(in, h, result.error))
        return false;
    result.error = CheckImageSize(h.width, h.height, options);
    if (!result.error.isEmpty())
        return false;

    std::size_t pos = kHeaderSize + std::size_t(h.idLength);
    const bool useAlpha = (h.descriptor & 0x0F) != 0;
    std::vector<std::uint32_t> map;
    if (h.mapType == 1) {
        const std::size_t entryBytes = std::size_t((h.mapBits + 7) / 8);
        if (pos + entryBytes * std::size_t(h.mapLength) > in.size) {
            result.error = DamagedMessage(QStringLiteral("Targa"));
            return false;
        }
        map.resize(std::size_t(h.mapLength));
        for (int i = 0; i < h.mapLength; ++i)
            map[std::size_t(i)] = colour(in.data + pos + std::size_t(i) * entryBytes, h.mapBits, useAlpha);
        pos += entryBytes * std::size_t(h.mapLength);
    }

    const int base = h.type & ~8;
    const bool rle = h.type & 8;
    const std::size_t pixelBytes = std::size_t((h.bits + 7) / 8);
    auto toArgb = [&](const std::uint8_t *p) -> std::uint32_t {
        if (base == 1) {
            const int index = (pixelBytes == 2 ? (p[0] | (p[1] << 8)) : p[0]) - h.mapFirst;
            return index >= 0 && std::size_t(index) < map.size() ? map[std::size_t(index)] : 0xFF000000u;
        }
        if (base == 3) {
            const std::uint32_t g = p[0];
            const std::uint32_t a = pixelBytes == 2 && useAlpha ? p[1] : 0xFFu;
            return (a << 24) | (g * 0x010101u);
        }
        return colour(p, h.bits, useAlpha);
    };

    const bool alpha = useAlpha && ((base == 2 && h.bits == 32) || (base == 1 && h.mapBits == 32) || (base == 3 && h.bits == 16));
    QImage image(h.width, h.height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) {
        result.error = Tga::tr("Not enough memory to open the picture.");
        return false;
    }
    const bool topDown = h.descriptor & 0x20;
    const bool rightToLeft = h.descriptor & 0x10;
    int runLeft = 0;
    bool runIsRepeat = false;
    const std::uint8_t *runPixel = nullptr;
    for (int row = 0; row < h.height; ++row) {
        auto *d = reinterpret_cast<std::uint32_t *>(image.scanLine(topDown ? row : h.height - 1 - row));
        for (int col = 0; col < h.width; ++col) {
            const std::uint8_t *p = nullptr;
            if (rle) {
                if (runLeft == 0) {
                    if (pos >= in.size) {
                        result.error = Tga::tr("The Targa file is truncated.");
                        return false;
                    }
                    const int header = in.data[pos++];
                    runLeft = (header & 0x7F) + 1;
                    runIsRepeat = header & 0x80;
                    runPixel = nullptr;
                }
                if (!runIsRepeat || !runPixel) {
                    if (pos + pixelBytes > in.size) {
                        result.error = Tga::tr("The Targa file is truncated.");
                        return false;
                    }
                    runPixel = in.data + pos;
                    pos += pixelBytes;
                }
                p = runPixel;
                --runLeft;
            } else {
                if (pos + pixelBytes > in.size) {
                    result.error = Tga::tr("The Targa file is truncated.");
                    return false;
                }
                p = in.data + pos;
                pos += pixelBytes;
            }
            d[rightToLeft ? h.width - 1 - col : col] = toArgb(p);
        }
    }
    result.image = std::move(image);
    return true;
}

} // namespace vistrola::detail
