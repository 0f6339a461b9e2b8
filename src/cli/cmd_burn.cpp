// vistrola-make burn: an existing VCD or SVCD image (CUE/BIN) written to a CD, through the same
// production job the wizard runs for "burn an existing video CD image file".

#include "cli/command.h"
#include "cli/jobrunner.h"
#include "cli/terminalprogress.h"
#include "production/burn/burnstage.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <csignal>

namespace vistrola::cli {

namespace {

// Builds the burn command's options, checks the image path and the --device option, then hands a
// production of kind BurnExistingFile to the shared job runner and returns its exit status.
int runBurn(const QStringList &args)
{
    JobCommand command("burn",
                       QCoreApplication::translate("Cli", "Writes a VCD or SVCD disc image (IMAGE.cue with its .bin) to a blank CD. The image is "
                                      "checked first (its cue sheet, the disc as cdrdao reads it, the Video CD with "
                                      "vcd-info). With --device file:PATH the disc's sectors are written into the file PATH "
                                      "instead of a CD."),
                       QStringLiteral("[options] IMAGE.cue --device DEV"));
    CommandLine &cl = command.commandLine();
    BurnOptions burn;
    cl.addArgument(QStringLiteral("IMAGE.cue"), QCoreApplication::translate("Cli", "The cue sheet of the image (.cue)."));
    const QCommandLineOption deviceOpt(QStringLiteral("device"),
                                       QCoreApplication::translate("Cli", "The CD writer (see vistrola-make devices), or file:PATH (required)."),
                                       QStringLiteral("DEV"));
    cl.addOption(deviceOpt);
    burn.add(cl);
    cl.addExample(QStringLiteral("vistrola-make burn trip.cue --device /dev/sr0 --simulate"),
                  QCoreApplication::translate("Cli", "a test write: the laser stays cold"));
    cl.addExample(QStringLiteral("vistrola-make burn trip.cue --device file:disc.raw"),
                  QCoreApplication::translate("Cli", "the disc's sectors into disc.raw instead of a CD"));
    // Any status other than kGoOn, such as a help request or a usage error, ends the command with
    // that status before anything is checked.
    if (const int status = command.parseRunOptions(args, 1, 1); status != kGoOn)
        return status;
    // --device has no default value, so the command stops here with a usage error when it is
    // absent.
    if (!cl.isSet(deviceOpt))
        return command.usageError(QCoreApplication::translate("Cli", "give the CD writer with --device DEV (vistrola-make devices lists them)"));

    // The image, checked as the wizard checks it: trimmed, not empty.
    const QString image = cl.positional().constFirst().trimmed();
    // An argument made only of spaces trims to empty, so it is reported as a usage error and not
    // as a missing file.
    if (image.isEmpty())
        return command.usageError(QCoreApplication::translate("Cli", "在继续之前请指定一个现有的 CUE/BIN 视频镜像文件。"));
    const QFileInfo imageInfo(image);
    if (!imageInfo.exists())
        return command.failure(QCoreApplication::translate("Cli", "no such file: %1").arg(image));
    // A path that exists but names a folder passes the existence check and is rejected here.
    if (!imageInfo.isFile())
        return command.failure(QCoreApplication::translate("Cli", "%1 is not a file").arg(image));

    ProductionSettings settings;
    settings.operation = Operation::BurnExistingFile;
    // The absolute path is stored, so the image is resolved against the current folder once, here,
    // whatever later stages do.
    settings.existingImage = imageInfo.absoluteFilePath();
    // The writer settings come from the burn options and the device text; a status other than
    // kGoOn ends the command with it.
    if (const int status = burn.read(cl, cl.value(deviceOpt), settings); status != kGoOn)
        return status;

    installInterruptHandler();
    // A file-size limit makes the file writer's writes fail instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    Project project;
    // The callback prints the target file's path for a file:PATH device, unless the write is a
    // test. For example, file:disc.raw prints disc.raw, with the prefix cut off by its length.
    return command.run(project, settings, std::make_shared<BurnStages>(), [&] {
        if (settings.writerDevice.startsWith(kFileDevicePrefix) && !settings.testOnly)
            out() << settings.writerDevice.mid(kFileDevicePrefix.size()) << Qt::endl;
    });
}

} // namespace

VISTROLA_CLI_COMMAND("burn", QT_TRANSLATE_NOOP("Command", "write a VCD or SVCD disc image (CUE/BIN) to a CD"), runBurn);

} // namespace vistrola::cli
