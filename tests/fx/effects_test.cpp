// The effect registry, the drawing primitives and the 54 mask procedures.

#include "fx/fx_effect.h"
#include "fx/fx_random.h"
#include "model/numeric.h"
#include "model/project.h"

#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <vector>

using namespace vistrola;

namespace {

struct Mask {
    int w, h;
    std::vector<std::uint8_t> bytes;
    Mask(int width, int height)
        : w(width)
        , h(height)
        , bytes(std::size_t(width) * std::size_t(height), 0)
    {
    }
    std::uint8_t at(int x, int y) const { return bytes[std::size_t(x) + std::size_t(w) * std::size_t(y)]; }
    std::uint8_t *data() { return bytes.data(); }
    bool all(std::uint8_t v) const
    {
        return std::all_of(bytes.begin(), bytes.end(), [v](std::uint8_t b) { return b == v; });
    }
    std::set<std::pair<int, int>> nonZero() const
    {
        std::set<std::pair<int, int>> pts;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (at(x, y))
                    pts.insert({x, y});
        return pts;
    }
};

Mask draw(int number, int w, int h, int p)
{
    Mask m(w, h);
    EffectProc(number)(m.data(), w, h, std::uint8_t(p));
    return m;
}

std::uint64_t fnv(const std::vector<std::uint8_t> &bytes)
{
    std::uint64_t hash = 1469598103934665603ull;
    for (std::uint8_t b : bytes) {
        hash ^= b;
        hash *= 1099511628211ull;
    }
    return hash;
}

// The dissolves exactly as described: draw positions until a free one turns up.
void referenceDissolve(int number, Mask &m, int p)
{
    const std::uint32_t n = std::uint32_t(m.w * m.h);
    TkfxRandom rnd{n};
    if (p == 0) {
        FxSetRandSeed(rnd.seed);
        return;
    }
    auto mark = [&](std::vector<std::uint8_t> &buf, std::uint32_t count, std::uint8_t level) {
        for (std::uint32_t c = 0; c < count; ++c) {
            std::uint32_t k;
            do
                k = rnd.Next(n);
            while (buf[k] != 0);
            buf[k] = level;
        }
    };
    const auto level = std::uint8_t(Round((long double)p / 100 * 255));
    const auto count = std::uint32_t(Round((long double)(std::uint64_t(p) * n) / 100));
    if (number == 32)
        mark(m.bytes, std::uint32_t(Round(n * ((long double)p / 100))), 255);
    else if (number == 33)
        mark(m.bytes, count, level);
    else {
        std::vector<std::uint8_t> temp(n, 0);
        mark(temp, count, 255);
        const int k = int(Round((long double)p / 100 * (2 * m.w - 1)));
        const double step = double((long double)m.w * 0.1L / p);
        for (int i = 0; i <= k && i < m.w; ++i)
            for (int j = 0; j < m.h; ++j) {
                std::int64_t v = Round((long double)(2 * p) - (long double)i * step);
                v = std::max<std::int64_t>(v, 0);
                const auto lv = std::uint8_t(std::min<std::int64_t>(Round((long double)v / 100 * 255), 255));
                if (temp[std::size_t(i + m.w * j)])
                    m.bytes[std::size_t(i + m.w * j)] = lv;
            }
    }
    FxSetRandSeed(rnd.seed);
}

const int kInEffects[] = {8, 9, 18, 20, 29, 31, 40, 44, 45, 46};

} // namespace

// ---- registry ------------------------------------------------------------------------------

