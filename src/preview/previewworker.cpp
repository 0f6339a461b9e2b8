#include "preview/previewworker.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QtConcurrent>

namespace vistrola {

void TPreviewWorker::run(const QObject *receiver, Work work, Done done)
{
    // The watcher belongs to this object, the answer's connection to the receiver: when either
    // is gone, the answer is dropped; the work itself finishes on its own copies.
    auto *watcher = new QFutureWatcher<TPreviewPicture>(this);
    connect(watcher, &QFutureWatcher<TPreviewPicture>::finished, watcher, &QObject::deleteLater);
    connect(watcher, &QFutureWatcher<TPreviewPicture>::finished, receiver,
            [watcher, done = std::move(done)] { done(watcher->result()); });
    watcher->setFuture(QtConcurrent::run([work = std::move(work)] {
        try {
            return work();
        } catch (...) {
            TPreviewPicture failed;
            failed.ok = false;
            failed.error = QCoreApplication::translate("Preview", "unexpected error");
            return failed;
        }
    }));
}

} // namespace vistrola
