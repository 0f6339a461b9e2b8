// Colour mappings: negative, brightness, contrast, gamma and grey.

#include "editor/editops.h"
#include "editor/editops_p.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace vistrola {

namespace detail {

EditImage MapChannels(const EditImage &src, const std::uint8_t *lutR, const std::uint8_t *lutG,
                      const std::uint8_t *lutB, ProgressSink *progress)
{
    if (src.isNull())
        return {};
    EditImage out;
    out.format = src.format;
    if (src.image.format() == QImage::Format_Indexed8) {
        QList<QRgb> table = src.image.colorTable();
        for (QRgb &c : table)
            c = qRgb(lutR[qRed(c)], lutG[qGreen(c)], lutB[qBlue(c)]);
        out.image = src.image.copy();
        out.image.setColorTable(table);
        RowProgress(progress, 1).row(0);
        return out;
    }
    const int w = src.width(), h = src.height();
    QImage image(w, h, src.image.format());
    if (image.isNull())
        return {};
    image.setDotsPerMeterX(src.image.dotsPerMeterX());
    image.setDotsPerMeterY(src.image.dotsPerMeterY());
    RowProgress rows(progress, h);
    for (int y = 0; y < h; ++y) {
        const auto *s = reinterpret_cast<const std::uint32_t *>(src.image.constScanLine(y));
        auto *d = reinterpret_cast<std::uint32_t *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = s[x];
            d[x] = (p & 0xFF000000u) | (std::uint32_t(lutR[(p >> 16) & 0xFF]) << 16)
                   | (std::uint32_t(lutG[(p >> 8) & 0xFF]) << 8) | lutB[p & 0xFF];
        }
        if (!rows.row(y))
            return {};
    }
    out.image = std::move(image);
    return out;
}

} // namespace detail

namespace {

using Lut = std::array<std::uint8_t, 256>;

EditImage mapAll(const EditImage &src, const Lut &lut, ProgressSink *progress)
{
    return detail::MapChannels(src, lut.data(), lut.data(), lut.data(), progress);
}

template <typename F>
Lut makeLut(F f)
{
    Lut lut{};
    for (int v = 0; v < 256; ++v)
        lut[std::size_t(v)] = std::uint8_t(std::clamp(f(v), 0, 255));
    return lut;
}

} // namespace

EditImage Negative(const EditImage &src, ProgressSink *progress)
{
    if (src.isNull() || src.image.format() == QImage::Format_Indexed8)
        return mapAll(src, makeLut([](int v) { return 255 - v; }), progress);
    // True colour: one XOR per pixel.
    const int w = src.width(), h = src.height();
    QImage image(w, h, src.image.format());
    if (image.isNull())
        return {};
    image.setDotsPerMeterX(src.image.dotsPerMeterX());
    image.setDotsPerMeterY(src.image.dotsPerMeterY());
    detail::RowProgress rows(progress, h);
    for (int y = 0; y < h; ++y) {
        const auto *s = reinterpret_cast<const std::uint32_t *>(src.image.constScanLine(y));
        auto *d = reinterpret_cast<std::uint32_t *>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            d[x] = s[x] ^ 0x00FFFFFFu;
        if (!rows.row(y))
            return {};
    }
    EditImage out;
    out.format = src.format;
    out.image = std::move(image);
    return out;
}

EditImage Brightness(const EditImage &src, int percent, ProgressSink *progress)
{
    const int p = std::clamp(percent, -100, 100);
    // Percent of full scale, rounded half away from zero.
    const int delta = (p * 255 + (p >= 0 ? 50 : -50)) / 100;
    return mapAll(src, makeLut([delta](int v) { return v + delta; }), progress);
}

EditImage Contrast(const EditImage &src, bool increase, ProgressSink *progress)
{
    const double k = increase ? 1.1 : 1.0 / 1.1;
    return mapAll(src, makeLut([k](int v) { return int(std::lround(127.5 + (v - 127.5) * k)); }), progress);
}

EditImage Gamma(const EditImage &src, double gamma, ProgressSink *progress)
{
    const double g = std::isfinite(gamma) ? std::clamp(gamma, kGammaMin, kGammaMax) : 1.0;
    return mapAll(src, makeLut([g](int v) { return int(std::lround(255.0 * std::pow(v / 255.0, 1.0 / g))); }),
                  progress);
}

EditImage ConvertToGrey(const EditImage &src, ProgressSink *progress)
{
    if (src.isNull())
        return {};
    if (IsGreyFormat(src.format)) {
        detail::RowProgress(progress, 1).row(0);
        return src;
    }
    const int w = src.width(), h = src.height();
    if (src.image.format() == QImage::Format_Indexed8) {
        // Palette pictures: grey each table entry, then keep 16 or 256 greys.
        QList<QRgb> table = src.image.colorTable();
        for (QRgb &c : table) {
            const int l = Luma(c);
            c = qRgb(l, l, l);
        }
        EditImage out;
        out.format = src.format == PixelFormat::Colour16 ? PixelFormat::Grey16 : PixelFormat::Grey256;
        out.image = src.image.copy();
        out.image.setColorTable(table);
        detail::RowProgress(progress, 1).row(0);
        return out;
    }
    detail::RowProgress rows(progress, h);
    if (src.image.format() == QImage::Format_ARGB32) {
        QImage image(w, h, QImage::Format_ARGB32);
        if (image.isNull())
            return {};
        for (int y = 0; y < h; ++y) {
            const auto *s = reinterpret_cast<const std::uint32_t *>(src.image.constScanLine(y));
            auto *d = reinterpret_cast<std::uint32_t *>(image.scanLine(y));
            for (int x = 0; x < w; ++x) {
                const std::uint32_t l = std::uint32_t(Luma(s[x]));
                d[x] = (s[x] & 0xFF000000u) | (l << 16) | (l << 8) | l;
            }
            if (!rows.row(y))
                return {};
        }
        EditImage out;
        out.image = std::move(image);
        return out;
    }
    QImage image = NewIndexedImage(w, h, GreyRamp(256));
    if (image.isNull())
        return {};
    image.setDotsPerMeterX(src.image.dotsPerMeterX());
    image.setDotsPerMeterY(src.image.dotsPerMeterY());
    for (int y = 0; y < h; ++y) {
        const auto *s = reinterpret_cast<const std::uint32_t *>(src.image.constScanLine(y));
        std::uint8_t *d = image.scanLine(y);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = s[x];
            d[x] = std::uint8_t((((p >> 16) & 0xFF) * 77 + ((p >> 8) & 0xFF) * 150 + (p & 0xFF) * 29 + 128) >> 8);
        }
        if (!rows.row(y))
            return {};
    }
    EditImage out;
    out.format = PixelFormat::Grey256;
    out.image = std::move(image);
    return out;
}

} // namespace vistrola
