#pragma once
// Runs long file work (loading, saving, reading files for the lists) on a worker thread while the
// window keeps painting and answering the Cancel button. The caller's code stays sequential: run()
// returns when the work has finished, the event loop having run meanwhile. That wait is a nested
// event loop, which is why this lives with the windows and not in the core.

#include "model/threadedprogress.h"

#include <functional>

namespace vistrola {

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
