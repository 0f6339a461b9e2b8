#include "production/burn/cdrdaowriter.h"

#include "production/burn/burntool.h"
#include "production/burn/cdrdaooutput.h"
#include "production/burn/speedlist.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace vistrola {

namespace {

const QString kCdrdao = QStringLiteral("cdrdao");

QString methodText(WriteMethod method)
{
    switch (method) {
    case WriteMethod::wmDAO: return QStringLiteral("disc at once");
    case WriteMethod::wmSAO: return QStringLiteral("session at once, written by cdrdao as disc at once");
    case WriteMethod::wmTAO: return QStringLiteral("track at once, written by cdrdao as disc at once");
    }
    return {};
}

} // namespace

QString CdrdaoWriter::ProblemText(BurnProblem problem, const QString &device, const QString &cdrdaoError)
{
    QString text;
    switch (problem) {
    case BurnProblem::NoDisc: text = QCoreApplication::translate("Burn", "there is no disc in the drive %1").arg(device); break;
    case BurnProblem::NotBlank: text = QCoreApplication::translate("Burn", "the disc in the drive %1 is not blank").arg(device); break;
    case BurnProblem::TooSmall: text = QCoreApplication::translate("Burn", "the image does not fit on the disc in the drive %1").arg(device); break;
    case BurnProblem::Busy: text = QCoreApplication::translate("Burn", "the drive %1 is busy (another program is using it)").arg(device); break;
    case BurnProblem::NoDevice: text = QCoreApplication::translate("Burn", "there is no drive %1").arg(device); break;
    case BurnProblem::NoPermission:
        text = QCoreApplication::translate("Burn", "no permission to use the drive %1 (is the user in the cdrom group?)").arg(device);
        break;
    case BurnProblem::NoTool:
    case BurnProblem::Other:
    case BurnProblem::None: break;
    }
    if (text.isEmpty())
        return cdrdaoError.isEmpty() ? QCoreApplication::translate("Burn", "cdrdao failed") : QStringLiteral("cdrdao: ") + cdrdaoError;
    return cdrdaoError.isEmpty() ? text : text + QStringLiteral(" (cdrdao: ") + cdrdaoError + QLatin1Char(')');
}

void CdrdaoWriter::setListLimits(int timeoutMs, std::function<bool()> cancelled)
{
    listTimeoutMs_ = timeoutMs;
    listCancelled_ = std::move(cancelled);
}

WriterScan CdrdaoWriter::ListWriters()
{
    WriterScan scan;
    if (ToolProcess::locate(kCdrdao).isEmpty()) {
        scan.error = QCoreApplication::translate("Burn", "cdrdao was not found on the PATH; install cdrdao");
        return scan;
    }
    // One call of cdrdao, stopped when it takes too long or the listing is no longer wanted.
    bool timedOut = false;
    const auto call = [&](const QStringList &args) {
        QElapsedTimer clock;
        clock.start();
        timedOut = false;
        return RunBurnTool(kCdrdao, kCdrdao, args, {}, {}, [&] {
            if (listCancelled_ && listCancelled_())
                return true;
            timedOut = clock.elapsed() > listTimeoutMs_;
            return timedOut;
        });
    };
    const auto late = [this](const QString &what) {
        return QCoreApplication::translate("Burn", "cdrdao %1 did not answer within %2 s").arg(what).arg(listTimeoutMs_ / 1000.0);
    };
    const BurnToolRun bus = call({QStringLiteral("scanbus")});
    scan.log << bus.lines;
    if (bus.result.isCancelled()) {
        scan.error = timedOut ? late(QStringLiteral("scanbus")) : QCoreApplication::translate("Burn", "the listing of the drives was stopped");
        return scan;
    }
    scan.available = true;
    const QList<ScannedDrive> drives = ParseScanbus(bus.lines);
    if (drives.isEmpty()) {
        const QString error = FirstToolError(bus.lines);
        if (bus.result.outcome != ToolResult::Done)
            scan.error = bus.result.reason;
        else if (!error.isEmpty())
            scan.error = QCoreApplication::translate("Burn", "cdrdao scanbus: %1").arg(error);
        return scan;
    }
    for (const ScannedDrive &drive : drives) {
        WriterInfo w;
        w.device = drive.device;
        w.vendor = drive.vendor;
        w.model = drive.model;
        w.revision = drive.revision;
        BurnToolRun info = call({QStringLiteral("drive-info"), QStringLiteral("--device"), drive.device});
        scan.log << info.lines;
        if (info.result.isCancelled() && !timedOut) {
            scan.error = QCoreApplication::translate("Burn", "the listing of the drives was stopped");
            return scan;
        }
        if (timedOut)
            info.result.reason = late(QStringLiteral("drive-info"));
        const DriveInfoReport report = ParseDriveInfo(info.lines);
        if (!report.found) {
            // A drive that cannot tell its speeds now (busy, or not ready) is still offered; the
            // burn itself finds out whether it writes.
            w.capabilities = kCapCdRWrite;
            const QString error = FirstToolError(info.lines);
            w.note = error.isEmpty() ? info.result.reason : error;
            scan.writers << w;
            continue;
        }
        if (report.maxWriteKBps <= 0)
            continue; // a reader only
        w.capabilities = kCapCdRWrite | (report.burnProof ? kCapUnderrunProtection : 0u);
        w.maxWriteSpeed = SpeedMultipleOf(report.maxWriteKBps);
        w.acceptedSpeeds = StandardCdSpeeds(w.maxWriteSpeed);
        scan.writers << w;
    }
    return scan;
}

