#include "imaging/thumbnailloader.h"

#include "imaging/imageio.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMetaObject>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace vistrola {

ThumbnailLoader::ThumbnailLoader(QSize box, int threads, QObject *parent)
    : QObject(parent),
      box_(box),
      threadCount_(threads > 0 ? threads : std::max(1, int(std::thread::hardware_concurrency()))),
      made_(96 * 1024 * 1024)
{
    qRegisterMetaType<QList<vistrola::ThumbnailResult>>();
}

ThumbnailLoader::~ThumbnailLoader()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread &t : workers_)
        t.join();
}

void ThumbnailLoader::ensureWorkers()
{
    // Called with the lock held. Workers start on the first request and then wait for more.
    while (int(workers_.size()) < threadCount_ && int(workers_.size()) < int(queue_.size()) + inFlight_)
        workers_.emplace_back([this] { workerLoop(); });
}

void ThumbnailLoader::request(std::uint64_t id, const QString &path)
{
    {
        std::lock_guard lock(mutex_);
        queue_.push_back({id, path, generation_});
        ensureWorkers();
    }
    wake_.notify_one();
}

void ThumbnailLoader::discard(const std::vector<std::uint64_t> &ids)
{
    if (ids.empty())
        return;
    const std::unordered_set<std::uint64_t> gone(ids.begin(), ids.end());
    std::lock_guard lock(mutex_);
    queue_.erase(std::remove_if(queue_.begin(), queue_.end(), [&](const Job &j) { return gone.count(j.id) > 0; }),
                 queue_.end());
}

void ThumbnailLoader::prioritize(const std::vector<std::uint64_t> &ids)
{
    if (ids.empty())
        return;
    std::unordered_map<std::uint64_t, size_t> rank;
    for (size_t i = 0; i < ids.size(); ++i)
        rank.emplace(ids[i], i);
    std::lock_guard lock(mutex_);
    std::stable_partition(queue_.begin(), queue_.end(), [&](const Job &j) { return rank.count(j.id) > 0; });
    const auto firstOther = std::find_if(queue_.begin(), queue_.end(), [&](const Job &j) { return rank.count(j.id) == 0; });
    std::stable_sort(queue_.begin(), firstOther, [&](const Job &a, const Job &b) { return rank[a.id] < rank[b.id]; });
}

void ThumbnailLoader::discardAll()
{
    std::lock_guard lock(mutex_);
    queue_.clear();
    done_.clear();
    ++generation_;
}

int ThumbnailLoader::pending() const
{
    std::lock_guard lock(mutex_);
    return int(queue_.size() + done_.size()) + inFlight_;
}

void ThumbnailLoader::workerLoop()
{
#ifdef __linux__
    // Thumbnails are background work: the window's own thread goes first on a busy machine.
    setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 5);
#endif
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_)
            return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        ++inFlight_;
        lock.unlock();

        // A file is known by its path, size and modification time: an edited photo is read again.
        const QFileInfo info(job.path);
        const QString key = job.path + QLatin1Char('|') + QString::number(info.size()) + QLatin1Char('|')
                            + QString::number(info.lastModified().toMSecsSinceEpoch());
        QImage image;
        bool cached = false;
        {
            std::lock_guard cacheLock(mutex_);
            if (const QImage *hit = made_.object(key)) {
                image = *hit;
                cached = true;
            }
        }
        if (!cached)
            image = ReadThumbnail(job.path, box_);
        Done done{{job.id, image}, job.generation};

        lock.lock();
        if (!cached && !image.isNull())
            made_.insert(key, new QImage(image), qsizetype(std::max<qint64>(image.sizeInBytes(), 1)));
        --inFlight_;
        if (job.generation != generation_)
            continue;
        done_.push_back(std::move(done));
        if (!deliveryPosted_) {
            // One delivery at a time is queued; results that arrive meanwhile join its batch.
            deliveryPosted_ = true;
            QMetaObject::invokeMethod(this, &ThumbnailLoader::deliver, Qt::QueuedConnection);
        }
    }
}

void ThumbnailLoader::deliver()
{
    QList<ThumbnailResult> batch;
    bool idleNow = false;
    {
        std::lock_guard lock(mutex_);
        deliveryPosted_ = false;
        batch.reserve(qsizetype(done_.size()));
        for (Done &d : done_)
            if (d.generation == generation_)
                batch.push_back(std::move(d.result));
        done_.clear();
        idleNow = queue_.empty() && inFlight_ == 0;
    }
    if (!batch.isEmpty())
        emit ready(batch);
    if (idleNow && !batch.isEmpty())
        emit idle();
}

} // namespace vistrola