TEST(FxRegistry, FiftySixNamesInTableOrder)
{
    const QStringList names = TransitionNames();
    ASSERT_EQ(names.size(), 56);
    EXPECT_EQ(names[0], kRandomTransition);
    EXPECT_EQ(names[1], kBitmapAnimation);
    EXPECT_EQ(names[0], QStringLiteral("随机选择"));
    EXPECT_EQ(names[1], QStringLiteral("位图动画"));
    EXPECT_EQ(names[2], QStringLiteral("平滑对角淡入淡出"));
    EXPECT_EQ(names[22], QStringLiteral("过渡"));
    EXPECT_EQ(names[43], QStringLiteral("圆形减弱 ")); // with its trailing blank
    EXPECT_EQ(names[55], QStringLiteral("不规则渐变"));
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 56);

    const TkfxProcList &list = EffectList();
    ASSERT_GE(list.Count(), 54);
    for (int i = 0; i < 54; ++i) {
        EXPECT_EQ(list.Item(i).Name, EffectName(i + 1));
        EXPECT_EQ(list.Item(i).Proc, EffectProc(i + 1));
        EXPECT_EQ(list.Item(i).Kind, 0);
    }
    EXPECT_EQ(list.FindEffect(QStringLiteral("像素过渡")), &list.Item(32));
    EXPECT_EQ(list.FindEffect(QStringLiteral("圆形减弱")), nullptr); // the blank matters
    EXPECT_EQ(list.FindEffect(kRandomTransition), nullptr);
    EXPECT_EQ(EffectProc(0), nullptr);
    EXPECT_EQ(EffectProc(55), nullptr);
}

TEST(FxRegistry, DuplicatesAreRefused)
{
    TkfxProcList list;
    list.Register(QStringLiteral("Wipe"), 0, EffectProc(1));
    EXPECT_EQ(list.FindEffect(QStringLiteral("wIPE")), &list.Item(0));
    try {
        list.Register(QStringLiteral("wipe"), 0, EffectProc(2));
        FAIL();
    } catch (const EProcItemError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("效果生成 wipe 已经在列表中存在"));
    }
    EXPECT_THROW(list.Register(QStringLiteral("Other"), 0, EffectProc(1)), EProcItemError);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_THROW(RegisterEffect(QStringLiteral("过渡"), 0, EffectProc(5)), EProcItemError);
    EXPECT_EQ(EffectList().Count(), 54);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(FxRandom, GeneratorFormula)
{
    FxSetRandSeed(0);
    EXPECT_EQ(FxRandom(100), 0u); // seed 1: (1 * 100) >> 32
    EXPECT_EQ(FxRandSeed(), 1u);
    EXPECT_EQ(FxRandom(1000), std::uint32_t((std::uint64_t(134775814u) * 1000) >> 32));
    EXPECT_EQ(FxRandSeed(), 134775814u);
    FxSetRandSeed(0xFFFFFFFFu);
    const std::uint32_t next = 0xFFFFFFFFu * 134775813u + 1u;
    EXPECT_EQ(FxRandom(54), std::uint32_t((std::uint64_t(next) * 54) >> 32));
    EXPECT_EQ(FxRandom(0), 0u);
    TkfxRandom local{5};
    EXPECT_EQ(local.Next(80), std::uint32_t((std::uint64_t(5u * 134775813u + 1u) * 80) >> 32));
}

// ---- primitives ----------------------------------------------------------------------------

