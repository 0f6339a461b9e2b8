/*
 * Code shared by the production sub-commands. A JobCommand owns one CommandLine and the shared
 * options. A command adds its own options through commandLine(), then calls parse (or
 * parseRunOptions for burn), then loadProject, then run. run builds a ProductionJob and wires its
 * signals to a TerminalProgress, to stdout and stderr and to the --log file. It checks the Ctrl-C
 * flag every 100 ms and runs the Qt event loop until runFinished. Afterwards it folds the job's
 * result, any reported error and any log write failure into one exit status. BurnOptions reads and
 * checks the burner options, the device and the external tools.
 */
#include "cli/jobrunner.h"

#include "cli/command.h"
#include "cli/terminalprogress.h"
#include "model/projectfile.h"
#include "production/productionjob.h"
#include "production/tools/toolprocess.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include <csignal>
#include <poll.h>
#include <unistd.h>
#include <utility>

namespace vistrola::cli {

namespace {

// An integer option within [low, high]; false with a message when it is not.
bool intOption(const QCommandLineParser &parser, const QCommandLineOption &option, int low, int high, int *value,
               QString *error)
{
    // An absent option leaves *value untouched, so a value already set there (the format preset)
    // stays.
    if (!parser.isSet(option))
        return true;
    bool ok = false;
    // toInt fails on "3.5" or "" as well as on text, and each of these ends in the range message.
    const int v = parser.value(option).toInt(&ok);
    if (!ok || v < low || v > high) {
        *error = QCoreApplication::translate("Cli", "--%1 takes a whole number from %2 to %3").arg(option.names().constFirst()).arg(low).arg(high);
        return false;
    }
    *value = v;
    return true;
}

// Asks "retry?" on the terminal; false without a terminal, on "no", end of input or Ctrl-C.
bool AskRetry()
{
    // Without a terminal nobody can answer, so the question counts as answered "no" and the job is
    // told to cancel.
    if (!isatty(STDIN_FILENO)) {
        err() << QCoreApplication::translate("Cli", "  (not retried: standard input is not a terminal)") << Qt::endl;
        return false;
    }
    err() << QCoreApplication::translate("Cli", "Retry? [y/N] ") << Qt::flush;
    QByteArray answer;
    // Reads one byte at a time, and poll waits at most 100 ms, so the interrupt flag is checked at
    // least that often while the user types.
    while (!interruptRequested()) {
        pollfd p = {STDIN_FILENO, POLLIN, 0};
        // A timeout (0) or a poll error such as an interrupted call (-1) just loops and checks the
        // flag again.
        if (::poll(&p, 1, 100) <= 0)
            continue;
        char c = 0;
        // End of input (read returns 0), a read error or Enter ends the answer with what was typed
        // so far.
        if (::read(STDIN_FILENO, &c, 1) <= 0 || c == '\n')
            break;
        answer += c;
    }
    const QByteArray a = answer.trimmed().toLower();
    // Only these four words count, after trimming and lower-casing, so " Yes " or "R" retry; an
    // empty line or anything else means no.
    return a == "y" || a == "yes" || a == "r" || a == "retry";
}

} // namespace

// --speed defaults to "max"; --simulate and --eject are plain flags.
BurnOptions::BurnOptions()
    : speed_(QStringLiteral("speed"), QCoreApplication::translate("Cli", "Write speed: a multiple of the CD speed (8 = 1,200 KB/s), or max."),
             QStringLiteral("N|max"), QStringLiteral("max")),
      simulate_(QStringLiteral("simulate"), QCoreApplication::translate("Cli", "Test write only: the laser stays cold, nothing is written.")),
      eject_(QStringLiteral("eject"), QCoreApplication::translate("Cli", "Eject the disc after a good burn."))
{
}

void BurnOptions::add(CommandLine &cl) const
{
    cl.addOptions({&speed_, &simulate_, &eject_});
}

int BurnOptions::read(const CommandLine &command, const QString &device, ProductionSettings &settings) const
{
    const QCommandLineParser &parser = command.parser();
    // Trimmed and lower-cased, so "MAX" and " max " are both accepted.
    const QString speed = parser.value(speed_).trimmed().toLower();
    if (speed == QLatin1String("max")) {
        // A write speed of 0 is what this code stores for "max".
        settings.writeSpeed = 0;
    } else {
        bool ok = false;
        settings.writeSpeed = speed.toInt(&ok);
        // Numbers outside 1..255, or text that is not a number, end here; the message quotes the
        // value as typed, not the lower-cased one.
        if (!ok || settings.writeSpeed < 1 || settings.writeSpeed > 255)
            return command.usageError(QCoreApplication::translate("Cli", "--speed takes a whole number from 1 to 255 or max, not '%1'").arg(parser.value(speed_)));
    }
    settings.testOnly = parser.isSet(simulate_);
    settings.ejectAfterBurn = parser.isSet(eject_);
    // Trimmed so that a device of only spaces counts as missing.
    settings.writerDevice = device.trimmed();
    if (settings.writerDevice.isEmpty())
        return command.usageError(QCoreApplication::translate("Cli", "give the CD writer (a device such as /dev/sr0, or file:PATH)"));
    if (settings.writerDevice.startsWith(kFileDevicePrefix)) {
        const QString file = settings.writerDevice.mid(kFileDevicePrefix.size());
        if (file.isEmpty())
            return command.usageError(QCoreApplication::translate("Cli", "file: needs a file name (file:PATH)"));
        // The file writer is given an absolute path, so the run's folder does not matter.
        const QFileInfo info(file);
        // Rewritten before the checks; for example a relative PATH out.bin run from /tmp becomes
        // the prefix followed by /tmp/out.bin.
        settings.writerDevice = kFileDevicePrefix + info.absoluteFilePath();
        // Only the folder has to exist; the file itself may be missing and is made by the writer.
        if (!QFileInfo(info.absolutePath()).isDir())
            return command.failure(QCoreApplication::translate("Cli", "the folder of %1 does not exist").arg(file));
        if (info.isDir())
            return command.failure(QStringLiteral("%1 is a folder").arg(file));
    } else if (settings.writerDevice.startsWith(QLatin1Char('/')) && !QFileInfo::exists(settings.writerDevice)) {
        return command.failure(QCoreApplication::translate("Cli", "there is no drive %1 (vistrola-make devices lists the CD writers)").arg(settings.writerDevice));
    }
    // Each pair is the program looked up on the PATH and the package named in the message when it
    // is missing; the first one missing stops the command.
    for (const auto &[program, package] : {std::pair{"cdrdao", "cdrdao"}, std::pair{"vcd-info", "vcdimager"}}) {
        if (ToolProcess::locate(QLatin1String(program)).isEmpty())
            return command.failure(QCoreApplication::translate("Cli", "初始化 ASPI 管理器失败。视频 CD 刻录功能已被禁用。 (%1 was not found on the PATH; install %2)")
                                       .arg(QLatin1String(program), QLatin1String(package)));
    }
    return kGoOn;
}

// Advanced encoder options have no default value, so isSet() tells "not given" apart, and the
// format preset can stay in force.
JobCommand::JobCommand(const char *name, const QString &description, const QString &arguments)
    : name_(name),
      cl_(name, arguments, description),
      format_(QStringLiteral("format"), QCoreApplication::translate("Cli", "vcd, svcd, vcd-stills or svcd-stills."), QStringLiteral("FORMAT"),
              QStringLiteral("vcd")),
      tv_(TvOption()),
      seed_(SeedOption()),
      quant_(QStringLiteral("quantisation"),
             QCoreApplication::translate("Cli", "Image data quantisation factor, 1 (high quality) .. 31 (default: the encoder's own)."),
             QStringLiteral("N")),
      reduction_(QStringLiteral("quantisation-reduction"),
                 QCoreApplication::translate("Cli", "Maximum quantisation reduction, 0 .. 5 (default: 1)."), QStringLiteral("N")),
      noise_(QStringLiteral("noise-reduction"), QCoreApplication::translate("Cli", "Use noise reduction (default: off).")),
      interlace_(QStringLiteral("interlace"),
                 QCoreApplication::translate("Cli", "MPEG-2 interlace mode: 0 none, 1 frame by frame, 2 field by field (default: 1 for "
                                "vcd, 0 otherwise)."),
                 QStringLiteral("N")),
      r4_(QStringLiteral("reduction-4x4"),
          QCoreApplication::translate("Cli", "4x4 motion search reduction, 1 (quality) .. 4 (speed) (default: 4 for svcd, 1 otherwise)."),
          QStringLiteral("N")),
      r2_(QStringLiteral("reduction-2x2"),
          QCoreApplication::translate("Cli", "2x2 motion search reduction, 1 (quality) .. 4 (speed) (default: 4 for svcd, 1 otherwise)."),
          QStringLiteral("N")),
      log_(QStringLiteral("log"), QCoreApplication::translate("Cli", "Write the production log to FILE as the run goes."), QStringLiteral("FILE")),
      verbose_(QStringLiteral("verbose"), QCoreApplication::translate("Cli", "Print the log on stderr as it grows.")),
      keep_(QStringLiteral("keep-work-files"),
            QCoreApplication::translate("Cli", "Keep the work files (video, audio and program streams of every album) after a successful "
                           "run. They are in $XDG_CACHE_HOME/vistrola/tmp/ (VISTROLA_WORK_DIR overrides it)."))
{
}

JobCommand::~JobCommand() = default;

int JobCommand::parse(const QStringList &args, ProductionSettings &settings)
{
    cl_.addArgument(QStringLiteral("PROJECT"), QCoreApplication::translate("Cli", "The project file (.vsa). Relative photo and music paths in it "
                                                              "are taken from its folder."));
    cl_.addOptions({&format_, &tv_, &seed_, &quant_, &reduction_, &noise_, &interlace_, &r4_, &r2_, &log_, &verbose_, &keep_});
    // Exactly one positional argument, the project file.
    if (const int status = cl_.parse(args, 1, 1); status != kGoOn)
        return status;
    // The options are read before openLog, so a usage error does not first create or truncate the
    // log file.
    if (const int status = readOptions(settings); status != kGoOn)
        return status;
    return openLog();
}

// The caller's own options must already be added; only --log and --verbose are added here.
int JobCommand::parseRunOptions(const QStringList &args, int minArgs, int maxArgs)
{
    cl_.addOptions({&log_, &verbose_});
    if (const int status = cl_.parse(args, minArgs, maxArgs); status != kGoOn)
        return status;
    return openLog();
}

int JobCommand::openLog()
{
    // The file is opened with Truncate, so an existing log is emptied even if the run fails later.
    if (cl_.isSet(log_)) {
        logFile_ = std::make_unique<QFile>(cl_.value(log_));
        if (!logFile_->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            return failure(QCoreApplication::translate("Cli", "cannot write the log %1: %2").arg(cl_.value(log_), logFile_->errorString()));
    }
    return kGoOn;
}

QString JobCommand::projectPath() const
{
    // value(0) gives an empty string when there is no positional argument, which parseRunOptions
    // allows when minArgs is 0.
    return cl_.positional().value(0);
}

int JobCommand::readOptions(ProductionSettings &settings)
{
    if (!ParseDiscMode(cl_.value(format_), &settings.mode))
        return usageError(QStringLiteral("unknown --format '%1' (vcd, svcd, vcd-stills, svcd-stills)").arg(cl_.value(format_)));
    if (const int status = ReadTvOption(cl_, tv_, &settings.tv); status != kGoOn)
        return status;
    if (const int status = ReadSeedOption(cl_, seed_, &settings.randomSeed); status != kGoOn)
        return status;
    // Choosing the format sets the options the wizard's format buttons set; explicit options win.
    ApplyModePreset(settings.mode, settings.advanced);
    // The preset has already filled `a`, so each intOption below overrides only the fields whose
    // option was given.
    AdvancedOptions &a = settings.advanced;
    QString why;
    const QCommandLineParser &parser = cl_.parser();
    // The checks run left to right and stop at the first bad option, so `why` carries that one
    // option's message.
    if (!intOption(parser, quant_, 1, 31, &a.Quantisation, &why) || !intOption(parser, reduction_, 0, 5, &a.QuantisationReduction, &why)
        || !intOption(parser, interlace_, 0, 2, &a.InterlaceMode, &why) || !intOption(parser, r4_, 1, 4, &a.Reduction4x4, &why)
        || !intOption(parser, r2_, 1, 4, &a.Reduction2x2, &why))
        return usageError(why);
    // The flag can only switch noise reduction on; without it the preset's value stays.
    if (cl_.isSet(noise_))
        a.NoiseReduction = 1;
    settings.keepWorkFiles = cl_.isSet(keep_);
    return kGoOn;
}

int JobCommand::loadProject(Project &project) const
{
    // No progress bar while loading here; showProgress keeps its false default.
    if (const int status = LoadProjectArgument(cl_, projectPath(), project); status != kGoOn)
        return status;
    // A file-size limit makes writes fail instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // A project with no album at all fails before the per-album check.
    if (project.Albums.empty())
        return failure(QCoreApplication::translate("Cli", "the project has no album"));
    // Albums are checked in order and the first album without photos stops the command, named in
    // the message.
    for (const auto &album : project.Albums) {
        if (album->Photos.empty())
            return failure(QCoreApplication::translate("Cli", "抱歉，你还没有添加照片到相册 [%1]。在刻录视频 CD 前每个相册应该至少有一张照片。")
                               .arg(album->Name));
    }
    return kGoOn;
}

int JobCommand::run(Project &project, const ProductionSettings &settings, std::shared_ptr<ProductionStages> stages,
                    const std::function<void()> &onSuccess)
{
    // The job and every local captured by reference in the lambdas below live on this stack frame;
    // this only holds because exec() returns before run() does.
    ProductionJob job;
    job.setProject(&project);
    job.settings() = settings;
    // A null `stages` leaves the job with the stages it already has.
    if (stages)
        job.setStages(std::move(stages));
    const bool verbose = cl_.isSet(verbose_);
    TerminalProgress progress;
    // With --verbose the log carries the status lines; the progress does not repeat them.
    progress.setStatusLines(!verbose);
    // The run's end puts the bars back to 0 and the status to "空闲" for the window; a terminal
    // keeps showing where the run got to.
    QObject::connect(&job, &ProductionJob::statusChanged, &job, [&progress, &job](const QString &s) {
        // Status updates count only while the job runs, and the idle text is never shown, so the
        // last real status stays on the terminal.
        if (job.isRunning() && s != QCoreApplication::translate("Cli", "空闲"))
            progress.setStatus(s);
    });
    // Values of 0 or less, such as the reset at the end of the run, are ignored and the bar keeps
    // its last position.
    QObject::connect(&job, &ProductionJob::totalChanged, &job, [&progress](int p) {
        if (p > 0)
            progress.setPosition(p);
    });
    QObject::connect(&job, &ProductionJob::timesChanged, &job, [&progress](const QString &e, const QString &r) {
        progress.setDetail(QStringLiteral("%1 elapsed, %2 left").arg(e, r));
    });
    // After the first failed write, logging stops and the first error text is kept for the report
    // at the end.
    bool logFailed = false;
    QString logError;
    auto writeLog = [this, &logFailed, &logError](const QString &line) {
        if (!logFile_ || logFailed)
            return;
        // Each line is flushed right away; a failed write or flush marks the log as failed.
        if (logFile_->write(line.toUtf8() + '\n') < 0 || !logFile_->flush()) {
            logFailed = true;
            logError = logFile_->errorString();
        }
    };
    // Lines the job logged before this connection exists are written first, so the file starts
    // with them.
    for (const QString &line : job.logLines())
        writeLog(line);
    QObject::connect(&job, &ProductionJob::logLine, &job, [&, verbose](const QString &line) {
        writeLog(line);
        if (verbose) {
            // The progress line is closed before a log line is printed, so the two do not share
            // one terminal line.
            progress.end();
            err() << line << Qt::endl;
        }
    });
    bool anyError = false;
    QObject::connect(&job, &ProductionJob::message, &job, [&](const JobMessage &m) {
        progress.end();
        // Plain information goes to stdout and leaves the exit status alone; every other message
        // goes to stderr and makes the run end with a failure status even if the job's own result
        // is good.
        if (m.icon == JobMessage::Information && !m.failure) {
            out() << m.text << Qt::endl;
            return;
        }
        anyError = true;
        err() << "vistrola-make " << name_ << ": " << m.text;
        if (!m.detail.isEmpty())
            err() << (m.text.contains(QLatin1Char('\n')) ? QStringLiteral("\n(") : QStringLiteral(" (")) << m.detail << ')';
        err() << Qt::endl;
    });
    // A question (retry a burn that could not start?) is asked on the terminal; without one to
    // answer on, the answer is no.
    QObject::connect(&job, &ProductionJob::question, &job, [&](const JobQuestion &q) {
        progress.end();
        err() << "vistrola-make " << name_ << ": " << q.message.text;
        if (!q.message.detail.isEmpty())
            err() << " (" << q.message.detail << ')';
        err() << Qt::endl;
        // AskRetry blocks here, inside the slot, so the event loop does not run until the answer
        // is in.
        job.answerQuestion(AskRetry() ? JobQuestion::Retry : JobQuestion::Cancel);
    });
    QObject::connect(&job, &ProductionJob::testOnlyChanged, &job, [this](bool testOnly) {
        // Only a switch to test mode prints the hint; a switch back prints nothing.
        if (testOnly)
            err() << QCoreApplication::translate("Cli", "vistrola-make %1: try a test write first (--simulate)").arg(QLatin1String(name_)) << Qt::endl;
    });
    // Ctrl-C: the job stops at its next check and cleans up; a second Ctrl-C ends at once.
    QTimer interrupt;
    // A timer on the event loop reads the Ctrl-C flag every 100 ms and turns it into a cancel
    // request for the job.
    QObject::connect(&interrupt, &QTimer::timeout, &job, [&job] {
        if (interruptRequested())
            job.requestCancel();
    });
    interrupt.start(100);

    progress.begin(1000);
    // A run that cannot start fails here, before the event loop is entered.
    if (!job.StartRun())
        return failure(QCoreApplication::translate("Cli", "the run could not start"));
    // The command's top-level wait: the application's event loop runs until the job has ended
    // (runFinished is sent from that loop, never from inside StartRun).
    QObject::connect(&job, &ProductionJob::runFinished, &job, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    interrupt.stop();
    progress.end();

    // Cancelled wins over failed, and onSuccess runs only when the job succeeded and no error
    // message was shown.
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
    // The log is closed before the status is returned so that a close error is caught too.
    if (logFile_) {
        logFile_->close();
        if (logFailed || logFile_->error() != QFileDevice::NoError) {
            // The first write error is reported rather than the file's current error text; a
            // success becomes a failure, but a cancelled or failed status is kept.
            failure(QCoreApplication::translate("Cli", "cannot write the log %1: %2").arg(logFile_->fileName(), logError.isEmpty() ? logFile_->errorString() : logError));
            if (status == kExitOk)
                status = kExitFailed;
        }
    }
    return status;
}

} // namespace vistrola::cli
