// ZSoft PCX: 1-bit (1 to 4 planes), 2-, 4- and 8-bit palette pictures and 24/32-bit planar
// colour, run-length coded or plain. Rows are decoded one at a time into a scanline buffer, so the
// largest allocation besides the picture is one scanline.

#include "imaging/formats_p.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace vistrola::detail {

namespace {

// The context of this file's texts in the translation catalogues.
struct Pcx {
    Q_DECLARE_TR_FUNCTIONS(Pcx)
};

constexpr std::size_t kHeaderSize = 128;

struct PcxHeader {
    int encoding = 0;
    int bitsPerPixel = 0;
    int width = 0;
    int height = 0;
    int planes = 0;
    int bytesPerLine = 0;
};

int u16(const std::uint8_t *p) { return p[0] | (p[1] << 8); }

bool readHeader(Bytes in, PcxHeader &h, QString &error)
{
    if (in.size < kHeaderSize || in.data[0] != 0x0A) {
        error = DamagedMessage(QStringLiteral("PCX"));
        return false;
    }
    const std::uint8_t *d = in.data;
    h.encoding = d[2];
    h.bitsPerPixel = d[3];
    const int xmin = u16(d + 4), ymin = u16(d + 6), xmax = u16(d + 8), ymax = u16(d + 10);
    h.width = xmax - xmin + 1;
    h.height = ymax - ymin + 1;
    h.planes = d[65];
    h.bytesPerLine = u16(d + 66);
    const bool supported = (h.bitsPerPixel == 1 && h.planes >= 1 && h.planes <= 4)
                           || ((h.bitsPerPixel == 2 || h.bitsPerPixel == 4) && h.planes == 1)
                           || (h.bitsPerPixel == 8 && (h.planes == 1 || h.planes == 3 || h.planes == 4));
    if (!supported) {
        error = Pcx::tr("This kind of PCX picture is not supported (%1 bits per pixel, %2 planes).")
                    .arg(h.bitsPerPixel)
                    .arg(h.planes);
        return false;
    }
    if (h.width <= 0 || h.height <= 0 || h.encoding > 1
        || std::int64_t(h.bytesPerLine) * 8 < std::int64_t(h.width) * h.bitsPerPixel) {
        error = DamagedMessage(QStringLiteral("PCX"));
        return false;
    }
    return true;
}

// Run-length or plain reader that keeps its position across rows (some writers let runs cross them).
class PcxData {
public:
    PcxData(Bytes in, bool rle) : in_(in), pos_(kHeaderSize), rle_(rle) {}

    // Fills `row`; false when the data end first.
    bool readRow(std::vector<std::uint8_t> &row)
    {
        std::size_t i = 0;
        while (i < row.size()) {
            if (runLeft_ > 0) {
                const std::size_t n = std::min<std::size_t>(std::size_t(runLeft_), row.size() - i);
                std::fill_n(row.begin() + std::ptrdiff_t(i), n, runValue_);
                i += n;
                runLeft_ -= int(n);
                continue;
            }
            if (pos_ >= in_.size)
                return false;
            const std::uint8_t b = in_.data[pos_++];
            if (rle_ && (b & 0xC0) == 0xC0) {
                if (pos_ >= in_.size)
                    return false;
                runLeft_ = b & 0x3F;
                runValue_ = in_.data[pos_++];
            } else {
                row[i++] = b;
            }
        }
        return true;
    }

private:
    Bytes in_;
    std::size_t pos_;
    bool rle_;
    int runLeft_ = 0;
    std::uint8_t runValue_ = 0;
};

} // namespace

bool PcxSize(Bytes in, QSize &size, QString &error)
{
    PcxHeader h;
    if (!readHeader(in, h, error))
        return false;
    size = QSize(h.width, h.height);
    return true;
}

bool DecodePcx(Bytes in, const ImageReadOptions &options, ImageReadResult &result)
{
    PcxHeader h;
    if (!readHeader(in, h, result.error))
        return false;
    result.error = CheckImageSize(h.width, h.height, options);
    if (!result.error.isEmpty())
        return false;

    // Palette: 16 entries in the header; 256 after a 0x0C marker at the end for 8-bit pictures.
    std::uint32_t palette[256];
    for (int i = 0; i < 256; ++i)
        palette[i] = 0xFF000000u | (std::uint32_t(i) * 0x010101u);
    if (h.bitsPerPixel == 1 && h.planes == 1) {
        palette[0] = 0xFF000000u;
        palette[1] = 0xFFFFFFFFu;
    } else if (h.planes == 1 && h.bitsPerPixel == 8) {
        if (in.size >= kHeaderSize + 769 && in.data[in.size - 769] == 0x0C) {
            const std::uint8_t *p = in.data + in.size - 768;
            for (int i = 0; i < 256; ++i)
                palette[i] = 0xFF000000u | (std::uint32_t(p[3 * i]) << 16) | (std::uint32_t(p[3 * i + 1]) << 8) | p[3 * i + 2];
        }
    } else {
        const std::uint8_t *p = in.data + 16;
        for (int i = 0; i < 16; ++i)
            palette[i] = 0xFF000000u | (std::uint32_t(p[3 * i]) << 16) | (std::uint32_t(p[3 * i + 1]) << 8) | p[3 * i + 2];
    }

    const bool alpha = h.bitsPerPixel == 8 && h.planes == 4;
    QImage image(h.width, h.height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) {
        result.error = Pcx::tr("Not enough memory to open the picture.");
        return false;
    }
    const std::size_t bpl = std::size_t(h.bytesPerLine);
    std::vector<std::uint8_t> row(bpl * std::size_t(h.planes));
    PcxData data(in, h.encoding == 1);
    for (int y = 0; y < h.height; ++y) {
        if (!data.readRow(row)) {
            result.error = Pcx::tr("The PCX file is truncated.");
            return false;
        }
        auto *d = reinterpret_cast<std::uint32_t *>(image.scanLine(y));
        const std::uint8_t *r = row.data();
        if (h.bitsPerPixel == 8 && h.planes >= 3) {
            for (int x = 0; x < h.width; ++x) {
                const std::uint32_t a = alpha ? r[3 * bpl + std::size_t(x)] : 0xFFu;
                d[x] = (a << 24) | (std::uint32_t(r[x]) << 16) | (std::uint32_t(r[bpl + std::size_t(x)]) << 8)
                       | r[2 * bpl + std::size_t(x)];
            }
        } else if (h.bitsPerPixel == 8) {
            for (int x = 0; x < h.width; ++x)
                d[x] = palette[r[x]];
        } else if (h.bitsPerPixel == 1) {
            for (int x = 0; x < h.width; ++x) {
                int index = 0;
                for (int p = 0; p < h.planes; ++p)
                    index |= ((r[std::size_t(p) * bpl + std::size_t(x >> 3)] >> (7 - (x & 7))) & 1) << p;
                d[x] = palette[index];
            }
        } else {
            const int bits = h.bitsPerPixel;
            const int perByte = 8 / bits;
            for (int x = 0; x < h.width; ++x) {
                const int shift = 8 - bits * (x % perByte + 1);
                d[x] = palette[(r[std::size_t(x / perByte)] >> shift) & ((1 << bits) - 1)];
            }
        }
    }
    result.image = std::move(image);
    return true;
}

} // namespace vistrola::detail
