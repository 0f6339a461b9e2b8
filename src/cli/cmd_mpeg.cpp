// vistrola-make mpeg: every album of a project as an MPEG program stream in a folder, through the
// same production job the wizard runs.

#include "cli/command.h"
#include "cli/jobrunner.h"
#include "production/workfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vistrola::cli {

namespace {

// The job options shared with other commands are read by JobCommand::parse into settings. This
// function adds only --out, then hands the loaded project to the same production job with the
// operation set to MPEG transfer.
int runMpeg(const QStringList &args)
{
    JobCommand command("mpeg", QCoreApplication::translate("Cli", "Converts every album of a project into an MPEG program stream (album_1.mpg, album_2.mpg, ...) in a folder."));
    CommandLine &cl = command.commandLine();
    const QCommandLineOption outOpt(QStringLiteral("out"), QCoreApplication::translate("Cli", "Folder for the MPEG files (must exist)."),
                                    QStringLiteral("DIR"));
    cl.addOption(outOpt);
    cl.addExample(QStringLiteral("vistrola-make mpeg trip.vsa --out ~/videos/"),
                  QCoreApplication::translate("Cli", "~/videos/album_1.mpg, album_2.mpg, ... as PAL VCD streams"));
    cl.addExample(QStringLiteral("vistrola-make mpeg trip.vsa --out ~/videos/ --format svcd --log trip.log"),
                  QCoreApplication::translate("Cli", "SVCD streams, with the production log in trip.log"));
    ProductionSettings settings;
    // The operation is set before parse, which is handed these same settings.
    settings.operation = Operation::TransferMPEG;
    if (const int status = command.parse(args, settings); status != kGoOn)
        return status;

    // The output folder, checked as the wizard checks it.
    const QString folder = cl.value(outOpt).trimmed();
    // An empty or all-blank --out is a usage error (exit 2). A path that exists but is not a
    // folder goes through failure instead.
    if (folder.isEmpty())
        return command.usageError(QCoreApplication::translate("Cli", "在继续之前请为 MPEG 文件输入一个有效的输出目录。"));
    if (!QFileInfo(folder).isDir())
        return command.failure(QCoreApplication::translate("Cli", "指定给 MPEG 文件的目录不存在。") + QStringLiteral(" (%1)").arg(folder));
    // The folder is made absolute and given one trailing slash so ExportName(n) can be appended
    // directly. For example, "out" run from /home/u becomes "/home/u/out/", and "/" stays "/".
    settings.mpegFolder = QDir(folder).absolutePath();
    if (!settings.mpegFolder.endsWith(QLatin1Char('/')))
        settings.mpegFolder += QLatin1Char('/');

    Project project;
    if (const int status = command.loadProject(project); status != kGoOn)
        return status;
    // The callback prints one line per album index from 0, joined exactly as the folder and
    // ExportName(n), so the printed paths match the names the job uses.
    return command.run(project, settings, nullptr, [&] {
        for (int n = 0; n < int(project.Albums.size()); ++n)
            out() << settings.mpegFolder + ExportName(n) << Qt::endl;
    });
}

} // namespace

VISTROLA_CLI_COMMAND("mpeg", QT_TRANSLATE_NOOP("Command", "convert every album of a project into an MPEG file in a folder"), runMpeg);

} // namespace vistrola::cli
