// vistrola-make image: a project as a VCD or SVCD disc image (CUE/BIN) with its menu, albums and
// playback control, through the same production job the wizard runs.

#include "cli/command.h"
#include "cli/jobrunner.h"
#include "production/burn/burnstage.h"
#include "production/runchecks.h"
#include "production/tools/mpg2vcd.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vistrola::cli {

namespace {

// The image file name as the wizard takes it: trimmed; a name starting with a double quote is
// what stands up to the next one (a pasted quoted path). A double quote anywhere else is kept,
// and refused later with the reason.
QString unquoted(const QString &text)
{
    // Builds a VCD or SVCD disc image of a project, or burns one, through JobCommand with
    // BurnStages. runImage starts from settings for the transfer operation and lets the job
    // command parse the arguments, then takes one of two paths. With --burn, the operation becomes
    // BurnCurrentProject, --out is refused and the burn options are read. Otherwise --out is
    // turned into an absolute image path that ImageFileNameProblem accepts. Both paths load the
    // project, may switch its disc menu off, and run the job with a callback that prints what was
    // made.
    const QString t = text.trimmed();
    if (!t.startsWith(QLatin1Char('"')))
        return t;
    // For example, '  "My trip.bin" rest' trims to a quoted start, the closing quote is found at
    // index 12, and 'My trip.bin' is kept. A name with no closing quote gives an empty string,
    // which runImage refuses.
    const qsizetype end = t.indexOf(QLatin1Char('"'), 1);
    return end < 0 ? QString() : t.mid(1, end - 1);
}

int runImage(const QStringList &args)
{
    JobCommand command("image", QCoreApplication::translate("Cli", "Makes a VCD or SVCD disc image (FILE.bin and its cue sheet FILE.cue) of a project: the menu pages, every "
        "album with its music, and the playback control that links them. With --burn DEV the image is made in the "
        "work folder and written to a CD in the same run."));
    CommandLine &cl = command.commandLine();
    const QCommandLineOption outOpt(QStringLiteral("out"),
                                    QCoreApplication::translate("Cli", "The image file (.bin added when there is no extension); the .cue is "
                                                   "written beside it. A folder (ending in /, or existing) gets "
                                                   "PROJECT-NAME.bin inside it."),
                                    QStringLiteral("FILE.bin"));
    const QCommandLineOption labelOpt(QStringLiteral("label"), QCoreApplication::translate("Cli", "The CD label (volume name)."),
                                      QStringLiteral("TEXT"));
    const QCommandLineOption photosOpt(QStringLiteral("store-photos"),
                                       QCoreApplication::translate("Cli", "Store the original photo files on the disc (folder PHOTOS)."));
    const QCommandLineOption noMenuOpt(QStringLiteral("no-menu"),
                                       QCoreApplication::translate("Cli", "No disc menu: the albums play one after another."));
    const QCommandLineOption burnOpt(QStringLiteral("burn"),
                                     QCoreApplication::translate("Cli", "Burn the disc on the CD writer DEV (see vistrola-make devices), or into "
                                                    "file:PATH."),
                                     QStringLiteral("DEV"));
    cl.addOptions({&outOpt, &labelOpt, &photosOpt, &noMenuOpt, &burnOpt});
    BurnOptions burn;
    burn.add(cl);
    cl.addExample(QStringLiteral("vistrola-make image trip.vsa --out trip.bin"),
                  QCoreApplication::translate("Cli", "a PAL Video CD image trip.bin with its cue sheet trip.cue"));
    cl.addExample(QStringLiteral("vistrola-make image trip.vsa --out ~/discs/ --format svcd --tv ntsc --store-photos"),
                  QCoreApplication::translate("Cli", "an NTSC Super Video CD image ~/discs/trip.bin holding the photo files too"));
    cl.addExample(QStringLiteral("vistrola-make image trip.vsa --burn /dev/sr0 --speed 8"),
                  QCoreApplication::translate("Cli", "the disc written to the CD in /dev/sr0 at 8x"));
    // Transfer is the default operation; it becomes the burn operation only when --burn is given.
    ProductionSettings settings;
    settings.operation = Operation::TransferCurrentProject;
    if (const int status = command.parse(args, settings); status != kGoOn)
        return status;
    // Read after parse. Without --label the label is empty.
    settings.cdLabel = cl.value(labelOpt);
    settings.storePhotos = cl.isSet(photosOpt);

    // Burning: the image goes to the work folder, as the wizard's burn operation makes it.
    if (cl.isSet(burnOpt)) {
        // Rejected before the project is loaded.
        if (cl.isSet(outOpt))
            return command.usageError(QCoreApplication::translate("Cli", "--out and --burn do not go together: a disc to burn is imaged in the work folder"));
        settings.operation = Operation::BurnCurrentProject;
        // burn.read receives the --burn text as the device, along with the settings to fill.
        if (const int status = burn.read(cl, cl.value(burnOpt), settings); status != kGoOn)
            return status;
        Project project;
        if (const int status = command.loadProject(project); status != kGoOn)
            return status;
        // --no-menu can only turn the menu off; without it, the project's own setting stands.
        if (cl.isSet(noMenuOpt))
            project.NoDiscMenu = true;
        return command.run(project, settings, std::make_shared<BurnStages>(), [&] {
            // For a file: device on a real run rather than a test, the target path is printed with
            // the prefix removed.
            if (settings.writerDevice.startsWith(kFileDevicePrefix) && !settings.testOnly)
                out() << settings.writerDevice.mid(kFileDevicePrefix.size()) << Qt::endl;
        });
    }

    // The image file, checked as the wizard and its save dialog check it.
    QString image = unquoted(cl.value(outOpt));
    if (image.isEmpty())
        return command.usageError(QCoreApplication::translate("Cli", "在继续之前请为新视频指定一个有效的输出文件名。"));
    // A folder gets the project's name inside it rather than a nameless ".bin".
    if (image.endsWith(QLatin1Char('/')) || QFileInfo(image).isDir()) {
        if (!QFileInfo(image).isDir())
            return command.failure(QCoreApplication::translate("Cli", "the folder %1 does not exist").arg(image));
        image = QDir(image).filePath(QFileInfo(command.projectPath()).completeBaseName() + QStringLiteral(".bin"));
    }
    // "trip" becomes "trip.bin". An existing extension, such as in "trip.img", is kept and left to
    // ImageFileNameProblem.
    if (QFileInfo(image).suffix().isEmpty())
        image += QStringLiteral(".bin");
    // ImageFileNameProblem gives an empty string for an acceptable name and otherwise the reason,
    // which is shown as a usage error.
    if (const QString why = ImageFileNameProblem(image); !why.isEmpty())
        return command.usageError(why);
    const QFileInfo imageInfo(image);
    // The containing folder must already exist; nothing here creates it.
    if (!QFileInfo(imageInfo.absolutePath()).isDir())
        return command.failure(QCoreApplication::translate("Cli", "the folder of %1 does not exist").arg(image));
    // The absolute path is what the job writes and what the final callback prints.
    settings.imageFile = imageInfo.absoluteFilePath();

    Project project;
    if (const int status = command.loadProject(project); status != kGoOn)
        return status;
    if (cl.isSet(noMenuOpt))
        project.NoDiscMenu = true;
    return command.run(project, settings, std::make_shared<BurnStages>(), [&] {
        // Prints the image path and then the cue sheet path that TMPG2VCD::CueFileFor derives from
        // it, one per line.
        out() << settings.imageFile << Qt::endl << TMPG2VCD::CueFileFor(settings.imageFile) << Qt::endl;
    });
}

} // namespace

// Registers runImage under the name image, with its description marked for translation.
VISTROLA_CLI_COMMAND("image", QT_TRANSLATE_NOOP("Command", "make a VCD or SVCD disc image (CUE/BIN) of a project"), runImage);

} // namespace vistrola::cli
