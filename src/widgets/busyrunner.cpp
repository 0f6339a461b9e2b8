/*
 * Drives one piece of work at a time. start runs it through QtConcurrent with a fresh shared
 * ThreadedProgress, and a 40 ms timer feeds onTick and the display. The watcher's finished signal,
 * delivered on this object's thread, stops the timer, resets the state and calls done last.
 */
#include "widgets/busyrunner.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace vistrola {

BusyRunner::BusyRunner(BusyDisplay &display, QObject *parent)
    : QObject(parent), display_(display), watcher_(new QFutureWatcher<void>(this))
{
    timer_.setInterval(40);
    connect(&timer_, &QTimer::timeout, this, &BusyRunner::tick);
    connect(watcher_, &QFutureWatcher<void>::finished, this, &BusyRunner::finished);
}

BusyRunner::~BusyRunner()
{
    // The work holds the window's data until it ends: it is told to stop and waited for.
    if (running_) {
        progress_->cancel();
        // Blocks the destructor until the worker returns, so the work does not go on after the
        // runner and its display are gone.
        watcher_->waitForFinished();
    }
}

void BusyRunner::cancel()
{
    if (progress_)
        progress_->cancel();
}

bool BusyRunner::start(std::function<void(ThreadedProgress &)> work, std::function<void()> onTick, std::function<void()> done)
{
    if (running_)
        return false;
    running_ = true;
    progress_ = std::make_shared<ThreadedProgress>();
    onTick_ = std::move(onTick);
    done_ = std::move(done);
    display_.busyBegin(*progress_);
    // The lambda holds its own reference to the progress, which keeps it alive for the worker
    // independently of progress_.
    watcher_->setFuture(QtConcurrent::run([work = std::move(work), progress = progress_] { work(*progress); }));
    timer_.start();
    return true;
}

void BusyRunner::tick()
{
    if (onTick_)
        onTick_();
    display_.busyUpdate(*progress_);
}

void BusyRunner::finished()
{
    timer_.stop();
    tick();
    display_.busyEnd();
    running_ = false;
    // The progress is dropped only after the final tick above has shown it.
    progress_.reset();
    onTick_ = nullptr;
    // Taken out first: `done` may start the next work.
    const std::function<void()> done = std::move(done_);
    done_ = nullptr;
    if (done)
        done();
}

} // namespace vistrola
