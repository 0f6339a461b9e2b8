// Resizing: nearest pixel (the plain resize, on palette indices too) or separable resampling
// with one of the six interpolating filters, in 14-bit fixed point.

#include "editor/editops.h"
#include "editor/editops_p.h"
#include "imaging/imageio.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace vistrola {

namespace {

// The context of this file's texts in the translation catalogues.
struct EditOps {
    Q_DECLARE_TR_FUNCTIONS(EditOps)
};

double sinc(double x)
{
    if (std::abs(x) < 1e-9)
        return 1.0;
    x *= M_PI;
    return std::sin(x) / x;
}

// The filter's value at x and its support (half width).
double filterValue(ResizeFilter filter, double x)
{
    x = std::abs(x);
    switch (filter) {
    case ResizeFilter::Triangle: return x < 1 ? 1 - x : 0;
    case ResizeFilter::Hermite: return x < 1 ? (2 * x - 3) * x * x + 1 : 0;
    case ResizeFilter::Bell:
        if (x < 0.5)
            return 0.75 - x * x;
        return x < 1.5 ? 0.5 * (x - 1.5) * (x - 1.5) : 0;
    case ResizeFilter::BSpline:
        if (x < 1)
            return 0.5 * x * x * x - x * x + 2.0 / 3.0;
        return x < 2 ? (2 - x) * (2 - x) * (2 - x) / 6.0 : 0;
    case ResizeFilter::Lanczos3: return x < 3 ? sinc(x) * sinc(x / 3) : 0;
    case ResizeFilter::Mitchell: {
        constexpr double B = 1.0 / 3.0, C = 1.0 / 3.0;
        if (x < 1)
            return ((12 - 9 * B - 6 * C) * x * x * x + (-18 + 12 * B + 6 * C) * x * x + (6 - 2 * B)) / 6;
        if (x < 2)
            return ((-B - 6 * C) * x * x * x + (6 * B + 30 * C) * x * x + (-12 * B - 48 * C) * x + (8 * B + 24 * C)) / 6;
        return 0;
    }
    }
    return 0;
}

double filterSupport(ResizeFilter filter)
{
    switch (filter) {
    case ResizeFilter::Triangle:
    case ResizeFilter::Hermite: return 1;
    case ResizeFilter::Bell: return 1.5;
    case ResizeFilter::BSpline:
    case ResizeFilter::Mitchell: return 2;
    case ResizeFilter::Lanczos3: return 3;
    }
    return 1;
}

constexpr int kWeightBits = 14;

// For each target position, the source positions it draws on and their weights (summing to 1 << 14).
struct Taps {
    std::vector<int> first; // first tap of each target position in index/weight
    std::vector<int> count;
    std::vector<int> index;
    std::vector<int> weight;
};

Taps makeTaps(int source, int target, ResizeFilter filter)
{
    Taps t;
    const double scale = double(source) / target;
    const double stretch = std::max(scale, 1.0); // a downscale widens the filter
    const double support = filterSupport(filter) * stretch;
    std::vector<double> w;
    std::vector<int> idx;
    for (int i = 0; i < target; ++i) {
        const double centre = (i + 0.5) * scale - 0.5;
        const int lo = int(std::ceil(centre - support)), hi = int(std::floor(centre + support));
        w.clear();
        idx.clear();
        double total = 0;
        for (int j = lo; j <= hi; ++j) {
            const double v = filterValue(filter, (j - centre) / stretch);
            if (v == 0)
                continue;
            const int at = std::clamp(j, 0, source - 1);
            // Taps past an edge repeat the edge pixel: fold them onto it.
            if (!idx.empty() && idx.back() == at) {
                w.back() += v;
            } else {
                idx.push_back(at);
                w.push_back(v);
            }
            total += v;
        }
        if (idx.empty() || std::abs(total) < 1e-12) {
            idx.assign(1, std::clamp(int(std::lround(centre)), 0, source - 1));
            w.assign(1, 1.0);
            total = 1;
        }
        t.first.push_back(int(t.index.size()));
        t.count.push_back(int(idx.size()));
        int sum = 0, biggest = 0;
        for (std::size_t k = 0; k < idx.size(); ++k) {
            const int q = int(std::lround(w[k] / total * (1 << kWeightBits)));
            t.index.push_back(idx[k]);
            t.weight.push_back(q);
            sum += q;
            if (std::abs(q) > std::abs(t.weight[std::size_t(t.first.back()) + std::size_t(biggest)]))
                biggest = int(k);
        }
        // Rounding leftovers go to the largest weight, so flat areas stay exactly flat.
        t.weight[std::size_t(t.first.back()) + std::size_t(biggest)] += (1 << kWeightBits) - sum;
    }
    return t;
}

inline std::uint32_t clampByte(int v)
{
    v = (v + (1 << (kWeightBits - 1))) >> kWeightBits;
    return std::uint32_t(v < 0 ? 0 : v > 255 ? 255 : v);
}

// Resamples the rows of `src` (32-bit pixels) to `width` columns.
bool horizontal(const QImage &src, QImage &dst, const Taps &taps, detail::RowProgress &rows, int y0)
{
    for (int y = 0; y < src.height(); ++y) {
        const auto *s = reinterpret_cast<const std::uint32_t *>(src.constScanLine(y));
        auto *d = reinterpret_cast<std::uint32_t *>(dst.scanLine(y));
        for (int x = 0; x < dst.width(); ++x) {
            int a = 0, r = 0, g = 0, b = 0;
            const int first = taps.first[std::size_t(x)], n = taps.count[std::size_t(x)];
            for (int k = 0; k < n; ++k) {
                const std::uint32_t p = s[taps.index[std::size_t(first + k)]];
                const int wgt = taps.weight[std::size_t(first + k)];
                a += int(p >> 24) * wgt;
                r += int((p >> 16) & 0xFF) * wgt;
                g += int((p >> 8) & 0xFF) * wgt;
                b += int(p & 0xFF) * wgt;
            }
            d[x] = (clampByte(a) << 24) | (clampByte(r) << 16) | (clampByte(g) << 8) | clampByte(b);
        }
        if (!rows.row(y0 + y))
            return false;
    }
    return true;
}

// Resamples the columns of `src` to dst.height() rows, a target row at a time.
bool vertical(const QImage &src, QImage &dst, const Taps &taps, detail::RowProgress &rows, int y0)
{
    const int w = dst.width();
    std::vector<int> acc(std::size_t(w) * 4);
    for (int y = 0; y < dst.height(); ++y) {
        std::fill(acc.begin(), acc.end(), 0);
        const int first = taps.first[std::size_t(y)], n = taps.count[std::size_t(y)];
        for (int k = 0; k < n; ++k) {
            const auto *s = reinterpret_cast<const std::uint32_t *>(src.constScanLine(taps.index[std::size_t(first + k)]));
            const int wgt = taps.weight[std::size_t(first + k)];
            int *o = acc.data();
            for (int x = 0; x < w; ++x, o += 4) {
                const std::uint32_t p = s[x];
                o[0] += int(p >> 24) * wgt;
                o[1] += int((p >> 16) & 0xFF) * wgt;
                o[2] += int((p >> 8) & 0xFF) * wgt;
                o[3] += int(p & 0xFF) * wgt;
            }
        }
        auto *d = reinterpret_cast<std::uint32_t *>(dst.scanLine(y));
        const int *o = acc.data();
        for (int x = 0; x < w; ++x, o += 4)
            d[x] = (clampByte(o[0]) << 24) | (clampByte(o[1]) << 16) | (clampByte(o[2]) << 8) | clampByte(o[3]);
        if (!rows.row(y0 + y))
            return false;
    }
    return true;
}

QImage nearestIndexed(const QImage &src, int width, int height)
{
    QImage out = NewIndexedImage(width, height, src.colorTable());
    if (out.isNull())
        return out;
    std::vector<int> xs(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x)
        xs[std::size_t(x)] = int(std::int64_t(2 * x + 1) * src.width() / (std::int64_t(2) * width));
    for (int y = 0; y < height; ++y) {
        const std::uint8_t *s = src.constScanLine(int(std::int64_t(2 * y + 1) * src.height() / (std::int64_t(2) * height)));
        std::uint8_t *d = out.scanLine(y);
        for (int x = 0; x < width; ++x)
            d[x] = s[xs[std::size_t(x)]];
    }
    return out;
}

} // namespace

