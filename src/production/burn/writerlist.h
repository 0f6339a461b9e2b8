#pragma once
// The CD writers for a window, listed off the user-interface thread (cdrdao takes a moment per
// drive). The last listing of the default backend is kept for the life of the process, so the
// burner settings fill at once when the wizard opens again, while start() looks for drives again
// in the background (a drive plugged in meanwhile). The default backend's cdrdao calls end after a
// time-out, and when the list goes (the window closed, the program ends) its listing is stopped.

#include "production/burn/discwriter.h"

#include <QFutureWatcher>
#include <QObject>

#include <atomic>
#include <memory>

namespace vistrola {

class WriterList : public QObject {
    Q_OBJECT
public:
    // Lists the drives with `backend`; without one, with cdrdao (and the process-wide cache).
    explicit WriterList(std::shared_ptr<DiscWriter> backend = {}, QObject *parent = nullptr);
    ~WriterList() override;

    // Reports the known listing at once (ready()), and lists again unless a listing is running;
    // ready() follows again when it ends.
    void start();
    // Lists again, even when a listing is known.
    void refresh();
    // True from the start of a listing until its result is delivered (ready()).
    bool isListing() const { return listing_; }
    bool isReady() const { return ready_; }
    // The last listing (empty until ready).
    const WriterScan &scan() const { return scan_; }

    // Forgets the process-wide listing (tests).
    static void clearCache();
    // How long one cdrdao call of the default backend may take (default 30 s).
    void setTimeoutMs(int ms) { timeoutMs_ = ms; }

signals:
    void ready(const vistrola::WriterScan &scan);

private:
    void listed();

    std::shared_ptr<DiscWriter> backend_;
    // Set when the list goes: a default listing still running stops.
    std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
    int timeoutMs_ = 30000;
    QFutureWatcher<WriterScan> watcher_;
    WriterScan scan_;
    bool ready_ = false;
    bool listing_ = false;
};

} // namespace vistrola