TEST(FxPrimitives, MaskLineWalk)
{
    Mask m(12, 5);
    MaskLine(m.data(), m.w, m.h, 0, 0, 10, 3, 9);
    const std::set<std::pair<int, int>> want = {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 1},
                                                {6, 2}, {7, 2}, {8, 2}, {9, 2}, {10, 3}};
    EXPECT_EQ(m.nonZero(), want);

    // Reversed, and steep: the walk steps towards the end point and reaches it.
    Mask r(12, 5);
    MaskLine(r.data(), r.w, r.h, 10, 3, 0, 0, 9);
    EXPECT_TRUE(r.nonZero().count({0, 0}) && r.nonZero().count({10, 3}));
    EXPECT_EQ(r.nonZero().size(), 11u);

    // A single point, and a line mostly outside: only the inside points, the walk goes on.
    Mask one(3, 3);
    MaskLine(one.data(), 3, 3, 1, 1, 1, 1, 7);
    EXPECT_EQ(one.nonZero(), (std::set<std::pair<int, int>>{{1, 1}}));
    Mask clip(4, 4);
    MaskLine(clip.data(), 4, 4, -3, -3, 6, 6, 1);
    EXPECT_EQ(clip.nonZero(), (std::set<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
    Mask row(5, 2);
    MaskLine(row.data(), 5, 2, -10, 1, 10, 1, 4);
    EXPECT_EQ(row.nonZero().size(), 5u);
    EXPECT_EQ(row.at(4, 1), 4);
    MaskLine(row.data(), 5, 2, 2, -10, 2, 10, 6);
    EXPECT_EQ(row.at(2, 0), 6);
}

TEST(FxPrimitives, MaskLineEqualsTheFullWalkForAnyLine)
{
    // The walk exactly as described, every round, every point tested against the mask.
    auto naive = [](Mask &m, int x1, int y1, int x2, int y2, std::uint8_t level) {
        const int dx = x2 - x1, dy = y2 - y1, ax = std::abs(dx), ay = std::abs(dy), n = std::max(ax, ay);
        auto set = [&](int x, int y) {
            if (x >= 0 && x < m.w && y >= 0 && y < m.h)
                m.bytes[std::size_t(x + m.w * y)] = level;
        };
        set(x1, y1);
        int x = x1, y = y1, sx = 0, sy = 0;
        for (int r = 0; r <= n; ++r) {
            bool moved = false;
            sx += ax;
            if (sx > n) {
                sx -= n;
                x += dx > 0 ? 1 : -1;
                moved = true;
            }
            sy += ay;
            if (sy > n) {
                sy -= n;
                y += dy > 0 ? 1 : -1;
                moved = true;
            }
            if (moved)
                set(x, y);
        }
    };
    std::mt19937 rng(77);
    for (int i = 0; i < 20000; ++i) {
        const int w = 1 + int(rng() % 40), h = 1 + int(rng() % 30);
        const int span = i % 4 == 0 ? 400 : 60;
        auto coord = [&] { return int(rng() % std::uint32_t(2 * span)) - span / 2; };
        const int x1 = coord(), y1 = coord(), x2 = coord(), y2 = coord();
        Mask want(w, h), got(w, h);
        naive(want, x1, y1, x2, y2, 200);
        MaskLine(got.data(), w, h, x1, y1, x2, y2, 200);
        ASSERT_EQ(got.bytes, want.bytes) << w << "x" << h << " (" << x1 << "," << y1 << ")-(" << x2 << "," << y2 << ")";
    }
}

TEST(FxPrimitives, RampLevel)
{
    EXPECT_EQ(RampLevel(10, 0, 30), 153); // MulDiv(60, 255, 100)
    EXPECT_EQ(RampLevel(10, 10, 30), 0);
    EXPECT_EQ(RampLevel(0, 0, 30), 153);
    EXPECT_EQ(RampLevel(4, 0, 60), 255); // 120 % is capped
    for (int i = 0; i <= 7; ++i)
        EXPECT_EQ(RampLevel(7, i, 100), 255);
    // i = 1 of 3 at p = 50: 100 - 33.33.. = 66.67 -> 67 -> MulDiv(67, 255, 100) = 171
    EXPECT_EQ(RampLevel(3, 1, 50), 171);
}

TEST(FxPrimitives, MaskCircleRadiusOneAndZero)
{
    Mask m(12, 12);
    MaskCircle(m.data(), 12, 12, 5, 5, 1, 200);
    const std::set<std::pair<int, int>> want = {{4, 4}, {5, 4}, {6, 4}, {4, 6}, {5, 6},
                                                {6, 6}, {3, 5}, {4, 5}, {6, 5}, {7, 5}};
    EXPECT_EQ(m.nonZero(), want);
    Mask z(12, 12);
    MaskCircle(z.data(), 12, 12, 5, 5, 0, 200);
    EXPECT_EQ(z.nonZero(), (std::set<std::pair<int, int>>{{4, 5}, {5, 5}, {6, 5}}));
    // Growing radii leave no holes in the disc they cover.
    Mask disc(41, 41);
    for (int r = 0; r <= 12; ++r)
        MaskCircle(disc.data(), 41, 41, 20, 20, r, 1);
    for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 41; ++x)
            if ((x - 20) * (x - 20) + (y - 20) * (y - 20) <= 11 * 11) {
                EXPECT_EQ(disc.at(x, y), 1) << x << "," << y;
            }
    // Clipped at the corner without writing outside.
    Mask corner(3, 3);
    MaskCircle(corner.data(), 3, 3, 0, 2, 5, 1);
}

