#pragma once
// Picture work of the preview that may take longer than a frame (decoding a large photo, drawing a
// menu page with its thumbnails) runs here, away from the window's thread, while the player keeps
// showing what it shows. The result comes back on the thread that owns the worker, to a receiver
// that is still there: a receiver or worker that is gone by then drops it. Tests replace run()
// with one that answers at once.

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>

namespace vistrola {

struct TPreviewPicture {
    QImage image;
    bool ok = true;
    QString error; // why it failed (for the log; the user sees the player's own message)
};

class TPreviewWorker : public QObject {
    Q_OBJECT
public:
    using Work = std::function<TPreviewPicture()>;
    using Done = std::function<void(TPreviewPicture)>;

    using QObject::QObject;

    // Runs `work` on a worker thread (it must own what it reads) and then `done` with the result
    // on this object's thread, while `receiver` (whose members `done` may use) still lives.
    virtual void run(const QObject *receiver, Work work, Done done);
};

} // namespace vistrola
