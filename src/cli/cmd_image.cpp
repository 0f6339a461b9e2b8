// vistrola-make image: a project as a VCD or SVCD disc image (CUE/BIN) with its menu, albums and
// playback control, through the same production job the wizard runs.

#include "cli/command.h"
#include "cli/terminalprogress.h"
#include "model/project.h"
#include "model/projectfile.h"
#include "production/discstages.h"
#include "production/productionjob.h"
#include "production/tools/mpg2vcd.h"

#include <QCommandLineParser>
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
    fail("image", message);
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

// The image file name as the wizard takes it: trimmed; a name starting with a double quote is
// what stands up to the next one; a double quote anywhere else leaves nothing.
QString unquoted(const QString &text)
{
    const QString t = text.trimmed();
    if (!t.contains(QLatin1Char('"')))
        return t;
    if (!t.startsWith(QLatin1Char('"')))
        return {};
    const qsizetype end = t.indexOf(QLatin1Char('"'), 1);
    return end < 0 ? QString() : t.mid(1, end - 1);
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

int runImage(const QStringList &args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Makes a VCD or SVCD disc image (FILE.bin and FILE.cue) of a project: the menu pages, every album\n"
        "with its music, and the playback control that links them."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("project"), QStringLiteral("The project file (.vsa)."));
    const QCommandLineOption outOpt(QStringLiteral("out"), QStringLiteral("The image file (.bin); the .cue is written beside it."),
                                    QStringLiteral("FILE.bin"));
    const QCommandLineOption formatOpt(QStringLiteral("format"),
                                       QStringLiteral("vcd (default), svcd, vcd-stills or svcd-stills."),
                                       QStringLiteral("FORMAT"), QStringLiteral("vcd"));
    const QCommandLineOption tvOpt(QStringLiteral("tv"), QStringLiteral("pal (default) or ntsc."), QStringLiteral("TV"),
                                   QStringLiteral("pal"));
    const QCommandLineOption labelOpt(QStringLiteral("label"), QStringLiteral("The CD label (volume name)."),
                                      QStringLiteral("TEXT"));
    const QCommandLineOption photosOpt(QStringLiteral("store-photos"),
                                       QStringLiteral("Store the original photo files on the disc (folder PHOTOS)."));
    const QCommandLineOption noMenuOpt(QStringLiteral("no-menu"),
                                       QStringLiteral("No disc menu: the albums play one after another."));
    const QCommandLineOption logOpt(QStringLiteral("log"), QStringLiteral("Write the production log to FILE."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption verboseOpt(QStringLiteral("verbose"), QStringLiteral("Print the log as it grows."));
    for (const auto *o : {&outOpt, &formatOpt, &tvOpt, &labelOpt, &photosOpt, &noMenuOpt, &logOpt, &verboseOpt})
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
    settings.operation = Operation::TransferCurrentProject;
    if (!parseMode(parser.value(formatOpt), &settings.mode))
        return usageError(QStringLiteral("unknown --format '%1' (vcd, svcd, vcd-stills, svcd-stills)").arg(parser.value(formatOpt)));
    const QString tv = parser.value(tvOpt).toLower();
    if (tv != QLatin1String("pal") && tv != QLatin1String("ntsc"))
        return usageError(QStringLiteral("unknown --tv '%1' (pal, ntsc)").arg(parser.value(tvOpt)));
    settings.tv = tv == QLatin1String("ntsc") ? TvStandard::Ntsc : TvStandard::Pal;
    // Choosing the format sets the options the wizard's format buttons set.
    ApplyModePreset(settings.mode, settings.advanced);
    settings.cdLabel = parser.value(labelOpt);
    settings.storePhotos = parser.isSet(photosOpt);

    // The image file, checked as the wizard and its save dialog check it.
    QString image = unquoted(parser.value(outOpt));
    if (image.isEmpty())
        return usageError(QStringLiteral("在继续之前请为新视频指定一个有效的输出文件名。"));
    if (QFileInfo(image).suffix().isEmpty())
        image += QStringLiteral(".bin");
    const QFileInfo imageInfo(image);
    if (!QFileInfo(imageInfo.absolutePath()).isDir())
        return fail("image", QStringLiteral("the folder of %1 does not exist").arg(image));
    if (imageInfo.isDir())
        return fail("image", QStringLiteral("%1 is a folder").arg(image));
    settings.imageFile = imageInfo.absoluteFilePath();

    const QFileInfo fi(pos[0]);
    if (!fi.exists())
        return fail("image", QStringLiteral("no such file: %1").arg(pos[0]));
    if (!fi.isFile() || !fi.isReadable())
        return fail("image", QStringLiteral("cannot read %1").arg(pos[0]));
    installInterruptHandler();
    // A file-size limit makes writes fail instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);

    Project project;
    {
        TerminalProgress loading(/*quiet=*/true);
        const OpResult r = LoadProject(project, fi.absoluteFilePath(), &loading);
        if (r.isCancelled()) {
            fail("image", QStringLiteral("cancelled"));
            return kExitCancelled;
        }
        if (r.isFailed())
            return fail("image", QStringLiteral("%1: %2").arg(pos[0], r.message));
    }
    if (project.Albums.empty())
        return fail("image", QStringLiteral("the project has no album"));
    for (const auto &album : project.Albums) {
        if (album->Photos.empty())
            return fail("image", QStringLiteral("抱歉，你还没有添加照片到相册 [") + album->Name
                                     + QStringLiteral("]。在刻录视频 CD 前每个相册应该至少有一张照片。"));
    }
    if (parser.isSet(noMenuOpt))
        project.NoDiscMenu = true;

    ProductionJob job;
    job.setProject(&project);
    job.settings() = settings;
    job.setStages(std::make_shared<DiscStages>());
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
        err() << "vistrola-make image: " << m.text;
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
        return fail("image", QStringLiteral("the run could not start"));
    job.waitForFinished();
    interrupt.stop();
    progress.end();

    const OpResult result = job.result();
    int status = 0;
    QString why;
    if (result.isCancelled()) {
        err() << "vistrola-make image: cancelled" << Qt::endl;
        status = kExitCancelled;
    } else if (result.isFailed() || anyError) {
        status = kExitFailed;
    } else {
        out() << settings.imageFile << Qt::endl << TMPG2VCD::CueFileFor(settings.imageFile) << Qt::endl;
    }
    if (parser.isSet(logOpt) && !writeLog(parser.value(logOpt), job.logLines(), &why)) {
        fail("image", QStringLiteral("cannot write the log %1: %2").arg(parser.value(logOpt), why));
        if (status == 0)
            status = kExitFailed;
    }
    return status;
}

} // namespace

VISTROLA_CLI_COMMAND("image", "make a VCD or SVCD disc image (CUE/BIN) of a project", runImage);

} // namespace vistrola::cli
