// The transition driver: settings, geometry, offline and timed runs, and the shared set-up rule.

#include "fx/fx_ani.h"
#include "fx/fx_choice.h"
#include "fx/fx_random.h"
#include "model/numeric.h"
#include "model/project.h"

#include <QSet>

#include <gtest/gtest.h>

#include <vector>

using namespace vistrola;

namespace {

TkfxBitmap solid(int w, int h, std::uint32_t colour)
{
    TkfxBitmap b(w, h);
    for (std::int64_t i = 0; i < b.PixelCount(); ++i)
        b.Bits()[i] = colour;
    return b;
}

bool sameBits(const TkfxBitmap &a, const TkfxBitmap &b)
{
    return a.Width() == b.Width() && a.Height() == b.Height()
           && std::equal(a.Bits(), a.Bits() + a.PixelCount(), b.Bits());
}

std::uint8_t dissolveLevel(int p)
{
    return std::uint8_t(Round((long double)p / 100 * 255));
}

// Records what a run delivers: the "to" alpha at (0, 0) of each frame (the mask level there).
struct Recorder {
    std::vector<std::string> events;
    std::vector<int> alphas;
    int abortAfter = -1;

    void attach(TkfxAnimation &ani, TkfxBitmap &to)
    {
        ani.OnStart = [this](TkfxAnimation &) { events.push_back("start"); };
        ani.OnFinish = [this](TkfxAnimation &) { events.push_back("finish"); };
        ani.OnAfterNewFrame = [this, &to](TkfxBitmap &, bool &abort) {
            events.push_back("frame");
            alphas.push_back(int(*to.PixelAt(0, 0) >> 24));
            if (abortAfter >= 0 && int(alphas.size()) >= abortAfter)
                abort = true;
        };
    }
};

} // namespace

TEST(FxAnimation, SettingsDefaultsAndLimits)
{
    TkfxAnimation ani;
    EXPECT_EQ(ani.Effect(), kRandomTransition);
    EXPECT_EQ(ani.Time(), 400);
    EXPECT_EQ(ani.Step(), 0);
    EXPECT_EQ(ani.TileCount(), 1);
    EXPECT_EQ(ani.Resolution(), 1);
    EXPECT_EQ(ani.Rotation(), krNone);

    struct Case {
        void (TkfxAnimationRec::*set)(int);
        int (TkfxAnimationRec::*get)() const;
        int given, stored;
    };
    const Case cases[] = {
        {&TkfxAnimationRec::SetTileCount, &TkfxAnimationRec::TileCount, 25, 20},
        {&TkfxAnimationRec::SetTileCount, &TkfxAnimationRec::TileCount, 0, 1},
        {&TkfxAnimationRec::SetTileCount, &TkfxAnimationRec::TileCount, -4, 1},
        {&TkfxAnimationRec::SetTileCount, &TkfxAnimationRec::TileCount, 7, 7},
        {&TkfxAnimationRec::SetTime, &TkfxAnimationRec::Time, 30, 50},
        {&TkfxAnimationRec::SetTime, &TkfxAnimationRec::Time, 12000, 9000},
        {&TkfxAnimationRec::SetTime, &TkfxAnimationRec::Time, 1333, 1333},
        {&TkfxAnimationRec::SetResolution, &TkfxAnimationRec::Resolution, 0, 1},
        {&TkfxAnimationRec::SetResolution, &TkfxAnimationRec::Resolution, 11, 10},
        {&TkfxAnimationRec::SetStep, &TkfxAnimationRec::Step, -3, -3},
    };
    for (const Case &c : cases) {
        (ani.*c.set)(c.given);
        EXPECT_EQ((ani.*c.get)(), c.stored) << c.given;
    }
}

TEST(FxAnimation, AssignCopiesSettingsButNotStepOrEvents)
{
    TkfxAnimation a, b;
    a.SetEffect(QStringLiteral("过渡"));
    a.SetTime(900);
    a.SetTileCount(4);
    a.SetResolution(3);
    a.SetRotation(krRotate90);
    a.SetStep(9);
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::black);
    a.SetBitmap(picture);
    a.OnAfterNewFrame = [](TkfxBitmap &, bool &) {};
    b.Assign(a);
    EXPECT_EQ(b.Effect(), QStringLiteral("过渡"));
    EXPECT_EQ(b.Time(), 900);
    EXPECT_EQ(b.TileCount(), 4);
    EXPECT_EQ(b.Resolution(), 3);
    EXPECT_EQ(b.Rotation(), krRotate90);
    EXPECT_EQ(b.Bitmap(), picture);
    EXPECT_EQ(b.Step(), 0);
    EXPECT_FALSE(b.OnAfterNewFrame);
}

