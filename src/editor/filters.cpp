// 3 x 3 neighbourhood filters: sharpen, smooth, edge detection and emboss.

#include "editor/editops.h"
#include "editor/editops_p.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace vistrola {

namespace {

struct Kernel {
    int k[9];       // row by row
    int divisor;
    int bias;
    bool magnitude; // take the absolute value before the bias
};

// Sharpening is an unsharp mask of strength 1 over the smoothing kernel: 2 v - smooth(v).
constexpr Kernel kSharpen{{-1, -2, -1, -2, 28, -2, -1, -2, -1}, 16, 0, false};
constexpr Kernel kSmooth{{1, 2, 1, 2, 4, 2, 1, 2, 1}, 16, 0, false};
constexpr Kernel kEdge{{-1, -1, -1, -1, 8, -1, -1, -1, -1}, 1, 0, true};
constexpr Kernel kEmboss{{-1, -1, 0, -1, 0, 1, 0, 1, 1}, 1, 128, false};

// One row's channels as ints, with the edge pixel repeated on both sides.
void unpack(const std::uint32_t *row, int w, std::vector<int> &out)
{
    out.resize(std::size_t(w + 2) * 3);
    for (int x = -1; x <= w; ++x) {
        const std::uint32_t p = row[std::clamp(x, 0, w - 1)];
        int *o = &out[std::size_t(x + 1) * 3];
        o[0] = int((p >> 16) & 0xFF);
        o[1] = int((p >> 8) & 0xFF);
        o[2] = int(p & 0xFF);
    }
}

EditImage convolve(const EditImage &src, const Kernel &kernel, ProgressSink *progress)
{
    if (src.isNull())
        return {};
    const bool indexed = src.image.format() == QImage::Format_Indexed8;
    const QImage in = src.toTrueColour();
    const int w = in.width(), h = in.height();
    QImage image(w, h, in.format());
    if (in.isNull() || image.isNull())
        return {};
    image.setDotsPerMeterX(in.dotsPerMeterX());
    image.setDotsPerMeterY(in.dotsPerMeterY());
    // Palette pictures spend the last part mapping back onto their colours.
    detail::RowProgress rows(progress, h, 0, indexed ? 60 : 100);
    std::vector<int> above, here, below;
    const auto line = [&](int y) { return reinterpret_cast<const std::uint32_t *>(in.constScanLine(std::clamp(y, 0, h - 1))); };
    unpack(line(-1), w, above);
    unpack(line(0), w, here);
    const int *k = kernel.k;
    for (int y = 0; y < h; ++y) {
        unpack(line(y + 1), w, below);
        const auto *s = line(y);
        auto *d = reinterpret_cast<std::uint32_t *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const std::size_t at = std::size_t(x) * 3; // left neighbour's channels
            std::uint32_t px = s[x] & 0xFF000000u;
            for (std::size_t c = 0; c < 3; ++c) {
                int sum = k[0] * above[at + c] + k[1] * above[at + 3 + c] + k[2] * above[at + 6 + c]
                          + k[3] * here[at + c] + k[4] * here[at + 3 + c] + k[5] * here[at + 6 + c]
                          + k[6] * below[at + c] + k[7] * below[at + 3 + c] + k[8] * below[at + 6 + c];
                if (kernel.magnitude)
                    sum = std::abs(sum);
                // Divide rounding half away from zero.
                int v = (sum >= 0 ? sum + kernel.divisor / 2 : sum - kernel.divisor / 2) / kernel.divisor + kernel.bias;
                v = std::clamp(v, 0, 255);
                px |= std::uint32_t(v) << (16 - 8 * c);
            }
            d[x] = px;
        }
        std::swap(above, here);
        std::swap(here, below);
        if (!rows.row(y))
            return {};
    }
    if (!indexed) {
        EditImage out;
        out.format = src.format;
        out.image = std::move(image);
        return out;
    }
    // The rest of the progress belongs to mapping back.
    detail::SubProgress tail(progress, 60, 100);
    return detail::MatchFormat(image, src, std::nullopt, tail.get());
}

} // namespace

EditImage Sharpen(const EditImage &src, ProgressSink *progress) { return convolve(src, kSharpen, progress); }
EditImage Smooth(const EditImage &src, ProgressSink *progress) { return convolve(src, kSmooth, progress); }
EditImage EdgeDetect(const EditImage &src, ProgressSink *progress) { return convolve(src, kEdge, progress); }
EditImage Emboss(const EditImage &src, ProgressSink *progress) { return convolve(src, kEmboss, progress); }

} // namespace vistrola
