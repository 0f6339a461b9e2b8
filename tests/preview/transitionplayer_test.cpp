// The timer-driven transition player: its pace, its end on "to", Abort and Cancel, and an effect
// that cannot be composed.

#include "preview/transitionplayer.h"
#include "previewfakes.h"

#include <gtest/gtest.h>

using namespace vistrola;
using namespace vistrola::test;

namespace {

TkfxBitmap solid(int w, int h, std::uint32_t colour)
{
    TkfxBitmap b(w, h);
    std::fill(b.Bits(), b.Bits() + b.PixelCount(), colour);
    return b;
}

constexpr std::uint32_t kFrom = 0xFF0000FFu, kTo = 0xFF00FF00u;

struct Sample {
    FakeClock clock;
    TkfxBitmap from = solid(40, 30, kFrom), to = solid(40, 30, kTo);
    TTransitionPlayer player{clock};
    std::vector<std::pair<std::int64_t, std::uint32_t>> frames; // time, pixel (20, 15)
    int finished = 0;
    std::int64_t finishedAt = -1;

    explicit Sample(const QString &effect, int ms)
    {
        player.animation().SetEffect(effect);
        player.animation().SetTime(ms);
        player.animation().SetStartFrame(&from);
        player.animation().SetEndFrame(&to);
        QObject::connect(&player, &TTransitionPlayer::frameReady,
                         [this](const TkfxBitmap &f) { frames.emplace_back(clock.nowMs(), *f.PixelAt(20, 15)); });
        QObject::connect(&player, &TTransitionPlayer::finished, [this] {
            ++finished;
            finishedAt = clock.nowMs();
        });
    }
};

} // namespace

TEST(TransitionPlayer, ShowsOneFramePerTickForItsTimeAndEndsOnTo)
{
    Sample run(QStringLiteral("淡入"), 400);
    const std::int64_t start = run.clock.nowMs();
    run.player.Play();
    EXPECT_TRUE(run.frames.empty()) << "the first frame comes from the event loop";
    run.clock.advance(0);
    ASSERT_EQ(run.frames.size(), 1u);
    EXPECT_EQ(run.frames[0].second, kFrom) << "the first frame is at 0 %";
    run.clock.advance(5000);

    EXPECT_EQ(run.finished, 1);
    EXPECT_EQ(run.finishedAt - start, 400) << "the run lasts its Time";
    EXPECT_EQ(run.frames.back().second, kTo);
    // One frame per tick of 16 ms: 0, 16, ..., 384, then "to".
    EXPECT_EQ(run.player.FramesShown(), 25);
    EXPECT_EQ(int(run.frames.size()), run.player.FramesShown() + 1);
    for (std::size_t i = 1; i + 1 < run.frames.size(); ++i)
        EXPECT_EQ(run.frames[i].first - run.frames[i - 1].first, TTransitionPlayer::kFrameIntervalMs);
    EXPECT_FALSE(run.player.IsPlaying());
    EXPECT_EQ(*run.to.PixelAt(0, 0) >> 24, 0xFFu) << "the closing pass restored the alpha of \"to\"";
}

TEST(TransitionPlayer, AbortEndsAtTheNextTickOnToCancelEndsSilently)
{
    Sample aborted(QStringLiteral("淡入"), 2000);
    aborted.player.Play();
    aborted.clock.advance(100);
    const std::size_t shown = aborted.frames.size();
    aborted.player.Abort();
    aborted.clock.advance(16);
    EXPECT_EQ(aborted.finished, 1);
    ASSERT_EQ(aborted.frames.size(), shown + 1);
    EXPECT_EQ(aborted.frames.back().second, kTo);

    Sample cancelled(QStringLiteral("淡入"), 2000);
    cancelled.player.Play();
    cancelled.clock.advance(100);
    const std::size_t before = cancelled.frames.size();
    cancelled.player.Cancel();
    cancelled.clock.advance(5000);
    EXPECT_EQ(cancelled.finished, 0);
    EXPECT_EQ(cancelled.frames.size(), before);
    EXPECT_FALSE(cancelled.player.IsPlaying());
}

TEST(TransitionPlayer, AnEffectThatCannotBeComposedShowsToAtOnce)
{
    Sample run(QStringLiteral("no such effect"), 2000);
    run.player.Play();
    run.clock.advance(0);
    EXPECT_EQ(run.finished, 1);
    ASSERT_EQ(run.frames.size(), 1u);
    EXPECT_EQ(run.frames[0].second, kTo);
    EXPECT_EQ(run.player.FramesShown(), 0);
}

TEST(TransitionPlayer, AHandlerMayStartTheNextRunFromFinished)
{
    Sample run(QStringLiteral("淡出"), 100);
    QObject::connect(&run.player, &TTransitionPlayer::finished, [&] {
        if (run.finished == 1)
            run.player.Play();
    });
    run.player.Play();
    run.clock.advance(1000);
    EXPECT_EQ(run.finished, 2);
    EXPECT_EQ(run.frames.back().second, kTo);
}
