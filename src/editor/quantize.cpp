#include "editor/quantize.h"
#include "editor/editops_p.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace vistrola {

namespace {

constexpr int kBits = 5;
constexpr int kSide = 1 << kBits;         // bins per channel
constexpr int kBins = kSide * kSide * kSide;
constexpr int kShift = 8 - kBits;

inline int binOf(int r, int g, int b)
{
    return ((r >> kShift) << (2 * kBits)) | ((g >> kShift) << kBits) | (b >> kShift);
}

struct Bin {
    std::uint64_t count = 0;
    std::uint64_t r = 0, g = 0, b = 0;
    std::uint64_t sq = 0; // sum of r² + g² + b²
};

struct Box {
    int lo[3];
    int hi[3]; // inclusive
    std::uint64_t count = 0;
    double error = 0; // sum of squared distances to the box's mean
};

void measure(Box &box, const std::vector<Bin> &hist)
{
    std::uint64_t n = 0, r = 0, g = 0, b = 0, sq = 0;
    int lo[3] = {kSide, kSide, kSide}, hi[3] = {-1, -1, -1};
    for (int i = box.lo[0]; i <= box.hi[0]; ++i)
        for (int j = box.lo[1]; j <= box.hi[1]; ++j)
            for (int k = box.lo[2]; k <= box.hi[2]; ++k) {
                const Bin &bin = hist[std::size_t((i << (2 * kBits)) | (j << kBits) | k)];
                if (!bin.count)
                    continue;
                n += bin.count;
                r += bin.r;
                g += bin.g;
                b += bin.b;
                sq += bin.sq;
                const int c[3] = {i, j, k};
                for (int a = 0; a < 3; ++a) {
                    lo[a] = std::min(lo[a], c[a]);
                    hi[a] = std::max(hi[a], c[a]);
                }
            }
    box.count = n;
    if (n) {
        for (int a = 0; a < 3; ++a) {
            box.lo[a] = lo[a];
            box.hi[a] = hi[a];
        }
        const double mr = double(r), mg = double(g), mb = double(b);
        box.error = double(sq) - (mr * mr + mg * mg + mb * mb) / double(n);
    } else {
        box.error = 0;
    }
}

QRgb meanColour(const Box &box, const std::vector<Bin> &hist)
{
    std::uint64_t n = 0, r = 0, g = 0, b = 0;
    for (int i = box.lo[0]; i <= box.hi[0]; ++i)
        for (int j = box.lo[1]; j <= box.hi[1]; ++j)
            for (int k = box.lo[2]; k <= box.hi[2]; ++k) {
                const Bin &bin = hist[std::size_t((i << (2 * kBits)) | (j << kBits) | k)];
                n += bin.count;
                r += bin.r;
                g += bin.g;
                b += bin.b;
            }
    if (!n)
        return qRgb(0, 0, 0);
    return qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n));
}

// Splits `box` at the pixel median of its widest channel; false when it covers a single bin.
bool split(Box &box, Box &other, const std::vector<Bin> &hist)
{
    int axis = 0;
    for (int a = 1; a < 3; ++a) {
        if (box.hi[a] - box.lo[a] > box.hi[axis] - box.lo[axis])
            axis = a;
    }
    if (box.hi[axis] == box.lo[axis])
        return false;
    std::array<std::uint64_t, kSide> slice{};
    for (int i = box.lo[0]; i <= box.hi[0]; ++i)
        for (int j = box.lo[1]; j <= box.hi[1]; ++j)
            for (int k = box.lo[2]; k <= box.hi[2]; ++k) {
                const int c[3] = {i, j, k};
                slice[std::size_t(c[axis])] += hist[std::size_t((i << (2 * kBits)) | (j << kBits) | k)].count;
            }
    std::uint64_t seen = 0;
    int cut = box.lo[axis];
    for (int v = box.lo[axis]; v < box.hi[axis]; ++v) {
        seen += slice[std::size_t(v)];
        cut = v;
        if (seen * 2 >= box.count)
            break;
    }
    other = box;
    box.hi[axis] = cut;
    other.lo[axis] = cut + 1;
    measure(box, hist);
    measure(other, hist);
    return true;
}

// Nearest table colours, found exactly: the colour space is cut into 32 x 32 x 32 cells and each
// cell, when first met, gets the short list of table entries that can be nearest to any colour in
// it (those no farther from the cell than the farthest corner of the cell is from the entry that
// is nearest in that sense).
class NearestColour {
public:
    explicit NearestColour(const QList<QRgb> &table)
    {
        for (QRgb c : table)
            colours_.push_back({qRed(c), qGreen(c), qBlue(c)});
        start_.assign(kBins, -1);
    }

