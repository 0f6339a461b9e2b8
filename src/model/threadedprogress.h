#pragma once
// A ProgressSink that one thread writes (the work) and another reads (whoever shows the progress
// and offers Cancel): position, maximum and the cancel request are atomics, the status text is
// handed over under a lock.

#include "model/progress.h"

#include <QString>
#include <atomic>
#include <cstdint>
#include <mutex>

namespace vistrola {

class ThreadedProgress : public ProgressSink {
public:
    void setStatus(const QString &text) override;
    void begin(std::int64_t maximum) override;
    void setPosition(std::int64_t position) override;
    void advance(std::int64_t by = 1) override;
    bool isCancelled() override { return cancelled_.load(); }

    void cancel() { cancelled_.store(true); }
    std::int64_t maximum() const { return maximum_.load(); }
    std::int64_t position() const { return position_.load(); }
    // The status text set since the last call, if any.
    bool takeStatus(QString &text);

private:
    std::atomic<std::int64_t> maximum_{0};
    std::atomic<std::int64_t> position_{0};
    std::atomic<bool> cancelled_{false};
    std::mutex mutex_;
    QString status_;
    bool statusChanged_ = false;
};

} // namespace vistrola
