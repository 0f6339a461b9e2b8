#include "cli/jobrunner.h"

#include "cli/command.h"
#include "cli/terminalprogress.h"
#include "model/projectfile.h"
#include "production/productionjob.h"

#include <QFileInfo>
#include <QTimer>

#include <csignal>

namespace vistrola::cli {

namespace {

bool parseMode(const QString &text, DiscMode *mode)
{
    static const struct {
        const char *name;
        DiscMode mode;
    } modes[] = {{"vcd", DiscMode::Vcd}, {"svcd", DiscMode::Svcd}, {"vcd-stills", DiscMode::VcdStills},
                 {"svcd-stills", DiscMode::SvcdStills}};
    for (const auto &m : modes) {
        if (text.compare(QLatin1String(m.name), Qt::CaseInsensitive) == 0) {
            *mode = m.mode;
            return true;
        }
    }
    return false;
}

// An integer option within [low, high]; false with a message when it is not.
bool intOption(const QCommandLineParser &parser, const QCommandLineOption &option, int low, int high, int *value,
               QString *error)
{
    if (!parser.isSet(option))
        return true;
    bool ok = false;
    const int v = parser.value(option).toInt(&ok);
    if (!ok || v < low || v > high) {
        *error = QStringLiteral("--%1 takes a whole number from %2 to %3").arg(option.names().constFirst()).arg(low).arg(high);
        return false;
    }
    *value = v;
    return true;
}

} // namespace

JobCommand::JobCommand(const char *name, const QString &description)
    : name_(name),
      cl_(name, QStringLiteral("[options] PROJECT"), description),
      format_(QStringLiteral("format"), QStringLiteral("vcd, svcd, vcd-stills or svcd-stills."), QStringLiteral("FORMAT"),
              QStringLiteral("vcd")),
      tv_(QStringLiteral("tv"), QStringLiteral("pal or ntsc."), QStringLiteral("TV"), QStringLiteral("pal")),
      quant_(QStringLiteral("quantisation"),
             QStringLiteral("Image data quantisation factor, 1 (high quality) .. 31 (default: the encoder's own)."),
             QStringLiteral("N")),
      reduction_(QStringLiteral("quantisation-reduction"),
                 QStringLiteral("Maximum quantisation reduction, 0 .. 5 (default: 1)."), QStringLiteral("N")),
      noise_(QStringLiteral("noise-reduction"), QStringLiteral("Use noise reduction (default: off).")),
      interlace_(QStringLiteral("interlace"),
                 QStringLiteral("MPEG-2 interlace mode: 0 none, 1 frame by frame, 2 field by field (default: 1 for "
                                "vcd, 0 otherwise)."),
                 QStringLiteral("N")),
      r4_(QStringLiteral("reduction-4x4"),
          QStringLiteral("4x4 motion search reduction, 1 (quality) .. 4 (speed) (default: 4 for svcd, 1 otherwise)."),
          QStringLiteral("N")),
      r2_(QStringLiteral("reduction-2x2"),
          QStringLiteral("2x2 motion search reduction, 1 (quality) .. 4 (speed) (default: 4 for svcd, 1 otherwise)."),
          QStringLiteral("N")),
      log_(QStringLiteral("log"), QStringLiteral("Write the production log to FILE as the run goes."), QStringLiteral("FILE")),
      verbose_(QStringLiteral("verbose"), QStringLiteral("Print the log on stderr as it grows.")),
      keep_(QStringLiteral("keep-work-files"),
            QStringLiteral("Keep the work files (video, audio and program streams of every album) after a successful "
                           "run. They are in $XDG_CACHE_HOME/vistrola/tmp/ (VISTROLA_WORK_DIR overrides it)."))
{
    cl_.addArgument(QStringLiteral("PROJECT"), QStringLiteral("The project file (.vsa). Relative photo and music paths in it "
                                                              "are taken from its folder."));
}

JobCommand::~JobCommand() = default;

int JobCommand::parse(const QStringList &args, ProductionSettings &settings)
{
    cl_.addOptions({&format_, &tv_, &quant_, &reduction_, &noise_, &interlace_, &r4_, &r2_, &log_, &verbose_, &keep_});
    if (const int status = cl_.parse(args, 1, 1); status != kGoOn)
        return status;
    if (const int status = readOptions(settings); status != kGoOn)
        return status;
    // The log file is opened now, so a log that cannot be written stops the command before it
    // starts work.
    if (cl_.isSet(log_)) {
        logFile_ = std::make_unique<QFile>(cl_.value(log_));
        if (!logFile_->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            return failure(QStringLiteral("cannot write the log %1: %2").arg(cl_.value(log_), logFile_->errorString()));
    }
    return kGoOn;
}

QString JobCommand::projectPath() const
{
    return cl_.positional().value(0);
}

int JobCommand::readOptions(ProductionSettings &settings)
{
    if (!parseMode(cl_.value(format_), &settings.mode))
        return usageError(QStringLiteral("unknown --format '%1' (vcd, svcd, vcd-stills, svcd-stills)").arg(cl_.value(format_)));
    const QString tv = cl_.value(tv_).toLower();
    if (tv != QLatin1String("pal") && tv != QLatin1String("ntsc"))
        return usageError(QStringLiteral("unknown --tv '%1' (pal, ntsc)").arg(cl_.value(tv_)));
    settings.tv = tv == QLatin1String("ntsc") ? TvStandard::Ntsc : TvStandard::Pal;
    // Choosing the format sets the options the wizard's format buttons set; explicit options win.
    ApplyModePreset(settings.mode, settings.advanced);
    AdvancedOptions &a = settings.advanced;
    QString why;
    const QCommandLineParser &parser = cl_.parser();
    if (!intOption(parser, quant_, 1, 31, &a.Quantisation, &why) || !intOption(parser, reduction_, 0, 5, &a.QuantisationReduction, &why)
        || !intOption(parser, interlace_, 0, 2, &a.InterlaceMode, &why) || !intOption(parser, r4_, 1, 4, &a.Reduction4x4, &why)
        || !intOption(parser, r2_, 1, 4, &a.Reduction2x2, &why))
        return usageError(why);
    if (cl_.isSet(noise_))
        a.NoiseReduction = 1;
    settings.keepWorkFiles = cl_.isSet(keep_);
    return kGoOn;
}

int JobCommand::loadProject(Project &project) const
{
    const QString path = projectPath();
    const QFileInfo fi(path);
    if (!fi.exists())
        return failure(QStringLiteral("no such file: %1").arg(path));
    if (!fi.isFile() || !fi.isReadable())
        return failure(QStringLiteral("cannot read %1").arg(path));
    installInterruptHandler();
    // A file-size limit makes writes fail instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);

    TerminalProgress loading(/*quiet=*/true);
    const OpResult r = LoadProject(project, fi.absoluteFilePath(), &loading);
    if (r.isCancelled())
        return cl_.cancelled();
    if (r.isFailed())
        return failure(QStringLiteral("%1: %2").arg(path, r.message));
    if (project.Albums.empty())
        return failure(QStringLiteral("the project has no album"));
    for (const auto &album : project.Albums) {
        if (album->Photos.empty())
            return failure(QStringLiteral("抱歉，你还没有添加照片到相册 [") + album->Name
                           + QStringLiteral("]。在刻录视频 CD 前每个相册应该至少有一张照片。"));
    }
    return kGoOn;
}

int JobCommand::run(Project &project, const ProductionSettings &settings, std::shared_ptr<ProductionStages> stages,
                    const std::function<void()> &onSuccess)
{
    ProductionJob job;
    job.setProject(&project);
    job.settings() = settings;
    if (stages)
        job.setStages(std::move(stages));
    const bool verbose = cl_.isSet(verbose_);
    TerminalProgress progress;
    // With --verbose the log carries the status lines; the progress does not repeat them.
    progress.setStatusLines(!verbose);
    // The run's end puts the bars back to 0 and the status to "空闲" for the window; a terminal
    // keeps showing where the run got to.
    QObject::connect(&job, &ProductionJob::statusChanged, &job, [&progress, &job](const QString &s) {
        if (job.isRunning() && s != QStringLiteral("空闲"))
            progress.setStatus(s);
    });
    QObject::connect(&job, &ProductionJob::totalChanged, &job, [&progress](int p) {
        if (p > 0)
            progress.setPosition(p);
    });
    QObject::connect(&job, &ProductionJob::timesChanged, &job, [&progress](const QString &e, const QString &r) {
        progress.setDetail(QStringLiteral("%1 elapsed, %2 left").arg(e, r));
    });
    bool logFailed = false;
    QString logError;
    auto writeLog = [this, &logFailed, &logError](const QString &line) {
        if (!logFile_ || logFailed)
            return;
        if (logFile_->write(line.toUtf8() + '\n') < 0 || !logFile_->flush()) {
            logFailed = true;
            logError = logFile_->errorString();
        }
    };
    for (const QString &line : job.logLines())
        writeLog(line);
    QObject::connect(&job, &ProductionJob::logLine, &job, [&, verbose](const QString &line) {
        writeLog(line);
        if (verbose) {
            progress.end();
            err() << line << Qt::endl;
        }
    });
    bool anyError = false;
    QObject::connect(&job, &ProductionJob::message, &job, [&](const JobMessage &m) {
        progress.end();
        if (m.icon == JobMessage::Information) {
            out() << m.text << Qt::endl;
            return;
        }
        anyError = true;
        err() << "vistrola-make " << name_ << ": " << m.text;
        if (!m.detail.isEmpty())
            err() << (m.text.contains(QLatin1Char('\n')) ? QStringLiteral("\n(") : QStringLiteral(" (")) << m.detail << ')';
        err() << Qt::endl;
    });
    // Ctrl-C: the job stops at its next check and cleans up; a second Ctrl-C ends at once.
    QTimer interrupt;
    QObject::connect(&interrupt, &QTimer::timeout, &job, [&job] {
        if (interruptRequested())
            job.requestCancel();
    });
    interrupt.start(100);

    progress.begin(1000);
    if (!job.StartRun())
        return failure(QStringLiteral("the run could not start"));
    job.waitForFinished();
    interrupt.stop();
    progress.end();

    const OpResult result = job.result();
    int status = kExitOk;
    if (result.isCancelled()) {
        err() << "vistrola-make " << name_ << ": cancelled" << Qt::endl;
        status = kExitCancelled;
    } else if (result.isFailed() || anyError) {
        status = kExitFailed;
    } else if (onSuccess) {
        onSuccess();
    }
    if (logFile_) {
        logFile_->close();
        if (logFailed || logFile_->error() != QFileDevice::NoError) {
            failure(QStringLiteral("cannot write the log %1: %2").arg(logFile_->fileName(), logError.isEmpty() ? logFile_->errorString() : logError));
            if (status == kExitOk)
                status = kExitFailed;
        }
    }
    return status;
}

} // namespace vistrola::cli