TEST(FxAnimation, MaskGeometry)
{
    struct Case {
        int w, h, tiles, mw, mh;
    };
    for (const Case c : {Case{704, 576, 1, 705, 577}, Case{704, 576, 2, 353, 289}, Case{352, 288, 3, 118, 97},
                         Case{352, 240, 10, 36, 25}, Case{1, 1, 20, 1, 1}}) {
        const TkfxMaskGeometry g = MaskGeometryFor(c.w, c.h, c.tiles);
        EXPECT_EQ(g.MaskWidth, c.mw);
        EXPECT_EQ(g.MaskHeight, c.mh);
        EXPECT_GE(g.TileWidth * c.tiles, c.w + 1); // the tiles cover the picture
        EXPECT_GE(g.TileHeight * c.tiles, c.h + 1);
    }
    const TkfxMaskGeometry r = MaskGeometryFor(352, 288, 3, 2);
    EXPECT_EQ(r.MaskWidth, 352 / 2 / 3 + 1);
    EXPECT_EQ(r.TileWidth, r.MaskWidth * 2);
}

TEST(FxAnimation, RenderFramesDeliversCeilHundredOverStepFrames)
{
    struct Case {
        int step;
        std::vector<int> percents;
    };
    std::vector<Case> cases = {
        {7, {7, 14, 21, 28, 35, 42, 49, 56, 63, 70, 77, 84, 91, 98, 100}},
        {25, {25, 50, 75, 100}},
        {100, {100}},
        {150, {100}},
    };
    Case three{3, {}};
    for (int p = 3; p < 100; p += 3)
        three.percents.push_back(p);
    three.percents.push_back(100);
    cases.push_back(three);

    for (const Case &c : cases) {
        TkfxBitmap from = solid(16, 12, 0xFF000000u), to = solid(16, 12, 0xFFFFFFFFu);
        TkfxAnimation ani;
        ani.SetEffect(QStringLiteral("过渡"));
        ani.SetStep(c.step);
        ani.SetStartFrame(&from);
        ani.SetEndFrame(&to);
        Recorder rec;
        rec.attach(ani, to);
        ani.RenderFrames();
        std::vector<int> want;
        for (int p : c.percents)
            want.push_back(dissolveLevel(p));
        EXPECT_EQ(rec.alphas, want) << "step " << c.step;
        EXPECT_EQ(rec.events.front(), "start");
        EXPECT_EQ(rec.events.back(), "finish");
        EXPECT_EQ(rec.events.size(), c.percents.size() + 2);
        EXPECT_EQ(ani.LastEffectName(), QStringLiteral("过渡"));
    }
    EXPECT_EQ(cases[4].percents.size(), 34u);
}

TEST(FxAnimation, StepBelowOneIsTakenAsOne)
{
    TkfxBitmap from = solid(4, 4, 0xFF000000u), to = solid(4, 4, 0xFFFFFFFFu);
    TkfxAnimation ani;
    ani.SetEffect(QStringLiteral("过渡"));
    ani.SetStartFrame(&from);
    ani.SetEndFrame(&to);
    int frames = 0;
    ani.OnAfterNewFrame = [&](TkfxBitmap &, bool &) { ++frames; };
    ani.RenderFrames(); // Step 0
    EXPECT_EQ(frames, 100);
}

