#include "production/burn/writerlist.h"

#include "production/burn/cdrdaowriter.h"

#include <QTimer>
#include <QtConcurrent>

#include <mutex>
#include <optional>

namespace vistrola {

namespace {

std::mutex cacheMutex;
std::optional<WriterScan> &cache()
{
    static std::optional<WriterScan> scan;
    return scan;
}

} // namespace

WriterList::WriterList(std::shared_ptr<DiscWriter> backend, QObject *parent) : QObject(parent), backend_(std::move(backend))
{
    qRegisterMetaType<vistrola::WriterScan>();
    connect(&watcher_, &QFutureWatcher<WriterScan>::finished, this, &WriterList::listed);
}

WriterList::~WriterList()
{
    // The listing holds its own backend and ends on its own (cdrdao is stopped at once); its
    // result is dropped.
    stop_->store(true);
    watcher_.disconnect(this);
}

void WriterList::clearCache()
{
    std::lock_guard<std::mutex> lock(cacheMutex);
    cache().reset();
}

void WriterList::start()
{
    if (!ready_ && !backend_) {
        std::lock_guard<std::mutex> lock(cacheMutex);
        if (cache()) {
            scan_ = *cache();
            ready_ = true;
        }
    }
    if (ready_)
        QTimer::singleShot(0, this, [this] { emit ready(scan_); });
    refresh();
}

void WriterList::refresh()
{
    // A listing that has ended but whose result is still on its way counts as running: the
    // watcher's own state turns false before listed() runs.
    if (listing_)
        return;
    listing_ = true;
    std::shared_ptr<DiscWriter> backend = backend_;
    if (!backend) {
        auto cdrdao = std::make_shared<CdrdaoWriter>();
        cdrdao->setListLimits(timeoutMs_, [stop = stop_] { return stop->load(); });
        backend = cdrdao;
    }
    const bool cached = !backend_;
    watcher_.setFuture(QtConcurrent::run([backend, cached] {
        WriterScan scan = backend->ListWriters();
        // A listing that was stopped or timed out on the bus keeps the last good one in the cache.
        if (cached && (scan.available || !scan.writers.isEmpty())) {
            std::lock_guard<std::mutex> lock(cacheMutex);
            cache() = scan;
        }
        return scan;
    }));
}

void WriterList::listed()
{
    scan_ = watcher_.result();
    listing_ = false;
    ready_ = true;
    emit ready(scan_);
}

} // namespace vistrola
