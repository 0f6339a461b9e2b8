// Quarter turns, flips, crop, turning by any angle and pasting into a rectangle.

#include "editor/editops.h"
#include "editor/editops_p.h"
#include "editor/quantize.h"
#include "imaging/imageio.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace vistrola {

namespace {

// The context of this file's texts in the translation catalogues.
struct EditOps {
    Q_DECLARE_TR_FUNCTIONS(EditOps)
};

// An empty picture of the source's kind (format, colour table, resolution) and a new size.
QImage blankLike(const QImage &src, int width, int height)
{
    QImage out(width, height, src.format());
    if (out.isNull())
        return out;
    if (src.format() == QImage::Format_Indexed8)
        out.setColorTable(src.colorTable());
    out.setDotsPerMeterX(src.dotsPerMeterX());
    out.setDotsPerMeterY(src.dotsPerMeterY());
    return out;
}

EditImage withImage(const EditImage &src, QImage image)
{
    EditImage out;
    out.format = src.format;
    out.image = std::move(image);
    return out;
}

// Quarter turn clockwise of a w x h picture of T pixels, in tiles so that both the reads and the
// writes stay within a few cache lines.
template <typename T>
bool turnQuarter(const QImage &src, QImage &dst, bool clockwise, detail::RowProgress &rows)
{
    constexpr int kTile = 64;
    const int w = src.width(), h = src.height();
    const qsizetype sStride = src.bytesPerLine(), dStride = dst.bytesPerLine();
    const std::uint8_t *sBase = src.constBits();
    std::uint8_t *dBase = dst.bits();
    for (int ty = 0; ty < h; ty += kTile) {
        const int yEnd = std::min(h, ty + kTile);
        for (int tx = 0; tx < w; tx += kTile) {
            const int xEnd = std::min(w, tx + kTile);
            for (int y = ty; y < yEnd; ++y) {
                const T *s = reinterpret_cast<const T *>(sBase + y * sStride);
                if (clockwise) {
                    // (x, y) goes to (h - 1 - y, x).
                    std::uint8_t *col = dBase + (h - 1 - y) * qsizetype(sizeof(T));
                    for (int x = tx; x < xEnd; ++x)
                        *reinterpret_cast<T *>(col + x * dStride) = s[x];
                } else {
                    // (x, y) goes to (y, w - 1 - x).
                    std::uint8_t *col = dBase + y * qsizetype(sizeof(T));
                    for (int x = tx; x < xEnd; ++x)
                        *reinterpret_cast<T *>(col + (w - 1 - x) * dStride) = s[x];
                }
            }
        }
        if (!rows.row(yEnd - 1))
            return false;
    }
    return true;
}

template <typename T>
bool reverseRows(const QImage &src, QImage &dst, bool mirror, bool upsideDown, detail::RowProgress &rows)
{
    const int w = src.width(), h = src.height();
    for (int y = 0; y < h; ++y) {
        const T *s = reinterpret_cast<const T *>(src.constScanLine(y));
        T *d = reinterpret_cast<T *>(dst.scanLine(upsideDown ? h - 1 - y : y));
        if (mirror)
            std::reverse_copy(s, s + w, d);
        else
            std::memcpy(d, s, std::size_t(w) * sizeof(T));
        if (!rows.row(y))
            return false;
    }
    return true;
}

EditImage quarter(const EditImage &src, int turns, ProgressSink *progress)
{
    if (src.isNull())
        return {};
    const QImage &in = src.image;
    const bool eight = in.format() == QImage::Format_Indexed8;
    detail::RowProgress rows(progress, in.height());
    if (turns == 2) {
        QImage out = blankLike(in, in.width(), in.height());
        if (out.isNull())
            return {};
        const bool ok = eight ? reverseRows<std::uint8_t>(in, out, true, true, rows)
                              : reverseRows<std::uint32_t>(in, out, true, true, rows);
        return ok ? withImage(src, std::move(out)) : EditImage{};
    }
    QImage out = blankLike(in, in.height(), in.width());
    if (out.isNull())
        return {};
    out.setDotsPerMeterX(in.dotsPerMeterY());
    out.setDotsPerMeterY(in.dotsPerMeterX());
    const bool ok = eight ? turnQuarter<std::uint8_t>(in, out, turns == 1, rows)
                          : turnQuarter<std::uint32_t>(in, out, turns == 1, rows);
    return ok ? withImage(src, std::move(out)) : EditImage{};
}

// The table index of black, or of the darkest entry when there is no black.
int blackIndex(const QImage &image)
{
    const QList<QRgb> table = image.colorTable();
    int best = 0, bestLuma = 256;
    for (int i = 0; i < table.size(); ++i) {
        if ((table[i] & 0x00FFFFFFu) == 0)
            return i;
        if (Luma(table[i]) < bestLuma) {
            bestLuma = Luma(table[i]);
            best = i;
        }
    }
    return best;
}

// A mirror image, left to right and/or top to bottom.
EditImage flip(const EditImage &src, bool horizontal, bool vertical, ProgressSink *progress)
{
    if (src.isNull())
        return {};
    QImage out = blankLike(src.image, src.width(), src.height());
    if (out.isNull())
        return {};
    detail::RowProgress rows(progress, src.height());
    const bool ok = src.image.format() == QImage::Format_Indexed8
                        ? reverseRows<std::uint8_t>(src.image, out, horizontal, vertical, rows)
                        : reverseRows<std::uint32_t>(src.image, out, horizontal, vertical, rows);
    return ok ? withImage(src, std::move(out)) : EditImage{};
}

} // namespace

