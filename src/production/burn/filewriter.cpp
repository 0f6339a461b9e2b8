#include "production/burn/filewriter.h"

#include "production/burn/burntool.h"
#include "production/burn/cdrdaooutput.h"
#include "production/burn/cuesheet.h"
#include "production/burn/speedlist.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vistrola {

namespace {

constexpr qint64 kChunk = 1 << 20;
constexpr int kFastestCdSpeed = 52;

// One piece of the disc opened for reading.
struct Source {
    QString path;
    std::int64_t offset = 0;
    std::int64_t bytes = 0; // zeros when path is empty
};

} // namespace

FileWriter::FileWriter(const QString &device) : device_(device) {}

QString FileWriter::FileOf(const QString &device)
{
    if (!device.startsWith(kFileDevicePrefix))
        return {};
    const QString path = device.mid(kFileDevicePrefix.size());
    return path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
}

WriterScan FileWriter::ListWriters()
{
    WriterScan scan;
    scan.available = true;
    WriterInfo w;
    w.device = device_;
    w.vendor = QStringLiteral("Vistrola");
    w.model = QStringLiteral("disc file");
    w.capabilities = kCapCdRWrite | kCapCdRwWrite | kCapUnderrunProtection;
    w.maxWriteSpeed = kFastestCdSpeed;
    w.acceptedSpeeds = StandardCdSpeeds(kFastestCdSpeed);
    scan.writers << w;
    return scan;
}

OpResult FileWriter::Eject(const QString &)
{
    return OpResult::done();
}