TEST(FxAnimation, FramesBlendToOverFromAndTheLastShowsTo)
{
    TkfxBitmap from = solid(8, 6, 0x00204060u), to = solid(8, 6, 0x00A0C0E0u);
    TkfxAnimation ani;
    ani.SetEffect(QStringLiteral("过渡"));
    ani.SetStep(50);
    ani.SetStartFrame(&from);
    ani.SetEndFrame(&to);
    EXPECT_EQ(*from.PixelAt(0, 0), 0xFF204060u); // alpha 255 when set
    std::vector<std::uint32_t> pixels;
    ani.OnAfterNewFrame = [&](TkfxBitmap &frame, bool &) { pixels.push_back(*frame.PixelAt(7, 5)); };
    ani.RenderFrames();
    ASSERT_EQ(pixels.size(), 2u);
    const std::uint32_t half = (128u << 24) | 0xA0C0E0u;
    EXPECT_EQ(pixels[0], BlendPixel(half, 0xFF204060u));
    EXPECT_EQ(pixels[1], 0xFFA0C0E0u);
    EXPECT_EQ(*to.PixelAt(3, 3), 0xFFA0C0E0u); // alpha restored
    EXPECT_EQ(*from.PixelAt(3, 3), 0xFF204060u);
}

TEST(FxAnimation, AbortInTheFirstEventDeliversOneFrameAndRestoresTo)
{
    TkfxBitmap from = solid(20, 10, 0xFF000000u), to = solid(20, 10, 0xFF336699u);
    *to.PixelAt(4, 4) = 0xFF7F007Fu; // key colour
    TkfxAnimation ani;
    ani.SetEffect(QStringLiteral("对角淡入"));
    ani.SetStep(10);
    ani.SetStartFrame(&from);
    ani.SetEndFrame(&to);
    Recorder rec;
    rec.abortAfter = 1;
    rec.attach(ani, to);
    ani.RenderFrames();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"start", "frame", "finish"}));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x)
            EXPECT_EQ(*to.PixelAt(x, y) >> 24, (x == 4 && y == 4) ? 0u : 255u);
}

TEST(FxAnimation, KeyColouredPixelsShowFromInEveryFrame)
{
    TkfxBitmap from = solid(30, 20, 0xFF112233u), to = solid(30, 20, 0xFFEEDDCCu);
    for (int x = 0; x < 30; ++x)
        *to.PixelAt(x, 7) = 0x557F007Fu;
    TkfxAnimation ani;
    ani.SetEffect(QStringLiteral("滑动淡入"));
    ani.SetStep(20);
    ani.SetStartFrame(&from);
    ani.SetEndFrame(&to);
    int frames = 0;
    ani.OnAfterNewFrame = [&](TkfxBitmap &frame, bool &) {
        ++frames;
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(*frame.PixelAt(x, 7), 0xFF112233u);
    };
    ani.RenderFrames();
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(*to.PixelAt(0, 7), 0x007F007Fu);
    EXPECT_EQ(*to.PixelAt(0, 8), 0xFFEEDDCCu);
}

TEST(FxAnimation, MissingPicturesOrUnknownEffectsGiveNoFrames)
{
    TkfxBitmap from = solid(8, 8, 0xFF000000u), to = solid(8, 8, 0xFFFFFFFFu), small = solid(4, 8, 0xFFFFFFFFu), empty;
    struct Case {
        TkfxBitmap *from, *to;
        QString effect;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {nullptr, &to, QStringLiteral("过渡"), {}},
        {&empty, &to, QStringLiteral("过渡"), {}},
        {&from, nullptr, QStringLiteral("过渡"), {}},
        {&from, &empty, QStringLiteral("过渡"), {}},
        {&from, &small, QStringLiteral("过渡"), {}},
        {&from, &to, QStringLiteral("没有这个效果"), {"start", "finish"}},
        {&from, &to, QString(), {"start", "finish"}},
    };
    for (const Case &c : cases) {
        TkfxAnimation ani;
        ani.SetEffect(c.effect);
        ani.SetStep(10);
        ani.SetStartFrame(c.from);
        ani.SetEndFrame(c.to);
        Recorder rec;
        rec.attach(ani, to);
        ani.RenderFrames();
        EXPECT_EQ(rec.events, c.events) << c.effect.toStdString();
        EXPECT_TRUE(ani.LastEffectName().isEmpty());
    }
    EXPECT_EQ(*to.PixelAt(0, 0), 0xFFFFFFFFu);
}

