#pragma once
// The file writer: the device "file:PATH" writes the disc's sectors into the file PATH, with the
// same steps as a drive (the disc checked by `cdrdao show-toc`, progress, cancel, failures), so
// every step of a burn runs on a machine without a CD writer. A test write reads the whole disc
// and writes nothing. The file appears only when complete (written aside, then renamed).

#include "production/burn/discwriter.h"

namespace vistrola {

class FileWriter : public DiscWriter {
public:
    // `device` is "file:PATH".
    explicit FileWriter(const QString &device);

    // The one "drive" of this writer, with the usual CD speeds (they change nothing).
    WriterScan ListWriters() override;
    BurnOutcome Write(const BurnRequest &request, const BurnMonitor &monitor) override;
    // Nothing to eject.
    OpResult Eject(const QString &device) override;

    // The file of a "file:PATH" device, absolute; empty when the name holds none.
    static QString FileOf(const QString &device);

private:
    QString device_;
};

} // namespace vistrola
