#pragma once
// Runs long file work (loading, saving, reading files for the lists) on a worker thread while the
// window keeps painting and answering the Cancel button. The caller's code stays sequential: run()
// returns when the work has finished, the event loop having run meanwhile.

#include "model/progress.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <mutex>

namespace vistrola {

// A ProgressSink the worker thread writes and the user-interface thread reads.
class ThreadedProgress : public ProgressSink {
public:
    void setStatus(const QString &text) override;
    void begin(std::int64_t maximum) override;
    void setPosition(std::int64_t position) override;
    void advance(std::int64_t by = 1) override;
    bool isCancelled() override { return cancelled_.load(); }

    void cancel() { cancelled_.store(true); }
    std::int64_t maximum() const { return maximum_.load(); }
    std::int64_t position() const { return position_.load(); }
    // The status text set since the last call, if any.
    bool takeStatus(QString &text);

private:
    std::atomic<std::int64_t> maximum_{0};
    std::atomic<std::int64_t> position_{0};
    std::atomic<bool> cancelled_{false};
    std::mutex mutex_;
    QString status_;
    bool statusChanged_ = false;
};

// What the window shows while work runs; implemented by the main window's status bar.
class BusyDisplay {
public:
    virtual ~BusyDisplay() = default;
    virtual void busyBegin(ThreadedProgress &progress) = 0; // show progress and Cancel
    virtual void busyUpdate(ThreadedProgress &progress) = 0;
    virtual void busyEnd() = 0;                             // hide them again
};

class BusyRunner {
public:
    explicit BusyRunner(BusyDisplay &display) : display_(display) {}

    bool isRunning() const { return running_; }
    // Asks the running work to stop at its next item (the Cancel button).
    void cancel();

    // Runs `work` on a worker thread; `onTick` (optional) runs on this thread about every 40 ms
    // while the work runs and once more after it ended, to take over partial results.
    void run(const std::function<void(ThreadedProgress &)> &work, const std::function<void()> &onTick = {});

private:
    BusyDisplay &display_;
    bool running_ = false;
    ThreadedProgress *progress_ = nullptr;
};

} // namespace vistrola
