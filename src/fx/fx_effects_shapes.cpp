// Effects 32..54: random pixel dissolves, circles, diamonds, the rotating sweep, the flowing
// curtain and the irregular gradient.

#include "fx/fx_catalogue.h"
#include "fx/fx_pixels.h"
#include "fx/fx_random.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace vistrola::fxcat {

namespace {

using Mask = std::uint8_t *;

// ---- random dissolves ----------------------------------------------------------------------
//
// The dissolves reseed the generator with N = W * H at every call and then, for each of `count`
// points, draw positions below N until they hit a free one. From a zeroed mask the free-point
// test only depends on which points were hit before, so every call walks the same sequence of
// first hits: the k-th point found is always the same, and a call that finds `count` points
// leaves the generator where the sequence stands after its count-th hit. The sequence is worked
// out once per mask size and kept: rank[k] is the place at which position k is first hit, and
// seedAfter[j] the generator state right after the (j + 1)-th hit. A frame then marks every
// position whose rank is below its count, in one pass, and publishes the matching state.
struct DissolveOrder {
    std::uint32_t n = 0;
    std::vector<std::uint32_t> rank;
    std::vector<std::uint32_t> seedAfter;

    void build(std::uint32_t size)
    {
        n = size;
        rank.assign(size, 0);
        seedAfter.assign(size, 0);
        std::vector<std::uint8_t> taken(size, 0);
        TkfxRandom rnd{size};
        for (std::uint32_t j = 0; j < size; ++j) {
            std::uint32_t k;
            do
                k = rnd.Next(size);
            while (taken[k]);
            taken[k] = 1;
            rank[k] = j;
            seedAfter[j] = rnd.seed;
        }
    }
};

// One per thread: the engine renders one transition at a time per thread, and a thread that never
// renders a dissolve never pays for it.
const DissolveOrder &dissolveOrder(std::uint32_t n)
{
    thread_local DissolveOrder order;
    if (order.n != n)
        order.build(n);
    return order;
}

// Marks with `level` every position among the first `count` hits and leaves the process-wide
// generator where `count` hits leave it (N itself when count is 0).
void markFirstHits(Mask target, std::uint32_t n, std::uint32_t count, std::uint8_t level)
{
    if (count == 0) {
        FxSetRandSeed(n);
        return;
    }
    const DissolveOrder &order = dissolveOrder(n);
    fxpix::SelectByRankRow(target, order.rank.data(), n, count, level);
    FxSetRandSeed(order.seedAfter[count - 1]);
}

// Round(p * N / 100): the product is exact, the division rounds halves to even.
std::uint32_t dissolveCount(std::uint32_t n, int p)
{
    return std::uint32_t(Round((long double)(std::uint64_t(p) * n) / 100));
}

// ---- circles -------------------------------------------------------------------------------

int diagonalRounded(int w, int h)
{
    return RoundI(Diagonal(w, h));
}

void CircleOut(Mask m, int w, int h, int p, std::uint8_t level)
{
    const int d = MulDivI(diagonalRounded(w, h), p, 100);
    for (int i = 0; i <= d / 2; ++i)
        MaskCircle(m, w, h, w / 2, h / 2, i, level);
}

void CircleIn(Mask m, int w, int h, int p, std::uint8_t level)
{
    const int diag = diagonalRounded(w, h);
    const int d = MulDivI(diag, p, 100), e = diag / 2;
    for (int k = d / 2; k >= 0; --k)
        MaskCircle(m, w, h, w / 2, h / 2, e - k, level);
}

void CornerCircle(Mask m, int w, int h, int p, std::uint8_t level)
{
    const int d = MulDivI(diagonalRounded(w, h), p, 100);
    for (int i = 0; i <= d; ++i)
        MaskCircle(m, w, h, 0, h - 1, i, level);
}

// ---- diamonds ------------------------------------------------------------------------------

void DiamondOutline(Mask m, int w, int h, int gx, int gy, std::uint8_t level)
{
    const int cx = w / 2, cy = h / 2;
    MaskLine(m, w, h, cx, cy + gy, cx - gx, cy, level);
    MaskLine(m, w, h, cx - gx, cy, cx, cy - gy, level);
    MaskLine(m, w, h, cx, cy - gy, cx + gx, cy, level);
    MaskLine(m, w, h, cx + gx, cy, cx, cy + gy, level);
}

void DiamondOut(Mask m, int w, int h, int p, std::uint8_t level)
{
    const int n = MulDivI(p, std::max(w, h), 100);
    double rx, ry;
    Ratios(w, h, rx, ry);
    for (int k = 0; k <= n; ++k)
        DiamondOutline(m, w, h, RoundI((long double)k * rx), RoundI((long double)k * ry), level);
}

// ---- rotating sweep about the bottom-left corner -------------------------------------------

void Sweep(Mask m, int w, int h, int p, std::uint8_t level)
{
    const int e = MulDivI(std::int64_t(w) + h, p, 100);
    for (int i = 0; i <= e; ++i) {
        if (i < h)
            MaskLine(m, w, h, 0, h - 1, w - 1, h - i, level);
        else
            MaskLine(m, w, h, 0, h - 1, w + i - e, 0, level);
    }
}

} // namespace

