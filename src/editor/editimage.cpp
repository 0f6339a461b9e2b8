#include "editor/editimage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace vistrola {

namespace {

// The distinct opaque colours of a 32-bit picture, or nothing when there are more than `limit`.
// Open addressing over 1024 cells: photos stop after a few hundred pixels, small-palette pictures
// are counted in one pass without allocating per pixel.
std::optional<std::vector<QRgb>> distinctColours(const QImage &image, int limit)
{
    constexpr std::uint32_t kSlots = 1024;
    constexpr std::uint32_t kEmpty = 0xFFFFFFFFu; // not an opaque RGB value once masked to 24 bits
    std::array<std::uint32_t, kSlots> cells;
    cells.fill(kEmpty);
    std::vector<QRgb> found;
    std::uint32_t last = kEmpty;
    for (int y = 0; y < image.height(); ++y) {
        const auto *s = reinterpret_cast<const std::uint32_t *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const std::uint32_t c = s[x] & 0x00FFFFFFu;
            if (c == last)
                continue;
            last = c;
            std::uint32_t i = (c * 2654435761u) >> 22;
            while (cells[i] != kEmpty && cells[i] != c)
                i = (i + 1) & (kSlots - 1);
            if (cells[i] == c)
                continue;
            if (int(found.size()) == limit)
                return std::nullopt;
            cells[i] = c;
            found.push_back(0xFF000000u | c);
        }
    }
    return found;
}

} // namespace

int PaletteLimit(PixelFormat format)
{
    switch (format) {
    case PixelFormat::BlackWhite: return 2;
    case PixelFormat::Grey16:
    case PixelFormat::Colour16: return 16;
    case PixelFormat::Grey256:
    case PixelFormat::Colour256: return 256;
    case PixelFormat::TrueColour: break;
    }
    return 0;
}

bool IsGreyFormat(PixelFormat format)
{
    return format == PixelFormat::BlackWhite || format == PixelFormat::Grey16 || format == PixelFormat::Grey256;
}

QString PixelFormatKey(PixelFormat format)
{
    static const char *const keys[kPixelFormatCount] = {"bw", "grey16", "grey256", "colour16", "colour256", "truecolour"};
    return QString::fromLatin1(keys[int(format)]);
}

std::optional<PixelFormat> PixelFormatFromKey(const QString &key)
{
    const QString k = key.trimmed().toLower();
    for (int i = 0; i < kPixelFormatCount; ++i) {
        if (k == PixelFormatKey(PixelFormat(i)) || k == QString::number(i))
            return PixelFormat(i);
    }
    // The American spellings too.
    if (k == QLatin1String("gray16"))
        return PixelFormat::Grey16;
    if (k == QLatin1String("gray256"))
        return PixelFormat::Grey256;
    if (k == QLatin1String("color16"))
        return PixelFormat::Colour16;
    if (k == QLatin1String("color256"))
        return PixelFormat::Colour256;
    if (k == QLatin1String("truecolor"))
        return PixelFormat::TrueColour;
    return std::nullopt;
}

QList<QRgb> GreyRamp(int levels)
{
    QList<QRgb> table;
    table.reserve(levels);
    for (int i = 0; i < levels; ++i) {
        const int v = levels > 1 ? i * 255 / (levels - 1) : 0;
        table.append(qRgb(v, v, v));
    }
    return table;
}

QImage NewIndexedImage(int width, int height, const QList<QRgb> &table)
{
    QImage image(width, height, QImage::Format_Indexed8);
    if (image.isNull())
        return image;
    image.setColorTable(table);
    return image;
}

EditImage EditImage::fromPicture(const QImage &picture)
{
    EditImage result;
    if (picture.isNull())
        return result;
    QImage src = picture;
    if (src.format() != QImage::Format_RGB32 && src.format() != QImage::Format_ARGB32)
        src = src.convertToFormat(src.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (src.format() == QImage::Format_ARGB32) {
        bool opaque = true;
        for (int y = 0; y < src.height() && opaque; ++y) {
            const auto *s = reinterpret_cast<const std::uint32_t *>(src.constScanLine(y));
            for (int x = 0; x < src.width(); ++x) {
                if ((s[x] >> 24) != 0xFF) {
                    opaque = false;
                    break;
                }
            }
        }
        if (!opaque) {
            result.image = src;
            return result;
        }
        src = src.convertToFormat(QImage::Format_RGB32);
    }
    const auto colours = distinctColours(src, 256);
    if (!colours) {
        result.image = src;
        return result;
    }
    std::vector<QRgb> palette = *colours;
    std::sort(palette.begin(), palette.end());
    const bool grey = std::all_of(palette.begin(), palette.end(),
                                  [](QRgb c) { return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c); });
    QList<QRgb> table;
    if (grey) {
        const bool blackWhite = std::all_of(palette.begin(), palette.end(), [](QRgb c) {
            return qRed(c) == 0 || qRed(c) == 255;
        });
        const bool steps16 = std::all_of(palette.begin(), palette.end(), [](QRgb c) { return qRed(c) % 17 == 0; });
        result.format = blackWhite ? PixelFormat::BlackWhite : steps16 ? PixelFormat::Grey16 : PixelFormat::Grey256;
        table = GreyRamp(PaletteLimit(result.format));
    } else {
        result.format = palette.size() <= 16 ? PixelFormat::Colour16 : PixelFormat::Colour256;
        table = QList<QRgb>(palette.begin(), palette.end());
    }
    QImage out = NewIndexedImage(src.width(), src.height(), table);
    if (out.isNull()) {
        result = {};
        return result;
    }
    // Index of each colour: grey tables are ramps; colour tables are searched (sorted, at most 256).
    const int levels = int(table.size());
    for (int y = 0; y < src.height(); ++y) {
        const auto *s = reinterpret_cast<const std::uint32_t *>(src.constScanLine(y));
        std::uint8_t *d = out.scanLine(y);
        std::uint32_t lastColour = 0xFFFFFFFFu;
        std::uint8_t lastIndex = 0;
        for (int x = 0; x < src.width(); ++x) {
            const std::uint32_t c = s[x] | 0xFF000000u;
            if (c != lastColour) {
                lastColour = c;
                if (grey)
                    lastIndex = std::uint8_t(qRed(c) * (levels - 1) / 255);
                else
                    lastIndex = std::uint8_t(std::lower_bound(palette.begin(), palette.end(), c) - palette.begin());
            }
            d[x] = lastIndex;
        }
    }
    result.image = std::move(out);
    return result;
}

QImage EditImage::toTrueColour() const
{
    if (image.isNull())
        return {};
    if (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32)
        return image;
    if (image.format() != QImage::Format_Indexed8)
        return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const QList<QRgb> table = image.colorTable();
    std::array<std::uint32_t, 256> lut{};
    for (int i = 0; i < 256; ++i)
        lut[std::size_t(i)] = i < table.size() ? (table[i] | 0xFF000000u) : 0xFF000000u;
    QImage out(image.width(), image.height(), QImage::Format_RGB32);
    if (out.isNull())
        return out;
    for (int y = 0; y < image.height(); ++y) {
        const std::uint8_t *s = image.constScanLine(y);
        auto *d = reinterpret_cast<std::uint32_t *>(out.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            d[x] = lut[s[x]];
    }
    out.setDotsPerMeterX(image.dotsPerMeterX());
    out.setDotsPerMeterY(image.dotsPerMeterY());
    return out;
}

} // namespace vistrola