QStringList CdrdaoWriter::WriteArguments(const BurnRequest &request)
{
    QStringList args = {request.testWrite ? QStringLiteral("simulate") : QStringLiteral("write"), QStringLiteral("--device"),
                        request.device};
    if (request.speed > 0)
        args << QStringLiteral("--speed") << QString::number(request.speed);
    args << QStringLiteral("--buffer-under-run-protection") << QStringLiteral("1");
    if (request.eject)
        args << QStringLiteral("--eject");
    // No ten-second pause before writing: the user has started the burn already.
    args << QStringLiteral("-n") << QFileInfo(request.tocFile).fileName();
    return args;
}

BurnOutcome CdrdaoWriter::Write(const BurnRequest &request, const BurnMonitor &monitor)
{
    const auto debug = [&monitor](const QString &line) {
        if (monitor.debug)
            monitor.debug(line);
    };
    if (ToolProcess::locate(kCdrdao).isEmpty())
        return BurnOutcome::startFailed(BurnProblem::NoTool, QCoreApplication::translate("Burn", "cdrdao was not found on the PATH; install cdrdao"));
    if (request.device.startsWith(QLatin1Char('/')) && !QFileInfo::exists(request.device))
        return BurnOutcome::startFailed(BurnProblem::NoDevice, ProblemText(BurnProblem::NoDevice, request.device, {}));

    debug(QStringLiteral("write method: ") + methodText(request.method));
    bool began = false, leadOut = false;
    QStringList errors;
    const QStringList args = WriteArguments(request);
    debug(QStringLiteral("cdrdao ") + args.join(QLatin1Char(' ')));
    const BurnToolRun run = RunBurnTool(
        kCdrdao, kCdrdao, args, request.workFolder,
        [&](const QString &line) {
            debug(line);
            const WriteLine w = ParseWriteLine(line);
            switch (w.kind) {
            case WriteLine::LeadIn:
            case WriteLine::Track: began = true; break;
            case WriteLine::Progress:
                began = true;
                // The lead-out is counted on its own ("Wrote 15 of 15 MB"); the bar stays full.
                if (!leadOut && monitor.progress)
                    monitor.progress(std::min<std::int64_t>(w.doneMB << 20, request.bytes), request.bytes);
                break;
            case WriteLine::LeadOut: leadOut = true; break;
            case WriteLine::Error: errors << w.text; break;
            default: break;
            }
        },
        monitor.cancelled);

    const auto unlock = [&] {
        // A burn that ended half-way can leave the tray locked.
        if (!request.testWrite && began)
            RunBurnTool(kCdrdao, kCdrdao, {QStringLiteral("unlock"), QStringLiteral("--device"), request.device}, request.workFolder,
                        debug);
    };
    switch (run.result.outcome) {
    case ToolResult::Done:
        if (monitor.progress)
            monitor.progress(request.bytes, request.bytes);
        return BurnOutcome::done();
    case ToolResult::Cancelled:
        unlock();
        return BurnOutcome::cancelled();
    case ToolResult::Failed: break;
    }
    BurnProblem problem = BurnProblem::Other;
    for (const QString &e : errors) {
        if (const BurnProblem p = ProblemOf(e); p != BurnProblem::Other) {
            problem = p;
            break;
        }
    }
    const QString error = errors.isEmpty() ? run.result.reason : errors.first();
    // Only a cdrdao that could not be started at all means burning is unavailable; one that died
    // after starting (a signal, no ERROR line) failed this burn and may be tried again.
    if (!run.result.started)
        return BurnOutcome::startFailed(BurnProblem::NoTool, run.result.reason);
    const QString text = ProblemText(problem, request.device, error);
    if (!began)
        return BurnOutcome::startFailed(problem, text);
    unlock();
    return BurnOutcome::writeFailed(text);
}

OpResult CdrdaoWriter::Eject(const QString &device)
{
    return EjectDevice(device);
}

OpResult EjectDevice(const QString &device)
{
    if (!device.startsWith(QLatin1Char('/')))
        return OpResult::failed(QCoreApplication::translate("Burn", "only a drive given by its device node can be ejected, not %1").arg(device));
    const int fd = ::open(QFile::encodeName(device).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return OpResult::failed(QCoreApplication::translate("Burn", "cannot open %1: %2").arg(device, QString::fromLocal8Bit(std::strerror(errno))));
    ::ioctl(fd, CDROM_LOCKDOOR, 0);
    const int ejected = ::ioctl(fd, CDROMEJECT, 0);
    const int error = errno;
    ::close(fd);
    if (ejected != 0)
        return OpResult::failed(QCoreApplication::translate("Burn", "cannot eject %1: %2").arg(device, QString::fromLocal8Bit(std::strerror(error))));
    return OpResult::done();
}

} // namespace vistrola
