// Composition rate of the transition engine. The frames/s counter ("items_per_second") of the
// RenderFrames rows is delivered frames per second of a whole offline run (Step 1: 100 frames
// plus the closing pass, set-up included). The other rows time the single passes a frame is made
// of, and a plain memcpy of the frame as the floor to compare with.
//
//   build/bin/bench_fx --benchmark_filter=RenderFrames

#include "fx/fx_ani.h"
#include "fx/fx_bitmap.h"
#include "fx/fx_effect.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

using namespace vistrola;

namespace {

// A photo-like picture: smooth gradients plus noise, opaque.
TkfxBitmap picture(int w, int h, std::uint32_t seed)
{
    TkfxBitmap b(w, h);
    std::mt19937 rng(seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t r = (x * 255 / w + rng() % 16) & 0xFF, g = (y * 255 / h + rng() % 16) & 0xFF,
                                bl = ((x + y) * 127 / (w + h) + seed * 40) & 0xFF;
            *b.PixelAt(x, y) = 0xFF000000u | (r << 16) | (g << 8) | bl;
        }
    return b;
}

void sizeArgs(benchmark::internal::Benchmark *b)
{
    b->Args({352, 288})->Args({704, 576})->Unit(benchmark::kMicrosecond);
}

void renderFrames(benchmark::State &state, int effect)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    TkfxBitmap from = picture(w, h, 1), to = picture(w, h, 2);
    TkfxAnimation ani;
    ani.SetEffect(EffectName(effect));
    ani.SetStep(1);
    ani.SetStartFrame(&from);
    ani.SetEndFrame(&to);
    std::int64_t frames = 0;
    ani.OnAfterNewFrame = [&](TkfxBitmap &frame, bool &) {
        benchmark::DoNotOptimize(frame.Bits());
        ++frames;
    };
    ani.RenderFrames(); // warm the dissolve order cache outside the timed loop
    frames = 0;
    for (auto _ : state)
        ani.RenderFrames();
    state.SetItemsProcessed(frames);
    state.counters["frames/s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}

void BM_RenderFrames_21_Dissolve(benchmark::State &state)
{
    renderFrames(state, 21);
}
void BM_RenderFrames_32_Pixels(benchmark::State &state)
{
    renderFrames(state, 32);
}
void BM_RenderFrames_54_Irregular(benchmark::State &state)
{
    renderFrames(state, 54);
}
void BM_RenderFrames_01_SmoothDiagonal(benchmark::State &state)
{
    renderFrames(state, 1);
}
BENCHMARK(BM_RenderFrames_21_Dissolve)->Apply(sizeArgs);
BENCHMARK(BM_RenderFrames_32_Pixels)->Apply(sizeArgs);
BENCHMARK(BM_RenderFrames_54_Irregular)->Apply(sizeArgs);
BENCHMARK(BM_RenderFrames_01_SmoothDiagonal)->Apply(sizeArgs);

void BM_MemcpyFrame(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    TkfxBitmap from = picture(w, h, 1), work(w, h);
    for (auto _ : state) {
        std::memcpy(work.Bits(), from.Bits(), std::size_t(from.PixelCount()) * 4);
        benchmark::ClobberMemory();
    }
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MemcpyFrame)->Apply(sizeArgs);

// The fused pass alone (mask to alpha, key colour, blend, into the work picture).
void BM_ComposeTiledFrame(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    TkfxBitmap from = picture(w, h, 1), to = picture(w, h, 2), work(w, h);
    const TkfxMaskGeometry g = MaskGeometryFor(w, h, 1);
    std::vector<std::uint8_t> mask(std::size_t(g.MaskWidth * g.MaskHeight));
    EffectProc(54)(mask.data(), g.MaskWidth, g.MaskHeight, 50);
    for (auto _ : state) {
        ComposeTiledFrame(from, to, work, mask.data(), g.MaskWidth, g.MaskHeight);
        benchmark::ClobberMemory();
    }
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ComposeTiledFrame)->Apply(sizeArgs);

// The separate operations, as the step-by-step path runs them.
void BM_StepByStepFrame(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    TkfxBitmap from = picture(w, h, 1), to = picture(w, h, 2), work(w, h);
    const TkfxMaskGeometry g = MaskGeometryFor(w, h, 1);
    std::vector<std::uint8_t> mask(std::size_t(g.MaskWidth * g.MaskHeight));
    EffectProc(54)(mask.data(), g.MaskWidth, g.MaskHeight, 50);
    for (auto _ : state) {
        from.CopyOnto(work, 0, 0);
        StretchMaskToAlpha(to, mask.data(), g.MaskWidth, g.MaskHeight, QRect(0, 0, g.TileWidth, g.TileHeight));
        ClearKeyAlpha(to);
        BlendBitmapOver(to, work);
        benchmark::ClobberMemory();
    }
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StepByStepFrame)->Apply(sizeArgs);

void BM_BlendBitmapOver(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    TkfxBitmap to = picture(w, h, 2), work = picture(w, h, 1);
    to.SetAlpha(100);
    for (auto _ : state) {
        BlendBitmapOver(to, work);
        benchmark::ClobberMemory();
    }
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BlendBitmapOver)->Apply(sizeArgs);

void BM_StretchMaskToAlpha_Half(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    TkfxBitmap to = picture(w, h, 2);
    const int mw = w / 2 + 1, mh = h / 2 + 1; // a real stretch: every mask point covers ~2 x 2 pixels
    std::vector<std::uint8_t> mask(std::size_t(mw * mh), 77);
    for (auto _ : state) {
        StretchMaskToAlpha(to, mask.data(), mw, mh, QRect(0, 0, w, h));
        benchmark::ClobberMemory();
    }
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StretchMaskToAlpha_Half)->Apply(sizeArgs);

void BM_ClearKeyAlpha(benchmark::State &state)
{
    const int w = int(state.range(0)), h = int(state.range(1));
    TkfxBitmap to = picture(w, h, 2);
    for (auto _ : state) {
        ClearKeyAlpha(to);
        benchmark::ClobberMemory();
    }
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ClearKeyAlpha)->Apply(sizeArgs);

} // namespace