// ---- the catalogue: numbers the descriptions pin --------------------------------------------

TEST(FxEffects, NothingAtZeroExceptTheCentreAndCornerMarks)
{
    for (int number = 1; number <= 54; ++number) {
        for (auto [w, h] : {std::pair{705, 577}, std::pair{118, 97}, std::pair{9, 14}}) {
            const Mask m = draw(number, w, h, 0);
            switch (number) {
            case 35: // three centre points
                EXPECT_EQ(m.nonZero(), (std::set<std::pair<int, int>>{{w / 2 - 1, h / 2}, {w / 2, h / 2}, {w / 2 + 1, h / 2}}));
                EXPECT_EQ(m.at(w / 2, h / 2), 255);
                break;
            case 41: // radius 0 about the bottom-left corner: two of its three points are inside
                EXPECT_EQ(m.nonZero(), (std::set<std::pair<int, int>>{{0, h - 1}, {1, h - 1}}));
                break;
            case 38: // the outermost ring, through the corners
            case 53: // the columns whose delay is 0 get their top point
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        if (m.at(x, y)) {
                            ASSERT_EQ(m.at(x, y), 255);
                        }
                break;
            default:
                EXPECT_TRUE(m.all(0)) << "#" << number << " " << w << "x" << h;
            }
        }
    }
}

TEST(FxEffects, InEffectsAreFullAtHundred)
{
    for (auto [w, h] : {std::pair{705, 577}, std::pair{353, 289}, std::pair{118, 97}, std::pair{10, 10}, std::pair{3, 7}})
        for (int number : kInEffects)
            EXPECT_TRUE(draw(number, w, h, 100).all(255)) << "#" << number << " " << w << "x" << h;
}

TEST(FxEffects, ShapesThatFillTheMaskAtHundred)
{
    // Each of these covers the whole mask at 100 % by construction.
    const int filling[] = {11, 14, 15, 16, 19, 21, 22, 25, 26, 27, 30, 32, 33, 50, 51, 53, 54};
    for (auto [w, h] : {std::pair{705, 577}, std::pair{353, 289}, std::pair{177, 145}, std::pair{118, 97}, std::pair{10, 10}})
        for (int number : filling)
            EXPECT_TRUE(draw(number, w, h, 100).all(255)) << "#" << number << " " << w << "x" << h;
}

TEST(FxEffects, DissolveLevels)
{
    struct Case {
        int p;
        std::uint8_t level;
    };
    for (const Case c : {Case{1, 3}, Case{10, 26}, Case{30, 76}, Case{50, 128}, Case{70, 178}, Case{90, 230}, Case{100, 255}}) {
        const Mask m = draw(21, 31, 17, c.p);
        EXPECT_TRUE(m.all(c.level)) << "p " << c.p << " got " << int(m.at(0, 0));
    }
}

TEST(FxEffects, DownwardDissolveRows)
{
    const Mask m = draw(25, 353, 289, 50);
    for (int y = 0; y < 289; ++y)
        for (int x = 0; x < 353; x += 44)
            ASSERT_EQ(m.at(x, y), y <= 144 ? 128 : 0) << x << "," << y;
    const Mask s = draw(14, 353, 289, 50);
    EXPECT_EQ(s.at(352, 144), 255);
    EXPECT_EQ(s.at(0, 145), 0);
}