// ---- random dissolves ----------------------------------------------------------------------

void Effect32(Mask m, int w, int h, std::uint8_t p)
{
    const std::uint32_t n = std::uint32_t(w) * std::uint32_t(h);
    FxSetRandSeed(n);
    if (p == 0)
        return;
    const auto count = std::uint32_t(Round(n * ((long double)p / 100)));
    markFirstHits(m, n, std::min(count, n), 255);
}

void Effect33(Mask m, int w, int h, std::uint8_t p)
{
    const std::uint32_t n = std::uint32_t(w) * std::uint32_t(h);
    FxSetRandSeed(n);
    if (p == 0)
        return;
    const auto level = std::uint8_t(RoundI((long double)p / 100 * 255));
    markFirstHits(m, n, std::min(dissolveCount(n, p), n), level);
}

void Effect34(Mask m, int w, int h, std::uint8_t p)
{
    const std::uint32_t n = std::uint32_t(w) * std::uint32_t(h);
    FxSetRandSeed(n);
    if (p == 0)
        return;
    const std::uint32_t count = std::min(dissolveCount(n, p), n);
    const int k = RoundI((long double)p / 100 * (2 * std::int64_t(w) - 1));
    const double step = Dbl((long double)w * 0.1L / p);
    const int columns = std::min(k + 1, w);
    std::vector<std::uint8_t> level(std::size_t(std::max(columns, 0)));
    for (int i = 0; i < columns; ++i) {
        std::int64_t v = Round((long double)(2 * p) - (long double)i * step);
        if (v < 0)
            v = 0;
        level[std::size_t(i)] = std::uint8_t(std::min<std::int64_t>(Round((long double)v / 100 * 255), 255));
    }
    if (count == 0) {
        FxSetRandSeed(n);
        return;
    }
    // The marked points are the first `count` hits of the dissolve sequence.
    const DissolveOrder &order = dissolveOrder(n);
    for (int j = 0; j < h; ++j) {
        const std::uint32_t *rank = order.rank.data() + std::size_t(j) * std::size_t(w);
        fxpix::SelectByRankLevelsRow(m + std::size_t(j) * std::size_t(w), rank, level.data(), std::size_t(columns), count);
    }
    FxSetRandSeed(order.seedAfter[count - 1]);
}

// ---- circles about the centre --------------------------------------------------------------

void Effect35(Mask m, int w, int h, std::uint8_t p)
{
    CircleOut(m, w, h, p, 255);
}

