// vistrola-make image: a project as a VCD or SVCD disc image (CUE/BIN) with its menu, albums and
// playback control, through the same production job the wizard runs.

#include "cli/command.h"
#include "cli/jobrunner.h"
#include "model/utilfuncs.h"
#include "production/burn/burnstage.h"
#include "production/tools/mpg2vcd.h"

#include <QFileInfo>

namespace vistrola::cli {

namespace {

int runImage(const QStringList &args)
{
    JobCommand command("image");
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Makes a VCD or SVCD disc image (FILE.bin and FILE.cue) of a project: the menu pages, every album\n"
        "with its music, and the playback control that links them. With --burn DEV the image is made in the\n"
        "work folder and written to a CD in the same run."));
    const QCommandLineOption outOpt(QStringLiteral("out"), QStringLiteral("The image file (.bin); the .cue is written beside it."),
                                    QStringLiteral("FILE.bin"));
    const QCommandLineOption labelOpt(QStringLiteral("label"), QStringLiteral("The CD label (volume name)."),
                                      QStringLiteral("TEXT"));
    const QCommandLineOption photosOpt(QStringLiteral("store-photos"),
                                       QStringLiteral("Store the original photo files on the disc (folder PHOTOS)."));
    const QCommandLineOption noMenuOpt(QStringLiteral("no-menu"),
                                       QStringLiteral("No disc menu: the albums play one after another."));
    const QCommandLineOption burnOpt(QStringLiteral("burn"),
                                     QStringLiteral("Burn the disc on the CD writer DEV (see vistrola-make devices), or into file:PATH."),
                                     QStringLiteral("DEV"));
    for (const auto *o : {&outOpt, &labelOpt, &photosOpt, &noMenuOpt, &burnOpt})
        parser.addOption(*o);
    BurnOptions burn;
    burn.add(parser);
    ProductionSettings settings;
    settings.operation = Operation::TransferCurrentProject;
    if (const int status = command.parse(parser, args, settings); status >= 0)
        return status;
    settings.cdLabel = parser.value(labelOpt);
    settings.storePhotos = parser.isSet(photosOpt);

    // Burning: the image goes to the work folder, as the wizard's burn operation makes it.
    if (parser.isSet(burnOpt)) {
        if (parser.isSet(outOpt))
            return command.usageError(QStringLiteral("--out and --burn do not go together: a burnt disc's image stays in the work folder"));
        settings.operation = Operation::BurnCurrentProject;
        if (const int status = burn.read(parser, parser.value(burnOpt), settings, command); status >= 0)
            return status;
        Project project;
        if (const int status = command.loadProject(parser, project); status >= 0)
            return status;
        if (parser.isSet(noMenuOpt))
            project.NoDiscMenu = true;
        return command.run(parser, project, settings, std::make_shared<BurnStages>(), [&] {
            if (settings.writerDevice.startsWith(kFileDevicePrefix) && !settings.testOnly)
                out() << settings.writerDevice.mid(kFileDevicePrefix.size()) << Qt::endl;
        });
    }

    // The image file, checked as the wizard and its save dialog check it.
    QString image = UnquotedFileName(parser.value(outOpt));
    if (image.isEmpty())
        return command.usageError(QStringLiteral("在继续之前请为新视频指定一个有效的输出文件名。"));
    if (QFileInfo(image).suffix().isEmpty())
        image += QStringLiteral(".bin");
    const QFileInfo imageInfo(image);
    if (!QFileInfo(imageInfo.absolutePath()).isDir())
        return command.failure(QStringLiteral("the folder of %1 does not exist").arg(image));
    if (imageInfo.isDir())
        return command.failure(QStringLiteral("%1 is a folder").arg(image));
    settings.imageFile = imageInfo.absoluteFilePath();

    Project project;
    if (const int status = command.loadProject(parser, project); status >= 0)
        return status;
    if (parser.isSet(noMenuOpt))
        project.NoDiscMenu = true;
    return command.run(parser, project, settings, std::make_shared<BurnStages>(), [&] {
        out() << settings.imageFile << Qt::endl << TMPG2VCD::CueFileFor(settings.imageFile) << Qt::endl;
    });
}

} // namespace

VISTROLA_CLI_COMMAND("image", "make a VCD or SVCD disc image (CUE/BIN) of a project", runImage);

} // namespace vistrola::cli