TEST(FxAnimation, RandomChoicePicksFromTheRegistryWithTheGenerator)
{
    TkfxBitmap from = solid(6, 6, 0xFF000000u), to = solid(6, 6, 0xFFFFFFFFu);
    TkfxAnimation ani;
    ani.SetStep(100);
    ani.SetStartFrame(&from);
    ani.SetEndFrame(&to);
    QSet<QString> seen;
    for (std::uint32_t seed = 0; seed < 400; ++seed) {
        FxSetRandSeed(seed * 7919u);
        TkfxRandom expect{seed * 7919u};
        ani.RenderFrames();
        const QString want = EffectList().Item(int(expect.Next(54))).Name;
        ASSERT_EQ(ani.LastEffectName(), want) << seed;
        seen.insert(ani.LastEffectName());
    }
    EXPECT_FALSE(seen.contains(kBitmapAnimation));
    EXPECT_GE(seen.size(), 50);
}

TEST(FxAnimation, BitmapAnimationIsAnEvenCrossFadeUnlessGivenLevels)
{
    TkfxBitmap from = solid(10, 10, 0xFF000000u), to = solid(10, 10, 0xFFFFFFFFu);
    TkfxAnimation ani;
    ani.SetEffect(kBitmapAnimation);
    ani.SetStep(10);
    ani.SetStartFrame(&from);
    ani.SetEndFrame(&to);
    Recorder rec;
    rec.attach(ani, to);
    ani.RenderFrames();
    std::vector<int> want;
    for (int p = 10; p <= 100; p += 10)
        want.push_back(std::min<int>(255, int(MulDiv(510, p, 100))));
    EXPECT_EQ(rec.alphas, want);

    QImage black(3, 3, QImage::Format_RGB32);
    black.fill(Qt::black);
    ani.SetBitmap(black); // level 0: L = MulDiv(510, p, 100) - 255
    Recorder dark;
    dark.attach(ani, to);
    ani.RenderFrames();
    want.clear();
    for (int p = 10; p <= 100; p += 10)
        want.push_back(std::max<int>(0, int(MulDiv(510, p, 100)) - 255));
    EXPECT_EQ(dark.alphas, want);
}

TEST(FxAnimation, TilesRepeatTheMask)
{
    const int w = 352, h = 288;
    TkfxBitmap from = solid(w, h, 0xFF000000u), to = solid(w, h, 0xFFFFFFFFu);
    TkfxAnimation ani;
    ani.SetEffect(QStringLiteral("矩形淡出"));
    ani.SetTileCount(3);
    ani.SetStep(40);
    ani.SetStartFrame(&from);
    ani.SetEndFrame(&to);
    std::vector<std::uint8_t> mask(118 * 97, 0);
    EffectProc(30)(mask.data(), 118, 97, 40);
    bool checked = false;
    ani.OnAfterNewFrame = [&](TkfxBitmap &, bool &abort) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(*to.PixelAt(x, y) >> 24, mask[std::size_t(x % 118 + 118 * (y % 97))]) << x << "," << y;
        checked = true;
        abort = true;
    };
    ani.RenderFrames();
    EXPECT_TRUE(checked);
}

TEST(FxAnimation, CoarserResolutionAndRotation)
{
    const int w = 40, h = 30;
    TkfxBitmap from = solid(w, h, 0xFF000000u), to = solid(w, h, 0xFFFFFFFFu);
    TkfxAnimation ani;
    ani.SetStartFrame(&from);
    ani.SetEndFrame(&to);
    ani.SetStep(50);
    std::vector<std::uint32_t> alphaRows;
    ani.OnAfterNewFrame = [&](TkfxBitmap &, bool &abort) {
        alphaRows = {*to.PixelAt(5, 0) >> 24, *to.PixelAt(5, h - 1) >> 24, *to.PixelAt(0, 5) >> 24, *to.PixelAt(w - 1, 5) >> 24};
        abort = true;
    };
    // Two pixels per mask point: the uniform dissolve stays uniform.
    ani.SetEffect(QStringLiteral("过渡"));
    ani.SetResolution(2);
    ani.RenderFrames();
    EXPECT_EQ(alphaRows, (std::vector<std::uint32_t>{128, 128, 128, 128}));
    // Rows from the top, turned upside down, come from the bottom.
    ani.SetResolution(1);
    ani.SetEffect(QStringLiteral("下滑淡入淡出"));
    ani.SetRotation(krRotate180);
    ani.RenderFrames();
    EXPECT_EQ(alphaRows[0], 0u);
    EXPECT_EQ(alphaRows[1], 255u);
    // A quarter turn clockwise: rows from the top become columns from the right.
    ani.SetRotation(krRotate90);
    ani.RenderFrames();
    EXPECT_EQ(alphaRows[2], 0u);
    EXPECT_EQ(alphaRows[3], 255u);
    ani.SetRotation(krRotate270);
    ani.RenderFrames();
    EXPECT_EQ(alphaRows[2], 255u);
    EXPECT_EQ(alphaRows[3], 0u);
}

