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
    // The listing holds its own backend; it ends on its own, its result is dropped.
    watcher_.disconnect(this);
}

void WriterList::clearCache()
{
    std::lock_guard<std::mutex> lock(cacheMutex);
    cache().reset();
}

void WriterList::start()
{
    if (watcher_.isRunning())
        return;
    if (ready_) {
        QTimer::singleShot(0, this, [this] { emit ready(scan_); });
        return;
    }
    if (!backend_) {
        std::lock_guard<std::mutex> lock(cacheMutex);
        if (cache()) {
            scan_ = *cache();
            ready_ = true;
            QTimer::singleShot(0, this, [this] { emit ready(scan_); });
            return;
        }
    }
    refresh();
}

void WriterList::refresh()
{
    if (watcher_.isRunning())
        return;
    std::shared_ptr<DiscWriter> backend = backend_ ? backend_ : std::make_shared<CdrdaoWriter>();
    const bool cached = !backend_;
    watcher_.setFuture(QtConcurrent::run([backend, cached] {
        WriterScan scan = backend->ListWriters();
        if (cached) {
            std::lock_guard<std::mutex> lock(cacheMutex);
            cache() = scan;
        }
        return scan;
    }));
}

void WriterList::listed()
{
    scan_ = watcher_.result();
    ready_ = true;
    emit ready(scan_);
}

} // namespace vistrola