void Effect36(Mask m, int w, int h, std::uint8_t p)
{
    CircleOut(m, w, h, p, PlainLevel(p));
}

void Effect37(Mask m, int w, int h, std::uint8_t p)
{
    if (p == 0)
        return;
    const int n = MulDivI(RoundI(Diagonal(w, h) * 0.9L), p, 100);
    for (int f = 0; f <= n; ++f)
        MaskCircle(m, w, h, w / 2, h / 2, f, RampLevel(n, f, p));
}

void Effect38(Mask m, int w, int h, std::uint8_t p)
{
    CircleIn(m, w, h, p, 255);
}

void Effect39(Mask m, int w, int h, std::uint8_t p)
{
    CircleIn(m, w, h, p, PlainLevel(p));
}

void Effect40(Mask m, int w, int h, std::uint8_t p)
{
    MakeInEffect(Effect37, TkfxInRule::Invert, m, w, h, p);
}

// ---- circles about the bottom-left corner --------------------------------------------------

void Effect41(Mask m, int w, int h, std::uint8_t p)
{
    CornerCircle(m, w, h, p, 255);
}

void Effect42(Mask m, int w, int h, std::uint8_t p)
{
    CornerCircle(m, w, h, p, PlainLevel(p));
}

void Effect43(Mask m, int w, int h, std::uint8_t p)
{
    if (p == 0)
        return;
    const int d = MulDivI(RoundI(Diagonal(w, h) * 1.5L), p, 100);
    // A mask so small that the count rounds to 0 would divide by zero: nothing is drawn then.
    if (d == 0)
        return;
    const double step = Dbl((long double)(2 * p) / d);
    for (int e = 0; e <= d; ++e) {
        const std::int64_t v = MulDiv(Round((long double)(2 * p) - (long double)e * step), 255, 100);
        const std::uint8_t level = (v > 255 || p == 100) ? 255 : std::uint8_t(std::max<std::int64_t>(v, 0));
        MaskCircle(m, w, h, 0, h - 1, e, level);
    }
}

// ---- diamonds ------------------------------------------------------------------------------

void Effect44(Mask m, int w, int h, std::uint8_t p)
{
    MakeInEffect(Effect47, TkfxInRule::ComplementTo255, m, w, h, p);
}

void Effect45(Mask m, int w, int h, std::uint8_t p)
{
    MakeInEffect(Effect48, TkfxInRule::ComplementToLevel, m, w, h, p);
}

void Effect46(Mask m, int w, int h, std::uint8_t p)
{
    MakeInEffect(Effect49, TkfxInRule::Invert, m, w, h, p);
}

void Effect47(Mask m, int w, int h, std::uint8_t p)
{
    if (p != 0)
        DiamondOut(m, w, h, p, 255);
}

void Effect48(Mask m, int w, int h, std::uint8_t p)
{
    if (p != 0)
        DiamondOut(m, w, h, p, PlainLevel(p));
}

void Effect49(Mask m, int w, int h, std::uint8_t p)
{
    SmoothOutlines(m, w, h, p, 2.5L, DiamondOutline);
}

// ---- rotating sweep ------------------------------------------------------------------------

void Effect50(Mask m, int w, int h, std::uint8_t p)
{
    if (p != 0)
        Sweep(m, w, h, p, 255);
}

void Effect51(Mask m, int w, int h, std::uint8_t p)
{
    if (p != 0)
        Sweep(m, w, h, p, PlainLevel(p));
}

void Effect52(Mask m, int w, int h, std::uint8_t p)
{
    if (p == 0)
        return;
    const int b = MulDivI(2 * (std::int64_t(w) + h), p, 100);
    // As in #43: a zero count would divide by zero; nothing is drawn.
    if (b == 0)
        return;
    const double step = Dbl((long double)(2 * p) / b);
    for (int i = 0; i <= b; ++i) {
        const std::int64_t v = MulDiv(Round((long double)(2 * p) - (long double)i * step), 255, 100);
        const std::uint8_t level = (v >= 256 || p == 100) ? 255 : std::uint8_t(std::max<std::int64_t>(v, 0));
        if (i < h)
            MaskLine(m, w, h, 0, h - 1, w - 1, h - i, level);
        else
            MaskLine(m, w, h, 0, h - 1, w + h - i, 0, level);
    }
}

