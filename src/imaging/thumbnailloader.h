#pragma once
// Makes the thumbnails of the photo list on worker threads, in the order they were asked for, and
// hands them back to the user-interface thread in batches. Thumbnails made once are kept (by file,
// size and modification time, up to about 96 MB), so showing an album again is quick. Each request carries the id of the row
// it is for, never a row number: rows move while their thumbnails are being made, and a result
// always finds the row it belongs to (or none, when the row is gone).

#include <QCache>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace vistrola {

struct ThumbnailResult {
    std::uint64_t id = 0;
    QImage image; // null when the file could not be read as a picture
};

class ThumbnailLoader : public QObject {
    Q_OBJECT
public:
    // `box` is the thumbnail size (pictures are fitted into it, never enlarged); `threads` = 0
    // uses one worker per processor core.
    explicit ThumbnailLoader(QSize box = QSize(80, 60), int threads = 0, QObject *parent = nullptr);
    ~ThumbnailLoader() override;

    QSize box() const { return box_; }

    // Queues a file; results come back in `ready` (roughly in request order).
    void request(std::uint64_t id, const QString &path);
    // Forgets queued requests of these ids (a thumbnail already being made is still delivered).
    void discard(const std::vector<std::uint64_t> &ids);
    // Moves the queued requests of these ids to the front (in the given order): the thumbnails
    // the user is looking at come first.
    void prioritize(const std::vector<std::uint64_t> &ids);
    // Forgets every request; results still under way are dropped.
    void discardAll();
    // Requests not yet delivered.
    int pending() const;

    // Runs `ready` for everything finished so far (also done by itself through the event loop).
    void deliver();

signals:
    void ready(const QList<vistrola::ThumbnailResult> &batch);
    // Every request was delivered.
    void idle();

private:
    struct Job {
        std::uint64_t id;
        QString path;
        std::uint64_t generation;
    };
    struct Done {
        ThumbnailResult result;
        std::uint64_t generation;
    };
    void workerLoop();
    void ensureWorkers();

    const QSize box_;
    const int threadCount_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    std::vector<Done> done_;
    std::uint64_t generation_ = 0;
    int inFlight_ = 0;
    bool deliveryPosted_ = false;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
    QCache<QString, QImage> made_; // guarded by mutex_
};

} // namespace vistrola
