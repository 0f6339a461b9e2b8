#pragma once
// A player clock whose time moves only when a test moves it: the preview, the transition sample
// and the viewer's transitions run on it, so a transition of seconds runs in no time and every
// step can be checked, without sleeps or the real clock.

#include "preview/playerclock.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace vistrola::test {

class FakeClock : public TPlayerClock {
public:
    class Timer : public TPlayerTimer {
    public:
        explicit Timer(FakeClock &clock) : clock_(clock) { clock_.timers_.push_back(this); }
        ~Timer() override { std::erase(clock_.timers_, this); }
        void start(int ms) override
        {
            active_ = true;
            due_ = clock_.now_ + std::max(ms, 0);
            order_ = ++clock_.starts_;
        }
        void stop() override { active_ = false; }
        bool isActive() const override { return active_; }

    private:
        friend class FakeClock;
        FakeClock &clock_;
        bool active_ = false;
        std::int64_t due_ = 0;
        std::uint64_t order_ = 0;
    };

    std::int64_t nowMs() const override { return now_; }
    std::unique_ptr<TPlayerTimer> createTimer() override { return std::make_unique<Timer>(*this); }

    // Moves time on by `ms`, firing every timer that falls due on the way, in time order.
    void advance(std::int64_t ms)
    {
        const std::int64_t target = now_ + ms;
        for (;;) {
            Timer *next = nullptr;
            for (Timer *t : timers_)
                if (t->active_ && t->due_ <= target
                    && (!next || t->due_ < next->due_ || (t->due_ == next->due_ && t->order_ < next->order_)))
                    next = t;
            if (!next)
                break;
            now_ = next->due_;
            next->active_ = false;
            if (next->onTimeout)
                next->onTimeout();
        }
        now_ = target;
    }

private:
    std::int64_t now_ = 1000;
    std::uint64_t starts_ = 0;
    std::vector<Timer *> timers_;
};

} // namespace vistrola::test