// ---- flowing curtain -----------------------------------------------------------------------

void Effect53(Mask m, int w, int h, std::uint8_t p)
{
    std::vector<int> head(static_cast<std::size_t>(w)), limit(static_cast<std::size_t>(w));
    TkfxRandom rnd{std::uint32_t(w) * std::uint32_t(h)};
    for (int i = 0; i < w; ++i) {
        head[std::size_t(i)] = -int(rnd.Next(80));
        limit[std::size_t(i)] = h - 1;
    }
    FxSetRandSeed(rnd.seed);
    for (int j = 1; j <= 8; ++j)
        for (int k = j; k <= w - 1 - j; ++k)
            head[std::size_t(k)] = (head[std::size_t(k - 1)] + 2 * head[std::size_t(k)] + head[std::size_t(k + 1)]) / 4;
    const int rounds = MulDivI(std::int64_t(h) + 79, p, 100) + 1;
    for (int r = 0; r < rounds; ++r) {
        for (int j = 0; j < w; ++j) {
            int &hd = head[std::size_t(j)];
            int &lim = limit[std::size_t(j)];
            if (lim < hd) {
                hd = 0;
                --lim;
            } else {
                if (hd >= 0)
                    MaskSet(m, w, h, j, hd, 255);
                ++hd;
            }
        }
    }
}

// ---- irregular gradient --------------------------------------------------------------------

} // namespace vistrola::fxcat

namespace vistrola {

void BuildIrregularTables(TkfxIrregularTables &t)
{
    const long double pi = std::numbers::pi_v<long double>;
    for (int i = 0; i < 512; ++i) {
        const long double angle = i * 2 * pi / 512;
        t.S[i] = (int(std::trunc(std::sin(angle) * 256)) + 256) & 511;
        t.C[i] = (int(std::trunc(std::cos(angle) * 256)) + 256) & 511;
    }
    static const int control[13] = {255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
    const int step = (12 * 65536) / 511;
    int lastC1 = 255;
    for (int k = 0; k <= 510; ++k) {
        const int pos = k * step;
        const int i = pos >> 16;
        const int c0 = control[i], c1 = control[std::min(i + 1, 12)];
        const int f = pos & 0xFFFF, w = 65536 - f;
        if (2 * w < step)
            t.R[k] = std::uint8_t(c1);
        else if (2 * f < step)
            t.R[k] = std::uint8_t(c0);
        else
            t.R[k] = std::uint8_t((std::int64_t(c0) * w + std::int64_t(c1) * f) >> 16);
        lastC1 = c1;
    }
    t.R[511] = std::uint8_t(lastC1);
}

} // namespace vistrola

namespace vistrola::fxcat {

void Effect54(Mask m, int w, int h, std::uint8_t p)
{
    TkfxIrregularTables t;
    BuildIrregularTables(t);
    // The level of each ramp entry at this percentage, clamped once instead of per point.
    const int base = MulDivI(2 * p, 255, 100);
    std::uint8_t level[512];
    for (int i = 0; i < 512; ++i)
        level[i] = std::uint8_t(std::clamp(base - int(t.R[i]), 0, 255));
    for (int y = 0; y < h; ++y) {
        const int s0 = t.S[y & 511], c0 = t.C[y & 511];
        std::uint8_t *row = m + std::size_t(y) * std::size_t(w);
        for (int x = 0; x < w; ++x)
            row[x] = level[(t.S[(s0 + x) & 511] + c0) & 511];
    }
}

} // namespace vistrola::fxcat
