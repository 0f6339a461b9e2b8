#include "preview/previewworker.h"

#include <QFutureWatcher>
#include <QtConcurrent>

namespace vistrola {

void TPreviewWorker::run(Work work, Done done)
{
    // The watcher belongs to this object: when the player (and with it the worker) is gone, the
    // answer is dropped; the work itself finishes on its own copies.
    auto *watcher = new QFutureWatcher<TPreviewPicture>(this);
    connect(watcher, &QFutureWatcher<TPreviewPicture>::finished, this, [watcher, done = std::move(done)] {
        TPreviewPicture result = watcher->result();
        watcher->deleteLater();
        done(std::move(result));
    });
    watcher->setFuture(QtConcurrent::run([work = std::move(work)] {
        try {
            return work();
        } catch (...) {
            TPreviewPicture failed;
            failed.ok = false;
            failed.error = QStringLiteral("unexpected error");
            return failed;
        }
    }));
}

} // namespace vistrola