    int find(int r, int g, int b)
    {
        const int cell = binOf(r, g, b);
        if (start_[std::size_t(cell)] < 0)
            fill(cell);
        const int from = start_[std::size_t(cell)];
        const int n = count_[std::size_t(cell)];
        int best = candidates_[std::size_t(from)];
        if (n == 1)
            return best;
        int bestDist = std::numeric_limits<int>::max();
        for (int i = 0; i < n; ++i) {
            const int e = candidates_[std::size_t(from + i)];
            const Rgb &c = colours_[std::size_t(e)];
            const int dr = r - c.r, dg = g - c.g, db = b - c.b;
            const int d = dr * dr + dg * dg + db * db;
            if (d < bestDist) {
                bestDist = d;
                best = e;
            }
        }
        return best;
    }

private:
    struct Rgb {
        int r, g, b;
    };

    static int axisMin(int v, int lo, int hi) { return v < lo ? lo - v : v > hi ? v - hi : 0; }
    static int axisMax(int v, int lo, int hi) { return std::max(std::abs(v - lo), std::abs(v - hi)); }

    void fill(int cell)
    {
        if (count_.empty())
            count_.assign(kBins, 0);
        const int lo[3] = {(cell >> (2 * kBits)) << kShift, ((cell >> kBits) & (kSide - 1)) << kShift,
                           (cell & (kSide - 1)) << kShift};
        const int hi[3] = {lo[0] + (1 << kShift) - 1, lo[1] + (1 << kShift) - 1, lo[2] + (1 << kShift) - 1};
        int limit = std::numeric_limits<int>::max();
        minDist_.resize(colours_.size());
        for (std::size_t i = 0; i < colours_.size(); ++i) {
            const Rgb &c = colours_[i];
            const int n0 = axisMin(c.r, lo[0], hi[0]), n1 = axisMin(c.g, lo[1], hi[1]), n2 = axisMin(c.b, lo[2], hi[2]);
            const int f0 = axisMax(c.r, lo[0], hi[0]), f1 = axisMax(c.g, lo[1], hi[1]), f2 = axisMax(c.b, lo[2], hi[2]);
            minDist_[i] = n0 * n0 + n1 * n1 + n2 * n2;
            limit = std::min(limit, f0 * f0 + f1 * f1 + f2 * f2);
        }
        start_[std::size_t(cell)] = int(candidates_.size());
        int n = 0;
        for (std::size_t i = 0; i < colours_.size(); ++i) {
            if (minDist_[i] <= limit) {
                candidates_.push_back(int(i));
                ++n;
            }
        }
        count_[std::size_t(cell)] = n;
    }

    std::vector<Rgb> colours_;
    std::vector<int> start_;
    std::vector<int> count_;
    std::vector<int> candidates_;
    std::vector<int> minDist_;
};

// The table index whose grey is nearest to each luminance.
std::array<std::uint8_t, 256> greyLookup(const QList<QRgb> &table)
{
    std::array<std::uint8_t, 256> lut{};
    for (int v = 0; v < 256; ++v) {
        int best = 0, bestDist = 1 << 30;
        for (int i = 0; i < table.size(); ++i) {
            const int d = std::abs(Luma(table[i]) - v);
            if (d < bestDist) {
                bestDist = d;
                best = i;
            }
        }
        lut[std::size_t(v)] = std::uint8_t(best);
    }
    return lut;
}

QImage mapGrey(const QImage &picture, const QList<QRgb> &table, bool dither, ProgressSink *progress)
{
    const int w = picture.width(), h = picture.height();
    QImage out = NewIndexedImage(w, h, table);
    if (out.isNull())
        return out;
    const std::array<std::uint8_t, 256> lut = greyLookup(table);
    std::array<int, 256> level{};
    for (int i = 0; i < table.size(); ++i)
        level[std::size_t(i)] = Luma(table[i]);
    detail::RowProgress rows(progress, h);
    // Error rows in sixteenths, with one cell of margin on each side.
    std::vector<int> cur(std::size_t(w) + 2, 0), next(std::size_t(w) + 2, 0);
    for (int y = 0; y < h; ++y) {
        const auto *s = reinterpret_cast<const std::uint32_t *>(picture.constScanLine(y));
        std::uint8_t *d = out.scanLine(y);
        if (!dither) {
            for (int x = 0; x < w; ++x)
                d[x] = lut[std::size_t(Luma(s[x]))];
        } else {
            std::fill(next.begin(), next.end(), 0);
            for (int x = 0; x < w; ++x) {
                const int v = std::clamp(Luma(s[x]) + cur[std::size_t(x) + 1] / 16, 0, 255);
                const std::uint8_t idx = lut[std::size_t(v)];
                d[x] = idx;
                const int e = v - level[idx];
                cur[std::size_t(x) + 2] += e * 7;
                next[std::size_t(x)] += e * 3;
                next[std::size_t(x) + 1] += e * 5;
                next[std::size_t(x) + 2] += e;
            }
            std::swap(cur, next);
        }
        if (!rows.row(y))
            return QImage();
    }
    return out;
}

