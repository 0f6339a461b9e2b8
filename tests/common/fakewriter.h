#pragma once
// A CD writer for tests: the drives it lists and the outcome of each burn are set by the test,
// and every burn request is kept. Windows under test list writers through it (WriterList) and the
// burn stage burns through it (FakeDiscWriter::factory).

#include "production/burn/discwriter.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace vistrola::test {

class FakeDiscWriter : public DiscWriter {
public:
    FakeDiscWriter();

    WriterScan ListWriters() override;
    BurnOutcome Write(const BurnRequest &request, const BurnMonitor &monitor) override;
    OpResult Eject(const QString &device) override;

    // What ListWriters gives (default: TwoWriters()).
    WriterScan scan;
    // The outcome of each Write in turn; the last one repeats; none: every burn succeeds.
    std::vector<BurnOutcome> outcomes;
    // ListWriters waits while this is set: a listing that ends when the test says so.
    std::atomic<bool> holdListing{false};
    // Write reports half of the bytes written, then waits while this is set (or until the burn is
    // cancelled), then ends as `outcomes` say.
    std::atomic<bool> holdWrite{false};
    // Write reports half of the bytes written, then waits until the burn is cancelled.
    bool waitForCancel = false;

    std::vector<BurnRequest> requests() const;
    int ejects() const { return ejects_; }
    // True once a Write is waiting for its cancel.
    bool writing() const { return writing_; }

    // A factory for BurnStages that hands out this writer.
    static DiscWriterFactory factory(const std::shared_ptr<FakeDiscWriter> &writer);
    // Two CD writers: "/dev/sr0" (48X, speeds 48 .. 1) and "/dev/sr1" (16X, 16, 12, 8, 4).
    static WriterScan TwoWriters();

private:
    mutable std::mutex mutex_;
    std::vector<BurnRequest> requests_;
    std::atomic<int> ejects_{0};
    std::atomic<bool> writing_{false};
};

} // namespace vistrola::test
