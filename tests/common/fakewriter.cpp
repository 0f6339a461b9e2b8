/*
 * Stands in for a disc writer in tests: it lists a preset `scan`, keeps every burn request under a
 * mutex, and ends each Write as the test's flags and `outcomes` list decide. `holdWrite` and
 * `waitForCancel` make a Write block, polling the monitor's cancel callback, while `writing()`
 * shows it is blocked. `factory` wraps one shared fake in a forwarding object each time it is
 * called, so the stage owns only the wrapper. Burns and ejects made by the stage therefore show up
 * in the test's `requests()` and `ejects()`.
 */
#include "common/fakewriter.h"

#include "production/burn/speedlist.h"

#include <thread>

namespace vistrola::test {

FakeDiscWriter::FakeDiscWriter() : scan(TwoWriters()) {}

WriterScan FakeDiscWriter::TwoWriters()
{
    WriterScan s;
    s.available = true;
    WriterInfo a;
    a.device = QStringLiteral("/dev/sr0");
    a.vendor = QStringLiteral("TESTCO");
    a.model = QStringLiteral("CDRW 48X");
    a.revision = QStringLiteral("1.0");
    a.capabilities = kCapCdRWrite | kCapCdRwWrite | kCapUnderrunProtection;
    a.maxWriteSpeed = 48;
    a.acceptedSpeeds = StandardCdSpeeds(48);
    WriterInfo b = a;
    b.device = QStringLiteral("/dev/sr1");
    b.model = QStringLiteral("CDR 16X");
    b.maxWriteSpeed = 16;
    b.acceptedSpeeds.clear();
    // Maps j = 16 down to 1 onto the nearest lower supported speed: 16 gives 16, 13 gives 12, 9
    // gives 8 and 7 gives 4. The list therefore holds 16 entries with repeats.
    for (int j = 16; j >= 1; --j)
        b.acceptedSpeeds << (j >= 16 ? 16 : j >= 12 ? 12 : j >= 8 ? 8 : 4);
    s.writers = {a, b};
    return s;
}

WriterScan FakeDiscWriter::ListWriters()
{
    // Polls every 2 ms until the test clears `holdListing`.
    while (holdListing)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return scan;
}

BurnOutcome FakeDiscWriter::Write(const BurnRequest &request, const BurnMonitor &monitor)
{
    size_t n;
    {
        // Under the lock each Write gets a distinct 1-based number `n`, even when burns run at
        // once.
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back(request);
        n = requests_.size();
    }
    if (monitor.debug)
        monitor.debug(QStringLiteral("fake writer: burn %1 on %2").arg(n).arg(request.device));
    if (holdWrite) {
        if (monitor.progress)
            monitor.progress(request.bytes / 2, request.bytes);
        writing_ = true;
        // Ends when the test clears `holdWrite` or the monitor reports a cancel. Only the cancel
        // turns into a cancelled outcome below.
        while (holdWrite && !(monitor.cancelled && monitor.cancelled()))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        writing_ = false;
        if (monitor.cancelled && monitor.cancelled())
            return BurnOutcome::cancelled();
    }
    if (waitForCancel) {
        if (monitor.progress)
            monitor.progress(request.bytes / 2, request.bytes);
        writing_ = true;
        while (!(monitor.cancelled && monitor.cancelled()))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        writing_ = false;
        return BurnOutcome::cancelled();
    }
    // The last outcome repeats. With two outcomes, burns 1 and 2 get outcomes 0 and 1, and burn 3
    // gets outcome 1 again.
    const BurnOutcome outcome = outcomes.empty() ? BurnOutcome::done() : outcomes[std::min(n, outcomes.size()) - 1];
    if (monitor.progress)
        monitor.progress(outcome.kind == BurnOutcome::Done ? request.bytes : 0, request.bytes);
    // A burn counts as an eject only if it succeeded and asked for one.
    if (outcome.kind == BurnOutcome::Done && request.eject)
        ++ejects_;
    return outcome;
}

OpResult FakeDiscWriter::Eject(const QString &)
{
    ++ejects_;
    return OpResult::done();
}

std::vector<BurnRequest> FakeDiscWriter::requests() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

DiscWriterFactory FakeDiscWriter::factory(const std::shared_ptr<FakeDiscWriter> &writer)
{
    // The stage owns what the factory makes; the test keeps the fake, so it is wrapped.
    struct Shared : DiscWriter {
        std::shared_ptr<FakeDiscWriter> w;
        WriterScan ListWriters() override { return w->ListWriters(); }
        BurnOutcome Write(const BurnRequest &r, const BurnMonitor &m) override { return w->Write(r, m); }
        OpResult Eject(const QString &d) override { return w->Eject(d); }
    };
    return [writer](const QString &) {
        auto s = std::make_unique<Shared>();
        s->w = writer;
        return s;
    };
}

} // namespace vistrola::test
