// The photo editor's operations on a 12-megapixel photo (4000 x 3000, true colour, gradients and
// noise): the quick ones a user expects at once (quarter turns, flips, grey, negative, the undo
// copy) and the heavier ones (any angle, filters, resampling, colour reduction). The quality of
// the colour reduction is printed as the PSNR of the reduced picture against the photo.

#include "editor/editops.h"
#include "editor/quantize.h"

#include <QImage>
#include <QPainter>
#include <QRadialGradient>

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

using namespace vistrola;

namespace {

const EditImage &photo()
{
    static const EditImage image = [] {
        QImage img(4000, 3000, QImage::Format_RGB32);
        QPainter p(&img);
        QRadialGradient g(1500, 1200, 2500);
        g.setColorAt(0, QColor(250, 220, 160));
        g.setColorAt(0.5, QColor(60, 140, 90));
        g.setColorAt(1, QColor(20, 40, 120));
        p.fillRect(img.rect(), g);
        p.end();
        std::mt19937 rng(1);
        for (int y = 0; y < img.height(); ++y) {
            auto *row = reinterpret_cast<std::uint32_t *>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                const int n = int(rng() % 17) - 8;
                const auto ch = [n](std::uint32_t v) { return std::uint32_t(std::clamp(int(v) + n, 0, 255)); };
                const std::uint32_t c = row[x];
                row[x] = 0xFF000000u | (ch((c >> 16) & 0xFF) << 16) | (ch((c >> 8) & 0xFF) << 8) | ch(c & 0xFF);
            }
        }
        return EditImage{img, PixelFormat::TrueColour};
    }();
    return image;
}

template <EditImage (*Op)(const EditImage &, ProgressSink *)>
void run(benchmark::State &state)
{
    const EditImage &src = photo();
    for (auto _ : state) {
        EditImage out = Op(src, nullptr);
        benchmark::DoNotOptimize(out.image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(src.width()) * src.height());
}

void BM_UndoCopy(benchmark::State &state)
{
    const EditImage &src = photo();
    for (auto _ : state) {
        QImage copy = src.image.copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}

void BM_RotateAngle(benchmark::State &state)
{
    for (auto _ : state) {
        EditImage out = RotateAngle(photo(), 33);
        benchmark::DoNotOptimize(out.image.constBits());
    }
}

void BM_ResizeHalf(benchmark::State &state)
{
    ResizeParams p;
    p.width = 2000;
    p.height = 1500;
    p.interpolated = state.range(0) >= 0;
    p.filter = ResizeFilter(std::max<std::int64_t>(0, state.range(0)));
    for (auto _ : state) {
        EditImage out;
        Resize(photo(), p, out);
        benchmark::DoNotOptimize(out.image.constBits());
    }
}

double psnr(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *p = reinterpret_cast<const std::uint32_t *>(a.constScanLine(y));
        const auto *q = reinterpret_cast<const std::uint32_t *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            for (int s = 0; s < 24; s += 8) {
                const int d = int((p[x] >> s) & 0xFF) - int((q[x] >> s) & 0xFF);
                sum += d * d;
            }
    }
    const double mse = sum / (3.0 * a.width() * a.height());
    return 10 * std::log10(255.0 * 255.0 / std::max(mse, 1e-9));
}

// range(0): format (3 = 16 colours, 4 = 256 colours); range(1): quantize; range(2): dither.
void BM_ConvertFormat(benchmark::State &state)
{
    const FormatParams params{PixelFormat(state.range(0)), state.range(1) != 0, state.range(2) != 0};
    EditImage out;
    for (auto _ : state) {
        out = ConvertFormat(photo(), params);
        benchmark::DoNotOptimize(out.image.constBits());
    }
    state.counters["PSNR_dB"] = psnr(out.toTrueColour(), photo().image);
}

} // namespace

BENCHMARK(BM_UndoCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(run<Rotate90>)->Name("BM_Rotate90")->Unit(benchmark::kMillisecond);
BENCHMARK(run<Rotate180>)->Name("BM_Rotate180")->Unit(benchmark::kMillisecond);
BENCHMARK(run<Rotate270>)->Name("BM_Rotate270")->Unit(benchmark::kMillisecond);
BENCHMARK(run<FlipHorizontal>)->Name("BM_FlipHorizontal")->Unit(benchmark::kMillisecond);
BENCHMARK(run<FlipVertical>)->Name("BM_FlipVertical")->Unit(benchmark::kMillisecond);
BENCHMARK(run<ConvertToGrey>)->Name("BM_Grey")->Unit(benchmark::kMillisecond);
BENCHMARK(run<Negative>)->Name("BM_Negative")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RotateAngle)->Unit(benchmark::kMillisecond);
BENCHMARK(run<Sharpen>)->Name("BM_Sharpen")->Unit(benchmark::kMillisecond);
BENCHMARK(run<Smooth>)->Name("BM_Smooth")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResizeHalf)->Arg(-1)->Arg(int(ResizeFilter::Triangle))->Arg(int(ResizeFilter::Lanczos3))->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertFormat)
    ->Args({4, 0, 0})
    ->Args({4, 1, 0})
    ->Args({4, 1, 1})
    ->Args({3, 1, 1})
    ->Args({0, 0, 1})
    ->Unit(benchmark::kMillisecond);
