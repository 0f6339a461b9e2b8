#include "production/burn/burnstage.h"

#include "production/burn/discimage.h"
#include "production/productionrun.h"
#include "production/tools/mpg2vcd.h"
#include "production/tools/toolprocess.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace vistrola {

namespace {

const QString kLogPrefix = QStringLiteral("CDBurn Debug:");

// The tools every burn needs, whatever the writer.
QString missingBurnTool()
{
    if (ToolProcess::locate(QStringLiteral("cdrdao")).isEmpty())
        return QCoreApplication::translate("Burn", "cdrdao was not found on the PATH; install cdrdao");
    if (ToolProcess::locate(QStringLiteral("vcd-info")).isEmpty())
        return QCoreApplication::translate("Burn", "vcd-info was not found on the PATH; install vcdimager");
    return {};
}

} // namespace

QString BurnLoadFailedText(const QString &cueFile)
{
    return QCoreApplication::translate("Burn", "不能载入 CUE/bin 映像文件 '%1'.").arg(cueFile);
}

QString BurnImageCue(const ProductionSettings &settings, const QString &workFolder)
{
    if (settings.operation == Operation::BurnExistingFile)
        return settings.existingImage;
    return TMPG2VCD::CueFileFor(DiscImagePath(settings, workFolder));
}

BurnStages::BurnStages(DiscWriterFactory writers) : writers_(std::move(writers)) {}

bool BurnStages::Burn(ProductionRun &run)
{
    const QString cue = BurnImageCue(run.settings(), run.workFolder());
    for (;;) {
        const Attempt attempt = BurnOnce(run, cue);
        toWrite_ = 0;
        written_ = 0;
        if (attempt != Attempt::Retry)
            return attempt == Attempt::Done;
    }
}

BurnStages::Attempt BurnStages::BurnOnce(ProductionRun &run, const QString &cueFile)
{
    const ProductionSettings &s = run.settings();
    QElapsedTimer clock;
    clock.start();
    run.setStage(RunStage::Burning);
    run.setStepIcon(kStepBurn, StepIcon::Sign);
    run.setStepBold(kStepBurn, true);
    run.display().setStatus(kBurnStatus);
    run.display().setCurrent(0, 0);
    const auto log = [&run](const QString &line) { run.display().log(kLogPrefix + line); };

    if (const QString missing = missingBurnTool(); !missing.isEmpty()) {
        run.showMessage(JobMessage::Error, kBurnerUnavailable, missing);
        return Attempt::Stopped;
    }
    if (s.writerDevice.trimmed().isEmpty()) {
        run.showMessage(JobMessage::Error, kBurnerUnavailable, QCoreApplication::translate("Burn", "no CD writer was chosen"));
        return Attempt::Stopped;
    }

    // The image is read and checked before anything is written.
    PreparedImage image;
    const OpResult loaded = PrepareDiscImage(cueFile, &image, log);
    if (!loaded.ok()) {
        run.showMessage(JobMessage::Error, BurnLoadFailedText(cueFile), loaded.message);
        return Attempt::Stopped;
    }
    if (run.Cancelled())
        return Attempt::Stopped;

    BurnRequest request;
    request.device = s.writerDevice.trimmed();
    request.tocFile = image.tocFile;
    request.workFolder = image.folder;
    request.bytes = image.bytes;
    request.speed = s.writeSpeed;
    request.method = s.writeMethod;
    request.testWrite = s.testOnly;
    request.eject = s.ejectAfterBurn;
    log(QStringLiteral("%1 %2 (%3, %4 sectors) on %5 at %6")
            .arg(request.testWrite ? QStringLiteral("test write of") : QStringLiteral("burning"), cueFile, image.format)
            .arg(image.sectors)
            .arg(request.device,
                 request.speed > 0 ? QStringLiteral("speed %1").arg(request.speed) : QStringLiteral("the highest speed")));
    toWrite_ = image.bytes;
    written_ = 0;

    BurnMonitor monitor;
    monitor.progress = [this](std::int64_t written, std::int64_t) { written_ = written; };
    monitor.debug = log;
    monitor.cancelled = [&run] { return run.Cancelled(); };
    std::unique_ptr<DiscWriter> writer = writers_(request.device);
    discWriting_ = !request.testWrite;
    const BurnOutcome outcome = writer->Write(request, monitor);
    discWriting_ = false;

    switch (outcome.kind) {
    case BurnOutcome::Done:
        run.display().log(QStringLiteral(">>> WRITE PROCESS DONE SUCESSFULLY."));
        log(QStringLiteral("burn stage: %1 in %2 s").arg(cueFile).arg(double(clock.elapsed()) / 1000.0, 0, 'f', 2));
        toWrite_ = 0;
        run.display().setCurrent(image.bytes / 1024, image.bytes / 1024);
        run.display().setTotal(run.totalBar().burn(1, 1));
        run.setStepIcon(kStepBurn, StepIcon::Yes);
        run.setStepBold(kStepBurn, false);
        run.setTestOnlyAfterRun(false);
        run.StopRun();
        run.showMessage(JobMessage::Information, kBurnDone);
        return Attempt::Done;
    case BurnOutcome::Cancelled:
        log(QStringLiteral("the burn was cancelled"));
        return Attempt::Stopped;
    case BurnOutcome::StartFailed:
        if (outcome.problem == BurnProblem::NoTool) {
            run.showMessage(JobMessage::Error, kBurnerUnavailable, outcome.reason);
            return Attempt::Stopped;
        }
        toWrite_ = 0;
        // The clock stands still while the question waits (the job's part).
        return run.askRetry(kBurnStartFailed, outcome.reason) == JobQuestion::Retry && !run.Cancelled() ? Attempt::Retry
                                                                                                      : Attempt::Stopped;
    case BurnOutcome::WriteFailed:
        run.display().log(QStringLiteral(">>> WRITE PROCESS DONE WITH ERROR ") + outcome.reason);
        // The next attempt is a test write, whose log shows what the writer says.
        run.setTestOnlyAfterRun(true);
        run.showFailure(JobMessage::Information, kBurnWriteFailed, outcome.reason);
        return Attempt::Stopped;
    }
    return Attempt::Stopped;
}

void BurnStages::ClockTick(const ClockSnapshot &clock, RunDisplay &display)
{
    if (clock.stage != RunStage::Burning)
        return;
    const std::int64_t total = toWrite_.load() / 1024;
    if (total <= 0)
        return;
    const std::int64_t done = std::min(written_.load() / 1024, total);
    display.setCurrent(done, total);
    display.setTotal(clock.bar.burn(done, total));
}

} // namespace vistrola