TEST(FxEffects, CrossFadeInIsTheComplementOfCrossFadeOut)
{
    const Mask in = draw(29, 118, 97, 40);
    const Mask out = draw(28, 118, 97, 60);
    ASSERT_FALSE(out.all(0));
    for (std::size_t i = 0; i < in.bytes.size(); ++i)
        ASSERT_EQ(in.bytes[i], out.bytes[i] ? 0 : 102) << i;
    // The other two rules on their own pairs.
    const Mask slideIn = draw(18, 118, 97, 40), slideOut = draw(17, 118, 97, 60);
    for (std::size_t i = 0; i < slideIn.bytes.size(); ++i)
        ASSERT_EQ(slideIn.bytes[i], slideOut.bytes[i] ? 0 : 255);
    const Mask smoothIn = draw(8, 118, 97, 35), smoothOut = draw(7, 118, 97, 65);
    for (std::size_t i = 0; i < smoothIn.bytes.size(); ++i)
        ASSERT_EQ(smoothIn.bytes[i], 255 - smoothOut.bytes[i]);
}

TEST(FxEffects, SmoothRampStartsAtTwicePercent)
{
    // #4 at 30 %: the top row is the first line of the ramp, MulDiv(60, 255, 100) = 153.
    const Mask m = draw(4, 50, 40, 30);
    EXPECT_EQ(m.at(0, 0), 153);
    EXPECT_EQ(m.at(49, 0), 153);
    const Mask full = draw(4, 50, 40, 100);
    EXPECT_TRUE(full.all(255));
}

TEST(FxEffects, CircleCentreMarksAtZero)
{
    const Mask slide = draw(35, 11, 9, 0);
    EXPECT_EQ(slide.nonZero(), (std::set<std::pair<int, int>>{{4, 4}, {5, 4}, {6, 4}}));
    EXPECT_TRUE(draw(36, 11, 9, 0).all(0));
}

TEST(FxEffects, DiamondSlideInEnds)
{
    EXPECT_TRUE(draw(44, 705, 577, 100).all(255));
    EXPECT_TRUE(draw(44, 705, 577, 0).all(0));
    EXPECT_TRUE(draw(47, 705, 577, 0).all(0));
}

TEST(FxEffects, ZeroCountsDrawNothing)
{
    // A 1 x 1 mask at 1 %: the smooth corner circles (#43) and the smooth sweep (#52) count 0 steps.
    EXPECT_TRUE(draw(43, 1, 1, 1).all(0));
    EXPECT_TRUE(draw(52, 1, 1, 1).all(0));
    EXPECT_TRUE(draw(43, 2, 1, 1).all(0));
    EXPECT_FALSE(draw(43, 100, 80, 1).all(0));
    EXPECT_FALSE(draw(52, 100, 80, 1).all(0));
}

TEST(FxEffects, PixelDissolvesMatchTheDrawingLoopAndItsGeneratorState)
{
    for (int number : {32, 33, 34}) {
        for (auto [w, h] : {std::pair{23, 17}, std::pair{1, 1}, std::pair{2, 3}, std::pair{64, 40}}) {
            for (int p = 0; p <= 100; p += (w == 64 ? 7 : 1)) {
                Mask ref(w, h);
                referenceDissolve(number, ref, p);
                const std::uint32_t refSeed = FxRandSeed();
                FxSetRandSeed(12345);
                const Mask got = draw(number, w, h, p);
                ASSERT_EQ(got.bytes, ref.bytes) << "#" << number << " " << w << "x" << h << " p " << p;
                ASSERT_EQ(FxRandSeed(), refSeed) << "#" << number << " " << w << "x" << h << " p " << p;
            }
        }
    }
}

TEST(FxEffects, PixelsOnlyEverAddPoints)
{
    Mask previous(118, 97);
    for (int p = 0; p <= 100; ++p) {
        const Mask m = draw(32, 118, 97, p);
        EXPECT_EQ(m.bytes, draw(32, 118, 97, p).bytes); // the same points in every frame
        for (std::size_t i = 0; i < m.bytes.size(); ++i)
            ASSERT_TRUE(previous.bytes[i] == 0 || m.bytes[i] == 255) << "p " << p;
        previous = m;
    }
    EXPECT_TRUE(previous.all(255));
}