EditImage Rotate90(const EditImage &src, ProgressSink *progress) { return quarter(src, 1, progress); }
EditImage Rotate180(const EditImage &src, ProgressSink *progress) { return quarter(src, 2, progress); }
EditImage Rotate270(const EditImage &src, ProgressSink *progress) { return quarter(src, 3, progress); }

EditImage FlipHorizontal(const EditImage &src, ProgressSink *progress) { return flip(src, true, false, progress); }
EditImage FlipVertical(const EditImage &src, ProgressSink *progress) { return flip(src, false, true, progress); }

OpResult Crop(const EditImage &src, int left, int top, int right, int bottom, EditImage &out, ProgressSink *progress)
{
    const QRect wanted = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
    const QRect area = wanted.intersected(src.image.rect());
    if (src.isNull() || right <= left || bottom <= top || area.isEmpty())
        return OpResult::failed(EditOps::tr("The crop rectangle (%1, %2) - (%3, %4) holds nothing of the %5 × %6 picture.")
                                    .arg(left)
                                    .arg(top)
                                    .arg(right)
                                    .arg(bottom)
                                    .arg(src.width())
                                    .arg(src.height()));
    QImage image = blankLike(src.image, area.width(), area.height());
    if (image.isNull())
        return OpResult::failed(EditOps::tr("Not enough memory for the picture."));
    detail::RowProgress rows(progress, area.height());
    const int bytes = src.image.depth() / 8;
    for (int y = 0; y < area.height(); ++y) {
        std::memcpy(image.scanLine(y), src.image.constScanLine(area.top() + y) + qsizetype(area.left()) * bytes,
                    std::size_t(area.width()) * std::size_t(bytes));
        if (!rows.row(y))
            return OpResult::cancelled();
    }
    out = withImage(src, std::move(image));
    return OpResult::done();
}

QSize RotatedSize(QSize size, double degrees)
{
    const double rad = std::fmod(degrees, 360.0) * M_PI / 180.0;
    const double c = std::cos(rad), s = std::sin(rad);
    const double w = size.width(), h = size.height();
    // The turned picture's bounding box, rounded to whole pixels (capped far above any limit, so
    // the numbers stay ints).
    const double ow = std::min(std::ceil(std::abs(w * c) + std::abs(h * s) - 1e-6), 1e9);
    const double oh = std::min(std::ceil(std::abs(w * s) + std::abs(h * c) - 1e-6), 1e9);
    return QSize(std::max(1, int(ow)), std::max(1, int(oh)));
}