QString ResizeFilterKey(ResizeFilter filter)
{
    static const char *const keys[kResizeFilterCount] = {"triangle", "hermite", "bell", "bspline", "lanczos3", "mitchell"};
    return QString::fromLatin1(keys[int(filter)]);
}

OpResult Resize(const EditImage &src, const ResizeParams &params, EditImage &out, ProgressSink *progress)
{
    const int w = params.width, h = params.height;
    if (w < 1 || h < 1 || w > kMaxResizeSide || h > kMaxResizeSide || std::int64_t(w) * h > kMaxImagePixels)
        return OpResult::failed(EditOps::tr("The new size must be from 1 to %1 pixels a side and at most %2 megapixels (asked: %3 × %4).")
                                    .arg(kMaxResizeSide)
                                    .arg(kMaxImagePixels / (1024 * 1024))
                                    .arg(w)
                                    .arg(h));
    if (src.isNull())
        return OpResult::failed(EditOps::tr("There is no picture to resize."));
    const QString noMemory = EditOps::tr("Not enough memory for a picture of %1 × %2 pixels.").arg(w).arg(h);
    if (!params.interpolated) {
        EditImage result;
        result.format = src.format;
        result.image = src.image.format() == QImage::Format_Indexed8 ? nearestIndexed(src.image, w, h)
                                                                     : ResizeNearest(src.image, w, h);
        if (result.image.isNull())
            return OpResult::failed(noMemory);
        result.image.setDotsPerMeterX(src.image.dotsPerMeterX());
        result.image.setDotsPerMeterY(src.image.dotsPerMeterY());
        detail::RowProgress(progress, 1).row(0);
        out = std::move(result);
        return OpResult::done();
    }
    const QImage colour = src.toTrueColour();
    const bool alpha = colour.format() == QImage::Format_ARGB32;
    // Transparent pixels must not bleed their hidden colour into the edges: resample premultiplied.
    const QImage in = alpha ? colour.convertToFormat(QImage::Format_ARGB32_Premultiplied) : colour;
    QImage across(w, in.height(), in.format());
    QImage result(w, h, in.format());
    if (in.isNull() || across.isNull() || result.isNull())
        return OpResult::failed(noMemory);
    const Taps tx = makeTaps(in.width(), w, params.filter);
    const Taps ty = makeTaps(in.height(), h, params.filter);
    const bool palette = params.destFormat.value_or(src.format) != PixelFormat::TrueColour;
    detail::RowProgress rows(progress, in.height() + h, 0, palette ? 70 : 100);
    if (!horizontal(in, across, tx, rows, 0) || !vertical(across, result, ty, rows, in.height()))
        return OpResult::cancelled();
    if (alpha)
        result = result.convertToFormat(QImage::Format_ARGB32);
    else
        result.reinterpretAsFormat(QImage::Format_RGB32);
    result.setDotsPerMeterX(colour.dotsPerMeterX());
    result.setDotsPerMeterY(colour.dotsPerMeterY());
    detail::SubProgress tail(progress, 70, 100);
    EditImage matched = detail::MatchFormat(result, src, params.destFormat, tail.get());
    if (matched.isNull())
        return progress && progress->isCancelled() ? OpResult::cancelled() : OpResult::failed(noMemory);
    out = std::move(matched);
    return OpResult::done();
}

} // namespace vistrola
