#pragma once
// The CD writers a production run can burn with, behind one interface: listing the writers with
// their speeds and capabilities, writing a prepared disc image with progress and cancel, and
// ejecting. Two backends: cdrdao for real drives, and a file writer ("file:PATH") that writes the
// disc's sectors into a file through the same steps. Every call blocks; callers keep it off the
// user-interface thread (WriterList does the listing for windows).

#include "model/result.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

namespace vistrola {

// The wizard's three write methods (rdbDAO, rdbSAO, rdbTAO).
enum class WriteMethod { wmDAO, wmSAO, wmTAO };

// Capability bits of a drive. Any of the four write bits makes it a writer.
enum WriterCapability : unsigned {
    kCapCdRWrite = 0x02,
    kCapCdRwWrite = 0x04,
    kCapDvdRWrite = 0x10,
    kCapDvdRamWrite = 0x40,
    kCapUnderrunProtection = 0x100,
};
constexpr unsigned kWriterCapabilities = kCapCdRWrite | kCapCdRwWrite | kCapDvdRWrite | kCapDvdRamWrite;

// Prefix of the device name that selects the file writer: "file:/tmp/disc.bin".
inline const QString kFileDevicePrefix = QStringLiteral("file:");

struct WriterInfo {
    QString device;   // what the backend is given: "/dev/sr0", "ATA:1,0,0", "file:/tmp/disc.bin"
    QString vendor, model, revision;
    unsigned capabilities = 0;
    // A small number for the medium in the drive; 4 and above mean a DVD medium (speeds are then
    // counted in multiples of 7 of the CD speed).
    int mediaProfile = 0;
    // The highest write speed, in multiples of the basic speed; 0 when unknown.
    int maxWriteSpeed = 0;
    // The speed the drive takes when asked for j = maxWriteSpeed, maxWriteSpeed - 1, ... 1.
    QList<int> acceptedSpeeds;
    // Why the drive's details are missing, when they are.
    QString note;

    bool isWriter() const { return (capabilities & kWriterCapabilities) != 0; }
    // "HL-DT-ST DVDRAM GH24NSD1 (/dev/sr0)", or the device alone.
    QString displayName() const;
};

// What listing the writers found.
struct WriterScan {
    bool available = false;  // the backend could look for drives at all (its tool is installed)
    QString error;           // why not, or why the scan failed
    QList<WriterInfo> writers;
    QStringList log;         // the backend's own output, for the production log
};

// One burn.
struct BurnRequest {
    QString device;
    QString tocFile;     // the disc as a TOC file (see discimage.h)
    QString workFolder;  // the folder of the TOC, where the backend runs
    std::int64_t bytes = 0;  // sectors to write × their size
    int speed = 0;       // multiples of the basic speed; 0 = the highest
    WriteMethod method = WriteMethod::wmTAO;
    bool testWrite = false;
    bool eject = false;  // eject the disc after a good burn
};

// What a running burn reports; called on the thread that called Write.
struct BurnMonitor {
    std::function<void(std::int64_t written, std::int64_t total)> progress;
    std::function<void(const QString &line)> debug;
    std::function<bool()> cancelled;
};

// Why a burn could not start or failed, as far as the backend can tell.
enum class BurnProblem { None, NoTool, NoDevice, NoPermission, Busy, NoDisc, NotBlank, TooSmall, Other };

struct BurnOutcome {
    enum Kind {
        Done,
        Cancelled,
        StartFailed, // nothing was written: no disc, a busy or missing device, ... (the run may retry)
        WriteFailed, // writing began and failed
    };
    Kind kind = Done;
    BurnProblem problem = BurnProblem::None;
    QString reason;

    static BurnOutcome done() { return {}; }
    static BurnOutcome cancelled() { return {Cancelled, BurnProblem::None, {}}; }
    static BurnOutcome startFailed(BurnProblem problem, const QString &why) { return {StartFailed, problem, why}; }
    static BurnOutcome writeFailed(const QString &why) { return {WriteFailed, BurnProblem::Other, why}; }
};

class DiscWriter {
public:
    virtual ~DiscWriter() = default;
    // The drives that can write, with their speeds.
    virtual WriterScan ListWriters() = 0;
    // Writes (or, for a test write, only simulates writing) the disc of `request`.
    virtual BurnOutcome Write(const BurnRequest &request, const BurnMonitor &monitor) = 0;
    virtual OpResult Eject(const QString &device) = 0;
};

// The backend for a device name: the file writer for "file:PATH", cdrdao otherwise.
std::unique_ptr<DiscWriter> WriterFor(const QString &device);
// Makes the writer a burn uses; replaced in tests.
using DiscWriterFactory = std::function<std::unique_ptr<DiscWriter>(const QString &device)>;

} // namespace vistrola

Q_DECLARE_METATYPE(vistrola::WriterScan)