EditImage RotateAngle(const EditImage &src, double degrees, ProgressSink *progress)
{
    if (src.isNull() || !std::isfinite(degrees))
        return {};
    double turn = std::fmod(degrees, 360.0);
    if (turn < 0)
        turn += 360.0;
    for (int q = 0; q < 4; ++q) {
        if (std::abs(turn - 90.0 * q) < 1e-9 || (q == 0 && std::abs(turn - 360.0) < 1e-9)) {
            if (q == 0) {
                detail::RowProgress rows(progress, 1);
                rows.row(0);
                return src;
            }
            return quarter(src, q, progress);
        }
    }
    const double rad = turn * M_PI / 180.0;
    const double c = std::cos(rad), s = std::sin(rad);
    const int w = src.width(), h = src.height();
    const QSize turned = RotatedSize(src.image.size(), degrees);
    const int ow = turned.width(), oh = turned.height();
    // The same limits as a resize: a turn must not make a picture no resize could.
    if (ow > kMaxResizeSide || oh > kMaxResizeSide || std::int64_t(ow) * oh > kMaxImagePixels)
        return {};
    const bool eight = src.image.format() == QImage::Format_Indexed8;
    QImage out = blankLike(src.image, ow, oh);
    if (out.isNull())
        return {};
    // Clockwise on screen (y down): a target point p maps back to R(-angle) (p - centre') + centre.
    // Fixed point 16.16 along each target row.
    constexpr int kOne = 1 << 16;
    const double cx = w / 2.0, cy = h / 2.0, ocx = ow / 2.0, ocy = oh / 2.0;
    const auto fixed = [](double v) { return std::int64_t(std::llround(v * kOne)); };
    const std::int64_t dxdx = fixed(c), dydx = fixed(-s);
    detail::RowProgress rows(progress, oh);
    if (eight) {
        const std::uint8_t background = std::uint8_t(blackIndex(out));
        for (int y = 0; y < oh; ++y) {
            const double py = y + 0.5 - ocy, px = 0.5 - ocx;
            // Source coordinates of the target pixel centre, minus the half pixel of nearest sampling.
            std::int64_t sx = fixed(px * c + py * s + cx);
            std::int64_t sy = fixed(-px * s + py * c + cy);
            std::uint8_t *d = out.scanLine(y);
            for (int x = 0; x < ow; ++x, sx += dxdx, sy += dydx) {
                const std::int64_t ix = sx >> 16, iy = sy >> 16;
                d[x] = (sx >= 0 && sy >= 0 && ix < w && iy < h) ? src.image.constScanLine(int(iy))[ix] : background;
            }
            if (!rows.row(y))
                return {};
        }
        return withImage(src, std::move(out));
    }
    const bool alpha = src.image.format() == QImage::Format_ARGB32;
    const std::uint8_t *base = src.image.constBits();
    const qsizetype stride = src.image.bytesPerLine();
    const auto at = [&](std::int64_t x, std::int64_t y) -> std::uint32_t {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return 0xFF000000u;
        return reinterpret_cast<const std::uint32_t *>(base + y * stride)[x];
    };
    for (int y = 0; y < oh; ++y) {
        const double py = y + 0.5 - ocy, px = 0.5 - ocx;
        // Bilinear: source position of the pixel centre, relative to source pixel centres.
        std::int64_t sx = fixed(px * c + py * s + cx - 0.5);
        std::int64_t sy = fixed(-px * s + py * c + cy - 0.5);
        auto *d = reinterpret_cast<std::uint32_t *>(out.scanLine(y));
        for (int x = 0; x < ow; ++x, sx += dxdx, sy += dydx) {
            const std::int64_t ix = sx >> 16, iy = sy >> 16;
            if (ix < -1 || iy < -1 || ix >= w || iy >= h) {
                d[x] = 0xFF000000u;
                continue;
            }
            const std::uint32_t fx = std::uint32_t(sx & 0xFFFF) >> 8, fy = std::uint32_t(sy & 0xFFFF) >> 8; // 0..255
            std::uint32_t p00, p10, p01, p11;
            if (ix >= 0 && iy >= 0 && ix + 1 < w && iy + 1 < h) {
                const auto *r0 = reinterpret_cast<const std::uint32_t *>(base + iy * stride) + ix;
                const auto *r1 = reinterpret_cast<const std::uint32_t *>(base + (iy + 1) * stride) + ix;
                p00 = r0[0];
                p10 = r0[1];
                p01 = r1[0];
                p11 = r1[1];
            } else {
                p00 = at(ix, iy);
                p10 = at(ix + 1, iy);
                p01 = at(ix, iy + 1);
                p11 = at(ix + 1, iy + 1);
            }
            // Two channels at a time (0x00FF00FF lanes), weights out of 256.
            const auto lerp = [](std::uint32_t a, std::uint32_t b, std::uint32_t f) {
                const std::uint32_t rb = ((a & 0x00FF00FFu) * (256 - f) + (b & 0x00FF00FFu) * f) >> 8;
                const std::uint32_t ag = (((a >> 8) & 0x00FF00FFu) * (256 - f) + ((b >> 8) & 0x00FF00FFu) * f) >> 8;
                return (rb & 0x00FF00FFu) | ((ag & 0x00FF00FFu) << 8);
            };
            d[x] = lerp(lerp(p00, p10, fx), lerp(p01, p11, fx), fy);
            if (!alpha)
                d[x] |= 0xFF000000u;
        }
        if (!rows.row(y))
            return {};
    }
    return withImage(src, std::move(out));
}

EditImage PasteInto(const EditImage &src, const QImage &paste, const QRect &rect, ProgressSink *progress)
{
    const QRect area = rect.normalized().intersected(src.image.rect());
    if (src.isNull() || paste.isNull() || area.isEmpty())
        return {};
    const QRect target = rect.normalized();
    QImage stretched = paste.convertToFormat(QImage::Format_ARGB32)
                           .scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage canvas = src.toTrueColour().convertToFormat(QImage::Format_ARGB32);
    if (stretched.isNull() || canvas.isNull())
        return {};
    {
        QPainter painter(&canvas);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawImage(target.topLeft(), stretched);
    }
    if (src.format == PixelFormat::TrueColour) {
        EditImage out;
        out.image = canvas.convertToFormat(src.image.format());
        detail::RowProgress(progress, 1).row(0);
        return out;
    }
    return detail::MatchFormat(canvas.convertToFormat(QImage::Format_RGB32), src, std::nullopt, progress);
}

} // namespace vistrola
