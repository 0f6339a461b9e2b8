#pragma once
// Runs long file work (loading, saving, reading files for the lists, an editor operation) on a
// worker thread while the window keeps painting and answering the Cancel button. start() returns
// at once; the progress shows from a timer, and the code that needs the work's result runs in
// `done`, on the window's thread, after the work has ended.

#include "model/threadedprogress.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

template <typename T>
class QFutureWatcher;

namespace vistrola {

// What the window shows while work runs; implemented by the main window's status bar.
class BusyDisplay {
public:
    virtual ~BusyDisplay() = default;
    virtual void busyBegin(ThreadedProgress &progress) = 0; // show progress and Cancel
    virtual void busyUpdate(ThreadedProgress &progress) = 0;
    virtual void busyEnd() = 0;                             // hide them again
};

class BusyRunner : public QObject {
    Q_OBJECT
public:
    explicit BusyRunner(BusyDisplay &display, QObject *parent = nullptr);
    ~BusyRunner() override;

    bool isRunning() const { return running_; }
    // Asks the running work to stop at its next item (the Cancel button).
    void cancel();

    // Starts `work` on a worker thread; false (nothing started) while other work runs. `onTick`
    // (optional) runs on this thread about every 40 ms while the work runs, and once more after
    // it ended, to take over partial results. `done` runs on this thread once the work has ended
    // and the display is back (isRunning() is false by then, so `done` may start more work).
    // `work` must own what it touches, or touch only what stays until `done`.
    bool start(std::function<void(ThreadedProgress &)> work, std::function<void()> onTick, std::function<void()> done);

private:
    void tick();
    void finished();

    BusyDisplay &display_;
    bool running_ = false;
    std::shared_ptr<ThreadedProgress> progress_;
    std::function<void()> onTick_;
    std::function<void()> done_;
    QTimer timer_;
    QFutureWatcher<void> *watcher_ = nullptr;
};

} // namespace vistrola