TEST(FxAnimation, AnimateStartsAtZeroAndEndsWithTo)
{
    TkfxBitmap from = solid(64, 48, 0xFF102030u), to = solid(64, 48, 0xFFF0E0D0u);
    TkfxAnimation ani;
    ani.SetEffect(QStringLiteral("过渡"));
    ani.SetTime(50);
    ani.SetStartFrame(&from);
    ani.SetEndFrame(&to);
    QImage surface(80, 60, QImage::Format_RGB32);
    surface.fill(Qt::black);
    std::vector<std::uint32_t> shown;
    std::vector<std::string> events;
    ani.OnStart = [&](TkfxAnimation &) { events.push_back("start"); };
    ani.OnFinish = [&](TkfxAnimation &) { events.push_back("finish"); };
    ani.OnAfterNewFrame = [&](TkfxBitmap &, bool &) {
        events.push_back("frame");
        shown.push_back(surface.pixel(10 + 63, 5 + 47));
    };
    ani.Animate(surface, 10, 5);
    const std::vector<int> &percents = ani.LastAnimatePercents();
    ASSERT_FALSE(percents.empty());
    EXPECT_EQ(percents.front(), 0);
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    EXPECT_LE(percents.back(), 100);
    EXPECT_EQ(shown.size(), percents.size());
    EXPECT_EQ(shown.front(), 0xFF102030u); // drawn before the event: the first frame is "from"
    EXPECT_EQ(events.front(), "start");
    EXPECT_EQ(events.back(), "finish");
    EXPECT_EQ(surface.pixel(10, 5), 0xFFF0E0D0u);
    EXPECT_EQ(surface.pixel(5, 2), 0xFF000000u);
    EXPECT_EQ(*to.PixelAt(0, 0), 0xFFF0E0D0u);

    // Abort at once: one frame, and still "to" at the end.
    surface.fill(Qt::black);
    ani.OnAfterNewFrame = [](TkfxBitmap &, bool &abort) { abort = true; };
    ani.SetTime(9000);
    ani.Animate(surface, 0, 0);
    EXPECT_EQ(ani.LastAnimatePercents(), std::vector<int>{0});
    EXPECT_EQ(surface.pixel(1, 1), 0xFFF0E0D0u);

    // An unknown effect still ends with "to" on the surface.
    surface.fill(Qt::black);
    ani.SetEffect(QStringLiteral("nope"));
    int frames = 0;
    ani.OnAfterNewFrame = [&](TkfxBitmap &, bool &) { ++frames; };
    ani.Animate(surface, 0, 0);
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(surface.pixel(1, 1), 0xFFF0E0D0u);
}

TEST(FxAnimation, OwnedPicturesAndCaptureHook)
{
    TkfxAnimation ani;
    ani.SetEffect(QStringLiteral("过渡"));
    ani.SetStep(50);
    auto from = std::make_unique<TkfxBitmap>(solid(8, 8, 0x00000000u));
    ani.AdoptStartFrame(std::move(from));
    EXPECT_EQ(*ani.StartFrame()->PixelAt(0, 0), 0xFF000000u);
    int captures = 0;
    ani.OnCaptureEndFrame = [&](TkfxAnimation &a) {
        ++captures;
        a.AdoptEndFrame(std::make_unique<TkfxBitmap>(solid(8, 8, 0x00FFFFFFu)));
    };
    int frames = 0;
    ani.OnAfterNewFrame = [&](TkfxBitmap &, bool &) { ++frames; };
    ani.RenderFrames();
    EXPECT_EQ(captures, 1);
    EXPECT_EQ(frames, 2);
    ASSERT_NE(ani.EndFrame(), nullptr);
    EXPECT_EQ(*ani.EndFrame()->PixelAt(7, 7), 0xFFFFFFFFu);
    ani.ReleaseFrames();
    EXPECT_EQ(ani.StartFrame(), nullptr);
    EXPECT_EQ(ani.EndFrame(), nullptr);
}

