#pragma once
// Time for the players that run on screen (the preview and the transition player): a monotonic
// clock and one-shot timers. The desktop program uses the steady clock and Qt timers on the
// thread that creates them; tests put a clock of their own in its place and move time by hand, so
// a slideshow of minutes runs in no time and every step can be checked.

#include <cstdint>
#include <functional>
#include <memory>

namespace vistrola {

class TPlayerTimer {
public:
    virtual ~TPlayerTimer() = default;
    // Calls onTimeout once, `ms` (0 or more) from now; a wait already running is replaced.
    virtual void start(int ms) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

    std::function<void()> onTimeout;
};

class TPlayerClock {
public:
    virtual ~TPlayerClock() = default;
    // Milliseconds on a clock that never goes back.
    virtual std::int64_t nowMs() const = 0;
    virtual std::unique_ptr<TPlayerTimer> createTimer() = 0;
};

// The steady clock and precise Qt timers; its timers fire on the thread that created them.
TPlayerClock &SystemPlayerClock();

} // namespace vistrola
