#include "preview/playerclock.h"

#include <QTimer>

#include <chrono>

namespace vistrola {

namespace {

class QtPlayerTimer : public TPlayerTimer {
public:
    QtPlayerTimer()
    {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (onTimeout)
                onTimeout();
        });
    }
    void start(int ms) override { timer_.start(ms < 0 ? 0 : ms); }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

class SteadyPlayerClock : public TPlayerClock {
public:
    std::int64_t nowMs() const override
    {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
    std::unique_ptr<TPlayerTimer> createTimer() override { return std::make_unique<QtPlayerTimer>(); }
};

} // namespace

TPlayerClock &SystemPlayerClock()
{
    static SteadyPlayerClock clock;
    return clock;
}

} // namespace vistrola
