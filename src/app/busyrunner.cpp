#include "app/busyrunner.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace vistrola {

void BusyRunner::cancel()
{
    if (progress_)
        progress_->cancel();
}

void BusyRunner::run(const std::function<void(ThreadedProgress &)> &work, const std::function<void()> &onTick)
{
    ThreadedProgress progress;
    progress_ = &progress;
    running_ = true;
    display_.busyBegin(progress);

    QEventLoop loop;
    QFutureWatcher<void> watcher;
    QObject::connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
    QTimer tick;
    tick.setInterval(40);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (onTick)
            onTick();
        display_.busyUpdate(progress);
    });
    watcher.setFuture(QtConcurrent::run([&work, &progress] { work(progress); }));
    tick.start();
    if (!watcher.isFinished())
        loop.exec();
    watcher.waitForFinished();
    tick.stop();
    if (onTick)
        onTick();
    display_.busyUpdate(progress);

    display_.busyEnd();
    running_ = false;
    progress_ = nullptr;
}

} // namespace vistrola