QImage mapColour(const QImage &picture, const QList<QRgb> &table, bool dither, ProgressSink *progress)
{
    const int w = picture.width(), h = picture.height();
    QImage out = NewIndexedImage(w, h, table);
    if (out.isNull())
        return out;
    NearestColour nearest(table);
    std::vector<int> tr(std::size_t(table.size())), tg(tr.size()), tb(tr.size());
    for (int i = 0; i < table.size(); ++i) {
        tr[std::size_t(i)] = qRed(table[i]);
        tg[std::size_t(i)] = qGreen(table[i]);
        tb[std::size_t(i)] = qBlue(table[i]);
    }
    detail::RowProgress rows(progress, h);
    std::vector<int> cur((std::size_t(w) + 2) * 3, 0), next(cur.size(), 0);
    for (int y = 0; y < h; ++y) {
        const auto *s = reinterpret_cast<const std::uint32_t *>(picture.constScanLine(y));
        std::uint8_t *d = out.scanLine(y);
        if (!dither) {
            std::uint32_t last = 0;
            std::uint8_t lastIndex = 0;
            bool have = false;
            for (int x = 0; x < w; ++x) {
                const std::uint32_t p = s[x] & 0x00FFFFFFu;
                if (!have || p != last) {
                    last = p;
                    have = true;
                    lastIndex = std::uint8_t(nearest.find(int(p >> 16), int((p >> 8) & 0xFF), int(p & 0xFF)));
                }
                d[x] = lastIndex;
            }
        } else {
            std::fill(next.begin(), next.end(), 0);
            for (int x = 0; x < w; ++x) {
                const std::uint32_t p = s[x];
                const std::size_t at = (std::size_t(x) + 1) * 3;
                const int r = std::clamp(int((p >> 16) & 0xFF) + cur[at] / 16, 0, 255);
                const int g = std::clamp(int((p >> 8) & 0xFF) + cur[at + 1] / 16, 0, 255);
                const int b = std::clamp(int(p & 0xFF) + cur[at + 2] / 16, 0, 255);
                const int idx = nearest.find(r, g, b);
                d[x] = std::uint8_t(idx);
                const int e[3] = {r - tr[std::size_t(idx)], g - tg[std::size_t(idx)], b - tb[std::size_t(idx)]};
                for (std::size_t k = 0; k < 3; ++k) {
                    cur[at + 3 + k] += e[k] * 7;
                    next[at - 3 + k] += e[k] * 3;
                    next[at + k] += e[k] * 5;
                    next[at + 3 + k] += e[k];
                }
            }
            std::swap(cur, next);
        }
        if (!rows.row(y))
            return QImage();
    }
    return out;
}

} // namespace

QList<QRgb> FixedPalette(PixelFormat format)
{
    switch (format) {
    case PixelFormat::BlackWhite: return GreyRamp(2);
    case PixelFormat::Grey16: return GreyRamp(16);
    case PixelFormat::Grey256: return GreyRamp(256);
    case PixelFormat::Colour16:
        return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
                qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
                qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
                qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    case PixelFormat::Colour256: {
        QList<QRgb> table;
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 7; ++g)
                for (int b = 0; b < 6; ++b)
                    table.append(qRgb(r * 255 / 5, g * 255 / 6, b * 255 / 5));
        for (int v : {64, 96, 160, 192})
            table.append(qRgb(v, v, v));
        return table;
    }
    case PixelFormat::TrueColour: break;
    }
    return {};
}