TEST(FxEffects, FlowingCurtain)
{
    EXPECT_TRUE(draw(53, 10, 10, 100).all(255));
    // At 0 % exactly the columns whose smoothed delay is 0 get their top point.
    const int w = 40, h = 12;
    TkfxRandom rnd{std::uint32_t(w * h)};
    std::vector<int> head(w);
    for (int i = 0; i < w; ++i)
        head[std::size_t(i)] = -int(rnd.Next(80));
    for (int j = 1; j <= 8; ++j)
        for (int k = j; k <= w - 1 - j; ++k)
            head[std::size_t(k)] = (head[std::size_t(k - 1)] + 2 * head[std::size_t(k)] + head[std::size_t(k + 1)]) / 4;
    FxSetRandSeed(1);
    const Mask m = draw(53, w, h, 0);
    EXPECT_EQ(FxRandSeed(), rnd.seed); // the generator continues after the curtain's draws
    std::set<std::pair<int, int>> want;
    for (int i = 0; i < w; ++i)
        if (head[std::size_t(i)] == 0)
            want.insert({i, 0});
    EXPECT_EQ(m.nonZero(), want);
}

TEST(FxEffects, IrregularGradientTablesAndLevels)
{
    TkfxIrregularTables t;
    BuildIrregularTables(t);
    EXPECT_EQ(t.S[0], 256);
    EXPECT_EQ(t.S[128], 0);
    EXPECT_EQ(t.C[256], 0);
    EXPECT_EQ(t.C[0], 0);    // 256 + 256 and 511
    EXPECT_EQ(t.S[384], 0);  // -256 + 256
    EXPECT_EQ(t.S[64], (int(std::trunc(std::sin(std::numbers::pi_v<long double> / 4) * 256)) + 256) & 511);
    EXPECT_EQ(t.R[0], 255);
    EXPECT_EQ(t.R[511], 255);
    EXPECT_EQ(t.R[510], (255 * 63994) >> 16); // pos 784890: 249, between controls 11 and 12
    // Entry 43: pos 66177 lies within half a step above control 1 (255): takes c0.
    EXPECT_EQ(t.R[43], 255);
    // Entry 50: pos 76950, f = 11414, between control 1 (255) and 2 (0): blended.
    EXPECT_EQ(t.R[50], std::uint8_t((255 * (65536 - 11414)) >> 16));
    // Entry 85: pos 130815 lies within half a step below control 2 (0): takes c1.
    EXPECT_EQ(t.R[85], 0);

    const int w = 90, h = 70;
    const Mask half = draw(54, w, h, 50);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int idx = (t.S[(t.S[y & 511] + x) & 511] + t.C[y & 511]) & 511;
            ASSERT_EQ(half.at(x, y), 255 - t.R[idx]) << x << "," << y;
        }
    EXPECT_TRUE(draw(54, w, h, 100).all(255));
    EXPECT_TRUE(draw(54, w, h, 0).all(0));
}

TEST(FxEffects, NoProcedureWritesOutsideItsMask)
{
    const int guard = 64;
    for (int number = 1; number <= 54; ++number)
        for (auto [w, h] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{1, 3}, std::pair{5, 4}, std::pair{61, 23}})
            for (int p : {0, 1, 2, 33, 50, 99, 100, 101, 255}) {
                std::vector<std::uint8_t> buf(std::size_t(w * h + 2 * guard), 0xA5);
                std::fill(buf.begin() + guard, buf.begin() + guard + w * h, 0);
                EffectProc(number)(buf.data() + guard, w, h, std::uint8_t(p));
                for (int i = 0; i < guard; ++i) {
                    ASSERT_EQ(buf[std::size_t(i)], 0xA5) << "#" << number << " " << w << "x" << h << " p " << p;
                    ASSERT_EQ(buf[std::size_t(guard + w * h + i)], 0xA5) << "#" << number << " " << w << "x" << h << " p " << p;
                }
            }
}

