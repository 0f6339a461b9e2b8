#include "preview/transitionplayer.h"

#include "model/numeric.h"

#include <algorithm>

namespace vistrola {

TTransitionPlayer::TTransitionPlayer(TPlayerClock &clock, QObject *parent)
    : QObject(parent), clock_(clock), timer_(clock.createTimer())
{
    timer_->onTimeout = [this] { tick(); };
}

TTransitionPlayer::~TTransitionPlayer()
{
    // The pictures may already be gone with their owner (a window's members go before its child
    // objects): a run still going on is dropped with the animation, without its closing pass.
    timer_->onTimeout = nullptr;
    timer_->stop();
}

void TTransitionPlayer::Play()
{
    Cancel();
    ++run_;
    playing_ = true;
    started_ = false;
    abort_ = false;
    frames_ = 0;
    timer_->start(0);
}

void TTransitionPlayer::Abort()
{
    if (playing_)
        abort_ = true;
}

void TTransitionPlayer::Cancel()
{
    ++run_;
    timer_->stop();
    if (playing_ && composing_)
        animation_.EndFrames();
    playing_ = false;
    composing_ = false;
}

void TTransitionPlayer::tick()
{
    if (!playing_)
        return;
    if (!started_) {
        started_ = true;
        startMs_ = clock_.nowMs();
        try {
            composing_ = animation_.BeginFrames();
        } catch (...) {
            // An effect that cannot be composed ends on the plain "to" picture.
            composing_ = false;
        }
        if (!composing_) {
            finish(false);
            return;
        }
    }
    const std::int64_t elapsed = clock_.nowMs() - startMs_;
    const int time = animation_.Time();
    if (abort_ || elapsed >= time) {
        finish(true);
        return;
    }
    const int percent = int(std::min<std::int64_t>(Round(static_cast<long double>(elapsed) / time * 100), 100));
    const std::uint64_t run = run_;
    ++frames_;
    emit frameReady(animation_.FrameAt(percent));
    if (run != run_)
        return; // a handler cancelled this run or started another
    // The last wait ends on the transition's end, so the run keeps its length.
    timer_->start(int(std::min<std::int64_t>(kFrameIntervalMs, time - elapsed)));
}

void TTransitionPlayer::finish(bool composed)
{
    if (composed)
        animation_.EndFrames(); // restores the alpha of "to"
    composing_ = false;
    playing_ = false;
    const std::uint64_t run = run_;
    if (const TkfxBitmap *to = animation_.EndFrame(); to && !to->IsEmpty())
        emit frameReady(*to);
    if (run == run_)
        emit finished();
}

} // namespace vistrola