QList<QRgb> MedianCutPalette(const QImage &picture, int colours)
{
    colours = std::clamp(colours, 1, 256);
    if (picture.isNull())
        return {qRgb(0, 0, 0)};
    const QImage src = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                           ? picture
                           : picture.convertToFormat(QImage::Format_RGB32);
    // A picture with few colours keeps them.
    if (const EditImage exact = EditImage::fromPicture(src); exact.image.format() == QImage::Format_Indexed8) {
        const QList<QRgb> own = exact.format == PixelFormat::Colour16 || exact.format == PixelFormat::Colour256
                                    ? exact.image.colorTable()
                                    : QList<QRgb>();
        if (!own.isEmpty() && own.size() <= colours)
            return own;
        if (own.isEmpty()) {
            // A grey picture: its levels actually used.
            std::array<bool, 256> used{};
            for (int y = 0; y < src.height(); ++y) {
                const auto *s = reinterpret_cast<const std::uint32_t *>(src.constScanLine(y));
                for (int x = 0; x < src.width(); ++x)
                    used[s[x] & 0xFF] = true;
            }
            QList<QRgb> levels;
            for (int v = 0; v < 256; ++v) {
                if (used[std::size_t(v)])
                    levels.append(qRgb(v, v, v));
            }
            if (levels.size() <= colours)
                return levels;
        }
    }
    std::vector<Bin> hist(kBins);
    for (int y = 0; y < src.height(); ++y) {
        const auto *s = reinterpret_cast<const std::uint32_t *>(src.constScanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const int r = int((s[x] >> 16) & 0xFF), g = int((s[x] >> 8) & 0xFF), b = int(s[x] & 0xFF);
            Bin &bin = hist[std::size_t(binOf(r, g, b))];
            ++bin.count;
            bin.r += std::uint64_t(r);
            bin.g += std::uint64_t(g);
            bin.b += std::uint64_t(b);
            bin.sq += std::uint64_t(r * r + g * g + b * b);
        }
    }
    std::vector<Box> boxes;
    boxes.reserve(std::size_t(colours));
    Box all{{0, 0, 0}, {kSide - 1, kSide - 1, kSide - 1}};
    measure(all, hist);
    boxes.push_back(all);
    while (int(boxes.size()) < colours) {
        // The box with the largest error that can still be cut.
        int pick = -1;
        for (int i = 0; i < int(boxes.size()); ++i) {
            const Box &b = boxes[std::size_t(i)];
            const bool splittable = b.hi[0] > b.lo[0] || b.hi[1] > b.lo[1] || b.hi[2] > b.lo[2];
            if (splittable && b.count > 1 && (pick < 0 || b.error > boxes[std::size_t(pick)].error))
                pick = i;
        }
        if (pick < 0)
            break;
        Box other;
        if (!split(boxes[std::size_t(pick)], other, hist))
            break;
        if (other.count)
            boxes.push_back(other);
        if (!boxes[std::size_t(pick)].count) {
            boxes[std::size_t(pick)] = boxes.back();
            boxes.pop_back();
        }
    }
    QList<QRgb> table;
    for (const Box &b : boxes)
        table.append(meanColour(b, hist));
    std::sort(table.begin(), table.end());
    table.erase(std::unique(table.begin(), table.end()), table.end());
    return table;
}

QImage MapToPalette(const QImage &picture, const QList<QRgb> &table, bool dither, bool byLuma, ProgressSink *progress)
{
    if (picture.isNull() || table.isEmpty() || table.size() > 256)
        return QImage();
    const QImage src = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                           ? picture
                           : picture.convertToFormat(QImage::Format_RGB32);
    return byLuma ? mapGrey(src, table, dither, progress) : mapColour(src, table, dither, progress);
}

QImage OpaqueOverWhite(const QImage &picture)
{
    if (!picture.hasAlphaChannel())
        return picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    const QImage src = picture.convertToFormat(QImage::Format_ARGB32);
    QImage out(src.size(), QImage::Format_RGB32);
    if (out.isNull())
        return out;
    for (int y = 0; y < src.height(); ++y) {
        const auto *s = reinterpret_cast<const std::uint32_t *>(src.constScanLine(y));
        auto *d = reinterpret_cast<std::uint32_t *>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const std::uint32_t p = s[x];
            const std::uint32_t a = p >> 24;
            if (a == 255) {
                d[x] = p;
                continue;
            }
            const auto mix = [a](std::uint32_t c) { return (c * a + 255 * (255 - a) + 127) / 255; };
            d[x] = 0xFF000000u | (mix((p >> 16) & 0xFF) << 16) | (mix((p >> 8) & 0xFF) << 8) | mix(p & 0xFF);
        }
    }
    return out;
}

} // namespace vistrola