TEST(FxEffects, EveryEffectChangesOverTime)
{
    for (int number = 1; number <= 54; ++number) {
        const Mask early = draw(number, 118, 97, 20), late = draw(number, 118, 97, 80);
        EXPECT_NE(early.bytes, late.bytes) << "#" << number;
        std::uint64_t sumEarly = 0, sumLate = 0;
        for (std::size_t i = 0; i < early.bytes.size(); ++i) {
            sumEarly += early.bytes[i];
            sumLate += late.bytes[i];
        }
        EXPECT_LT(sumEarly, sumLate) << "#" << number; // more of "to" shows later
    }
}

// Every procedure's output over three mask shapes and eight percentages, folded into one hash per
// effect. The values were taken once the procedures matched every worked example above and the
// contact sheet had been looked at; a change here means some mask changed.
TEST(FxEffects, OutputsArePinned)
{
    static const std::uint64_t pinned[54] = {
        0x9eeb1d9c9cc5e370ull, // #1
        0x35915b28eb9af3ceull, // #2
        0x85564ae2be8c1a21ull, // #3
        0x9d780ce102f5174bull, // #4
        0x8dce2677606a663dull, // #5
        0x4bcbfb658dd8d965ull, // #6
        0x2845b0fe464c5c81ull, // #7
        0xd685d6581c1743c6ull, // #8
        0x06544939a5e5cd9aull, // #9
        0xbafe209a08a7af8dull, // #10
        0x577f637fa8123234ull, // #11
        0x55b5406c06009b15ull, // #12
        0x6e9efa758cf7169bull, // #13
        0x0ea8071ff3376edaull, // #14
        0x1271c04f5c775a5eull, // #15
        0xb59acfb7db0c9390ull, // #16
        0xa54b4525afb1fb78ull, // #17
        0x46e2357ac60fd1e2ull, // #18
        0x50d2403819371468ull, // #19
        0x671ea7cdcd03d57aull, // #20
        0xebb6ad833cb47a2aull, // #21
        0xd380c858488bfdb3ull, // #22
        0x1ae86a9f7c133b1aull, // #23
        0xf050295829306c3bull, // #24
        0xe2008c458d942a8bull, // #25
        0xcb84e83763315f9aull, // #26
        0xf48672cd26bc5d21ull, // #27
        0x4191ebe877b5eea5ull, // #28
        0x3d6d12f782aed01aull, // #29
        0x9c8c8d0cdfffb98dull, // #30
        0xe43b507df51988e2ull, // #31
        0x5369871be85c1bd5ull, // #32
        0x231a5fdbef5cf0aeull, // #33
        0x93c53946b8b9f64cull, // #34
        0x49653b65422c56bbull, // #35
        0xdc0e2563ac9a27f1ull, // #36
        0x606e1966b018bf39ull, // #37
        0x2a2e40ff7c5fa856ull, // #38
        0x93f9c4d43c0b7f7aull, // #39
        0xb4d957819ece621eull, // #40
        0xc6bf74a83b839bb6ull, // #41
        0xca975225933a7eaeull, // #42
        0x6cfe27ad87c41a5cull, // #43
        0xb7964cc1c12658aaull, // #44
        0x16da6e6825e8468aull, // #45
        0xcc8bb54b696bade6ull, // #46
        0xda467a739ef6c9e8ull, // #47
        0x77e8f90f91a6e819ull, // #48
        0xbb8abc8025757cadull, // #49
        0x1e43704636fb356bull, // #50
        0x58a63145fc3b24edull, // #51
        0xbc2c4eddb543eff0ull, // #52
        0xc9ba1763d9927ba3ull, // #53
        0x372f1c5608050c9dull, // #54
    };
    for (int number = 1; number <= 54; ++number) {
        std::vector<std::uint8_t> all;
        for (auto [w, h] : {std::pair{41, 31}, std::pair{31, 41}, std::pair{353, 289}})
            for (int p : {0, 1, 13, 30, 50, 77, 99, 100}) {
                const Mask m = draw(number, w, h, p);
                all.insert(all.end(), m.bytes.begin(), m.bytes.end());
            }
        EXPECT_EQ(fnv(all), pinned[number - 1]) << "#" << number;
    }
}