TEST(FxChoice, RandomStyleDrawsTheTileCountOthersTakeThePhotos)
{
    TkfxAnimation ani;
    // A seed whose first draw below 10 is 0 keeps the previous tile count; another sets it.
    std::uint32_t zeroSeed = 0, sixSeed = 0;
    for (std::uint32_t s = 1; !zeroSeed || !sixSeed; ++s) {
        TkfxRandom r{s};
        const std::uint32_t v = r.Next(10);
        if (v == 0 && !zeroSeed)
            zeroSeed = s;
        if (v == 6 && !sixSeed)
            sixSeed = s;
    }
    ani.SetTileCount(4);
    FxSetRandSeed(zeroSeed);
    EXPECT_EQ(ChooseTransition(ani, kRandomTransition, 9), 4);
    EXPECT_EQ(ani.Effect(), kRandomTransition);
    FxSetRandSeed(sixSeed);
    EXPECT_EQ(ChooseTransition(ani, kRandomTransition, 9), 6);
    EXPECT_NE(FxRandSeed(), sixSeed); // one draw

    FxSetRandSeed(sixSeed);
    EXPECT_EQ(ChooseTransition(ani, QStringLiteral("过渡"), 9), 9);
    EXPECT_EQ(ani.Effect(), QStringLiteral("过渡"));
    EXPECT_EQ(ChooseTransition(ani, kBitmapAnimation, 2), 2);
    EXPECT_EQ(FxRandSeed(), sixSeed); // no draw for named effects
    EXPECT_EQ(ChooseTransition(ani, kRandomTransition, 3, TkfxTileRule::PhotoTileCount), 3);
    EXPECT_EQ(FxRandSeed(), sixSeed);
    EXPECT_EQ(ani.Effect(), kRandomTransition);
}

TEST(FxAnimation, SteppedRunComposesTheSameFramesAsTheOfflineRun)
{
    const TkfxBitmap from0 = solid(70, 50, 0xFF102030u), to0 = solid(70, 50, 0xFFF0E0D0u);
    for (const char *effect : {"平滑对角淡入淡出", "像素", "位图动画"}) {
        SCOPED_TRACE(effect);
        TkfxBitmap from = from0, to = to0;
        TkfxAnimation ani;
        ani.SetEffect(QString::fromUtf8(effect));
        ani.SetTileCount(2);
        ani.SetStartFrame(&from);
        ani.SetEndFrame(&to);
        std::vector<TkfxBitmap> offline;
        ani.OnAfterNewFrame = [&](TkfxBitmap &frame, bool &) { offline.push_back(frame); };
        ani.RenderPercents({0, 37, 80});
        ani.OnAfterNewFrame = nullptr;
        std::vector<std::string> events;
        ani.OnStart = [&](TkfxAnimation &) { events.push_back("start"); };
        ani.OnFinish = [&](TkfxAnimation &) { events.push_back("finish"); };

        ASSERT_TRUE(ani.BeginFrames());
        EXPECT_TRUE(ani.IsStepping());
        const int percents[] = {0, 37, 80};
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(sameBits(ani.FrameAt(percents[i]), offline[std::size_t(i)])) << percents[i];
        ani.EndFrames();
        EXPECT_FALSE(ani.IsStepping());
        EXPECT_EQ(events, (std::vector<std::string>{"start", "finish"}));
        EXPECT_EQ(*to.PixelAt(5, 5), 0xFFF0E0D0u) << "the closing pass restores the alpha of \"to\"";
    }

    // Nothing to compose: false, and the caller shows "to" itself.
    TkfxBitmap from = from0, to = to0;
    TkfxAnimation ani;
    int finished = 0;
    ani.OnFinish = [&](TkfxAnimation &) { ++finished; };
    ani.SetStartFrame(&from);
    ani.SetEndFrame(&to);
    ani.SetEffect(QStringLiteral("nope"));
    EXPECT_FALSE(ani.BeginFrames());
    EXPECT_EQ(finished, 1);
    ani.SetEndFrame(nullptr);
    ani.SetEffect(QStringLiteral("过渡"));
    EXPECT_FALSE(ani.BeginFrames());
    EXPECT_EQ(finished, 1) << "a missing picture fires no event";
    ani.EndFrames(); // nothing going on: nothing happens
}
