#pragma once
// The CD writers for a window, listed off the user-interface thread (cdrdao takes a moment per
// drive). The first listing of the default backend is kept for the life of the process, so the
// burner settings fill at once when the wizard opens again; refresh() looks for drives again.

#include "production/burn/discwriter.h"

#include <QFutureWatcher>
#include <QObject>

#include <memory>

namespace vistrola {

class WriterList : public QObject {
    Q_OBJECT
public:
    // Lists the drives with `backend`; without one, with cdrdao (and the process-wide cache).
    explicit WriterList(std::shared_ptr<DiscWriter> backend = {}, QObject *parent = nullptr);
    ~WriterList() override;

    // Starts a listing unless one is known or running; ready() follows, also for a known one.
    void start();
    // Lists again, even when a listing is known.
    void refresh();
    bool isListing() const { return watcher_.isRunning(); }
    bool isReady() const { return ready_; }
    // The last listing (empty until ready).
    const WriterScan &scan() const { return scan_; }

    // Forgets the process-wide listing (tests).
    static void clearCache();

signals:
    void ready(const vistrola::WriterScan &scan);

private:
    void listed();

    std::shared_ptr<DiscWriter> backend_;
    QFutureWatcher<WriterScan> watcher_;
    WriterScan scan_;
    bool ready_ = false;
};

} // namespace vistrola
