// vistrola-make mpeg: every album of a project as an MPEG program stream in a folder, through the
// same production job the wizard runs.

#include "cli/command.h"
#include "cli/terminalprogress.h"
#include "model/project.h"
#include "model/projectfile.h"
#include "model/utilfuncs.h"
#include "production/productionjob.h"
#include "production/workfiles.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>

#include <csignal>

namespace vistrola::cli {

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitCancelled = 130;

int usageError(const QString &message)
{
    fail("mpeg", message);
    return kExitUsage;
}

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

bool writeLog(const QString &path, const QStringList &lines, QString *error)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        *error = f.errorString();
        return false;
    }
    for (const QString &line : lines)
        f.write(line.toUtf8() + '\n');
    if (!f.commit()) {
        *error = f.errorString();
        return false;
    }
    return true;
}

int runMpeg(const QStringList &args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Converts every album of a project into an MPEG program stream (album_1.mpg, album_2.mpg, ...) in a folder."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("project"), QStringLiteral("The project file (.vsa)."));
    const QCommandLineOption outOpt(QStringLiteral("out"), QStringLiteral("Folder for the MPEG files (must exist)."),
                                    QStringLiteral("DIR"));
    const QCommandLineOption formatOpt(QStringLiteral("format"),
                                       QStringLiteral("vcd (default), svcd, vcd-stills or svcd-stills."),
                                       QStringLiteral("FORMAT"), QStringLiteral("vcd"));
    const QCommandLineOption tvOpt(QStringLiteral("tv"), QStringLiteral("pal (default) or ntsc."), QStringLiteral("TV"),
                                   QStringLiteral("pal"));
    const QCommandLineOption quantOpt(QStringLiteral("quantisation"),
                                      QStringLiteral("Image data quantisation factor, 1 (high quality) .. 31."),
                                      QStringLiteral("N"));
    const QCommandLineOption reductionOpt(QStringLiteral("quantisation-reduction"),
                                          QStringLiteral("Maximum quantisation reduction, 0 .. 5 (default 1)."),
                                          QStringLiteral("N"));
    const QCommandLineOption noiseOpt(QStringLiteral("noise-reduction"), QStringLiteral("Use noise reduction."));
    const QCommandLineOption interlaceOpt(QStringLiteral("interlace"),
                                          QStringLiteral("MPEG-2 interlace mode: 0 none, 1 frame by frame, 2 field by field."),
                                          QStringLiteral("N"));
    const QCommandLineOption r4Opt(QStringLiteral("reduction-4x4"),
                                   QStringLiteral("4x4 motion search reduction, 1 (quality) .. 4 (speed)."),
                                   QStringLiteral("N"));
    const QCommandLineOption r2Opt(QStringLiteral("reduction-2x2"),
                                   QStringLiteral("2x2 motion search reduction, 1 (quality) .. 4 (speed)."),
                                   QStringLiteral("N"));
    const QCommandLineOption logOpt(QStringLiteral("log"), QStringLiteral("Write the production log to FILE."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption verboseOpt(QStringLiteral("verbose"), QStringLiteral("Print the log as it grows."));
    for (const auto *o : {&outOpt, &formatOpt, &tvOpt, &quantOpt, &reductionOpt, &noiseOpt, &interlaceOpt, &r4Opt,
                          &r2Opt, &logOpt, &verboseOpt})
        parser.addOption(*o);
    if (!parser.parse(args))
        return usageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        out() << parser.helpText();
        return 0;
    }
    const QStringList pos = parser.positionalArguments();
    if (pos.size() != 1)
        return usageError(QStringLiteral("give exactly one project file"));

    ProductionSettings settings;
    settings.operation = Operation::TransferMPEG;
    if (!parseMode(parser.value(formatOpt), &settings.mode))
        return usageError(QStringLiteral("unknown --format '%1' (vcd, svcd, vcd-stills, svcd-stills)").arg(parser.value(formatOpt)));
    const QString tv = parser.value(tvOpt).toLower();
    if (tv != QLatin1String("pal") && tv != QLatin1String("ntsc"))
        return usageError(QStringLiteral("unknown --tv '%1' (pal, ntsc)").arg(parser.value(tvOpt)));
    settings.tv = tv == QLatin1String("ntsc") ? TvStandard::Ntsc : TvStandard::Pal;
    // Choosing the format sets the options the wizard's format buttons set; explicit options win.
    ApplyModePreset(settings.mode, settings.advanced);
    AdvancedOptions &a = settings.advanced;
    QString why;
    if (!intOption(parser, quantOpt, 1, 31, &a.Quantisation, &why) || !intOption(parser, reductionOpt, 0, 5, &a.QuantisationReduction, &why)
        || !intOption(parser, interlaceOpt, 0, 2, &a.InterlaceMode, &why) || !intOption(parser, r4Opt, 1, 4, &a.Reduction4x4, &why)
        || !intOption(parser, r2Opt, 1, 4, &a.Reduction2x2, &why))
        return usageError(why);
    if (parser.isSet(noiseOpt))
        a.NoiseReduction = 1;

    // The output folder, checked as the wizard checks it.
    const QString folder = parser.value(outOpt).trimmed();
    if (folder.isEmpty())
        return usageError(QStringLiteral("在继续之前请为 MPEG 文件输入一个有效的输出目录。"));
    if (!QFileInfo(folder).isDir())
        return fail("mpeg", QStringLiteral("指定给 MPEG 文件的目录不存在。") + QStringLiteral(" (%1)").arg(folder));
    settings.mpegFolder = QDir(folder).absolutePath();
    if (!settings.mpegFolder.endsWith(QLatin1Char('/')))
        settings.mpegFolder += QLatin1Char('/');

    const QFileInfo fi(pos[0]);
    if (!fi.exists())
        return fail("mpeg", QStringLiteral("no such file: %1").arg(pos[0]));
    if (!fi.isFile() || !fi.isReadable())
        return fail("mpeg", QStringLiteral("cannot read %1").arg(pos[0]));
    installInterruptHandler();
    // A file-size limit makes writes fail instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);

    Project project;
    {
        TerminalProgress loading(/*quiet=*/true);
        const OpResult r = LoadProject(project, fi.absoluteFilePath(), &loading);
        if (r.isCancelled()) {
            fail("mpeg", QStringLiteral("cancelled"));
            return kExitCancelled;
        }
        if (r.isFailed())
            return fail("mpeg", QStringLiteral("%1: %2").arg(pos[0], r.message));
    }
    if (project.Albums.empty())
        return fail("mpeg", QStringLiteral("the project has no album"));
    for (const auto &album : project.Albums) {
        if (album->Photos.empty())
            return fail("mpeg", QStringLiteral("抱歉，你还没有添加照片到相册 [") + album->Name
                                    + QStringLiteral("]。在刻录视频 CD 前每个相册应该至少有一张照片。"));
    }

    ProductionJob job;
    job.setProject(&project);
    job.settings() = settings;
    TerminalProgress progress;
    const bool verbose = parser.isSet(verboseOpt);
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
    if (verbose) {
        QObject::connect(&job, &ProductionJob::logLine, &job, [&progress](const QString &line) {
            progress.end();
            err() << line << Qt::endl;
        });
    }
    bool anyError = false;
    QObject::connect(&job, &ProductionJob::message, &job, [&](const JobMessage &m) {
        progress.end();
        if (m.icon == JobMessage::Information) {
            out() << m.text << Qt::endl;
            return;
        }
        anyError = true;
        err() << "vistrola-make mpeg: " << m.text;
        if (!m.detail.isEmpty())
            err() << " (" << m.detail << ')';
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
        return fail("mpeg", QStringLiteral("the run could not start"));
    job.waitForFinished();
    interrupt.stop();
    progress.end();

    const OpResult result = job.result();
    int status = 0;
    if (result.isCancelled()) {
        err() << "vistrola-make mpeg: cancelled" << Qt::endl;
        status = kExitCancelled;
    } else if (result.isFailed() || anyError) {
        status = kExitFailed;
    } else {
        for (int n = 0; n < int(project.Albums.size()); ++n)
            out() << settings.mpegFolder + ExportName(n) << Qt::endl;
    }
    if (parser.isSet(logOpt) && !writeLog(parser.value(logOpt), job.logLines(), &why)) {
        fail("mpeg", QStringLiteral("cannot write the log %1: %2").arg(parser.value(logOpt), why));
        if (status == 0)
            status = kExitFailed;
    }
    return status;
}

} // namespace

VISTROLA_CLI_COMMAND("mpeg", "convert every album of a project into an MPEG file in a folder", runMpeg);

} // namespace vistrola::cli