BurnOutcome FileWriter::Write(const BurnRequest &request, const BurnMonitor &monitor)
{
    const auto debug = [&monitor](const QString &line) {
        if (monitor.debug)
            monitor.debug(line);
    };
    const auto cancelled = [&monitor] { return monitor.cancelled && monitor.cancelled(); };

    // The drive: a file in an existing folder.
    const QString target = FileOf(request.device);
    if (target.isEmpty())
        return BurnOutcome::startFailed(BurnProblem::NoDevice, QCoreApplication::translate("Burn", "'%1' names no file (file:PATH)").arg(request.device));
    const QFileInfo targetInfo(target);
    if (!QFileInfo(targetInfo.absolutePath()).isDir())
        return BurnOutcome::startFailed(BurnProblem::NoDevice, QCoreApplication::translate("Burn", "the folder %1 does not exist").arg(targetInfo.absolutePath()));
    if (targetInfo.isDir())
        return BurnOutcome::startFailed(BurnProblem::NoDevice, QCoreApplication::translate("Burn", "%1 is a folder").arg(target));

    // The disc: checked by cdrdao, read from the TOC's data statements.
    const QFileInfo toc(request.tocFile);
    QFile tocIn(toc.absoluteFilePath());
    if (!tocIn.open(QIODevice::ReadOnly))
        return BurnOutcome::startFailed(BurnProblem::Other, QCoreApplication::translate("Burn", "cannot read %1: %2").arg(request.tocFile, tocIn.errorString()));
    TocLayout layout;
    QString why;
    if (!ReadTocLayout(tocIn.readAll(), &layout, &why))
        return BurnOutcome::startFailed(BurnProblem::Other, QStringLiteral("%1: %2").arg(request.tocFile, why));
    const BurnToolRun show = RunBurnTool(QStringLiteral("cdrdao"), QStringLiteral("cdrdao"),
                                         {QStringLiteral("show-toc"), toc.fileName()}, toc.absolutePath(), debug);
    if (show.result.outcome != ToolResult::Done) {
        const QString error = FirstToolError(show.lines);
        const bool noTool = !show.result.started;
        return BurnOutcome::startFailed(noTool ? BurnProblem::NoTool : BurnProblem::Other,
                                        noTool ? show.result.reason : QCoreApplication::translate("Burn", "cdrdao does not accept the disc: %1").arg(error));
    }
    const ShowTocReport report = ParseShowToc(show.lines);

    std::vector<Source> sources;
    std::int64_t total = 0;
    const QString canonicalTarget = targetInfo.canonicalFilePath();
    for (const TocPiece &piece : layout.pieces) {
        Source s{QString(), piece.offset, piece.bytes};
        if (!piece.file.isEmpty()) {
            const QFileInfo file(toc.absoluteDir(), piece.file);
            if (!file.isFile())
                return BurnOutcome::startFailed(BurnProblem::Other, QCoreApplication::translate("Burn", "the disc's data file %1 does not exist").arg(file.absoluteFilePath()));
            s.path = file.canonicalFilePath();
            if (!canonicalTarget.isEmpty() && s.path == canonicalTarget)
                return BurnOutcome::startFailed(BurnProblem::Other, QCoreApplication::translate("Burn", "%1 is the image itself").arg(target));
            const std::int64_t available = file.size() - piece.offset;
            if (s.bytes < 0)
                s.bytes = available;
            if (piece.offset > file.size() || s.bytes > available)
                return BurnOutcome::startFailed(BurnProblem::Other, QCoreApplication::translate("Burn", "the disc's data file %1 is shorter than the disc").arg(s.path));
        }
        total += s.bytes;
        sources.push_back(s);
    }
    if (report.ok && request.bytes > 0 && total != request.bytes)
        return BurnOutcome::startFailed(BurnProblem::Other,
                                        QCoreApplication::translate("Burn", "the TOC holds %1 bytes, the disc %2").arg(total).arg(request.bytes));
    debug(QStringLiteral("%1 %2: %3 bytes, %4 sectors")
              .arg(request.testWrite ? QStringLiteral("test write to") : QStringLiteral("writing"), target)
              .arg(total)
              .arg(report.blocks));

    QSaveFile out(target);
    out.setDirectWriteFallback(false);
    if (!request.testWrite && !out.open(QIODevice::WriteOnly)) {
        const bool denied = out.error() == QFileDevice::PermissionsError;
        return BurnOutcome::startFailed(denied ? BurnProblem::NoPermission : BurnProblem::Other,
                                        QCoreApplication::translate("Burn", "cannot write %1: %2").arg(target, out.errorString()));
    }

    std::int64_t written = 0;
    if (monitor.progress)
        monitor.progress(0, total);
    QByteArray chunk;
    for (const Source &s : sources) {
        QFile in(s.path);
        if (!s.path.isEmpty() && (!in.open(QIODevice::ReadOnly) || !in.seek(s.offset))) {
            out.cancelWriting();
            return BurnOutcome::writeFailed(QCoreApplication::translate("Burn", "cannot read %1: %2").arg(s.path, in.errorString()));
        }
        for (std::int64_t left = s.bytes; left > 0;) {
            if (cancelled()) {
                out.cancelWriting();
                return BurnOutcome::cancelled();
            }
            const qint64 n = std::min<std::int64_t>(left, kChunk);
            if (s.path.isEmpty()) {
                chunk.fill('\0', n);
            } else {
                chunk = in.read(n);
                if (chunk.size() != n) {
                    out.cancelWriting();
                    return BurnOutcome::writeFailed(QCoreApplication::translate("Burn", "cannot read %1: %2").arg(s.path, in.errorString()));
                }
            }
            if (!request.testWrite && out.write(chunk) != n) {
                const QString error = out.errorString();
                out.cancelWriting();
                return BurnOutcome::writeFailed(QCoreApplication::translate("Burn", "writing %1 failed: %2").arg(target, error));
            }
            left -= n;
            written += n;
            if (monitor.progress)
                monitor.progress(written, total);
        }
    }
    if (!request.testWrite && !out.commit())
        return BurnOutcome::writeFailed(QCoreApplication::translate("Burn", "writing %1 failed: %2").arg(target, out.errorString()));
    return BurnOutcome::done();
}

} // namespace vistrola
