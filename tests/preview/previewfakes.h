#pragma once
// Stand-ins for the preview's clock, worker and music player: time moves only when a test moves
// it, pictures are drawn at once, and the music player records what it was told.

#include "model/musicplayer.h"
#include "preview/playerclock.h"
#include "preview/previewworker.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>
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

// Draws every picture at once, on the caller's thread.
class InstantWorker : public TPreviewWorker {
public:
    void run(Work work, Done done) override { done(work()); }
};

class FakeMusicPlayer : public TMusicPlayer {
public:
    QStringList played;    // every Play, in order
    QStringList refused;   // files Play turns down
    int closes = 0;

    bool Play(const QString &path) override
    {
        played << path;
        file_ = path;
        position_ = 0;
        if (refused.contains(path)) {
            mode_ = Mode::Stopped;
            return false;
        }
        mode_ = Mode::Playing;
        return true;
    }
    void Pause() override
    {
        if (mode_ == Mode::Playing)
            mode_ = Mode::Paused;
        else if (mode_ == Mode::Paused)
            mode_ = Mode::Playing;
    }
    void Stop() override { mode_ = Mode::Stopped; }
    void Close() override
    {
        ++closes;
        mode_ = Mode::Stopped;
        file_.clear();
    }
    Mode mode() const override { return mode_; }
    std::int64_t position() const override { return position_; }
    void setPosition(std::int64_t ms) override { position_ = ms; }

    // The track plays on / comes to its end by itself.
    void progress(std::int64_t ms) { position_ += ms; }
    void endTrack()
    {
        position_ = std::max<std::int64_t>(position_, 1);
        mode_ = Mode::Stopped;
    }
    QString file() const { return file_; }

private:
    Mode mode_ = Mode::Stopped;
    std::int64_t position_ = 0;
    QString file_;
};

} // namespace vistrola::test
