#pragma once
// The cdrdao backend: drives from `cdrdao scanbus`, their write speeds and capabilities from
// `cdrdao drive-info`, burning with `cdrdao write` or `cdrdao simulate`. cdrdao writes whole discs
// at once, whatever method is chosen (see docs/burning.md).

#include "production/burn/discwriter.h"

#include <functional>

namespace vistrola {

class CdrdaoWriter : public DiscWriter {
public:
    // A listing asks cdrdao once per bus and once per drive; each call ends after `timeoutMs`
    // (a hung drive or bus) or as soon as `cancelled` says so, and the listing with it.
    void setListLimits(int timeoutMs, std::function<bool()> cancelled);

    WriterScan ListWriters() override;
    BurnOutcome Write(const BurnRequest &request, const BurnMonitor &monitor) override;
    OpResult Eject(const QString &device) override;

    // The command line of a burn, after the program name.
    static QStringList WriteArguments(const BurnRequest &request);
    // The text a user reads for what went wrong, with cdrdao's own words after it.
    static QString ProblemText(BurnProblem problem, const QString &device, const QString &cdrdaoError);

private:
    int listTimeoutMs_ = 30000;
    std::function<bool()> listCancelled_;
};

// Ejects the disc of a drive given by its device node (/dev/sr0).
OpResult EjectDevice(const QString &device);

} // namespace vistrola
