// vistrola-make video: the albums of a project (or one of them) as one HD MP4 file, through the
// same production job the wizard runs.

#include "cli/command.h"
#include "cli/jobrunner.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vistrola::cli {

namespace {

// Parses the run options and exactly one PROJECT, then fills ProductionSettings from --out,
// --size, --fps, --album and the seed. It rejects bad values as usage errors before loading the
// project. Only the album's upper bound waits for the loaded project.
int runVideo(const QStringList &args)
{
    JobCommand command("video", QCoreApplication::translate("Cli", "Makes one MP4 video of the project's albums in order (H.264 High profile, AAC stereo 48 kHz, one chapter per "
        "album), with the transitions, captions and music of the discs. Albums count from 0."));
    CommandLine &cl = command.commandLine();
    const QCommandLineOption outOpt(QStringLiteral("out"), QCoreApplication::translate("Cli", "The MP4 file to write (required)."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption sizeOpt(QStringLiteral("size"), QStringLiteral("2160p, 1080p, 720p or 480p (default 1080p)."),
                                     QStringLiteral("SIZE"), QStringLiteral("1080p"));
    const QCommandLineOption fpsOpt(QStringLiteral("fps"), QCoreApplication::translate("Cli", "25 or 30 frames per second (default 25)."),
                                    QStringLiteral("N"), QStringLiteral("25"));
    const QCommandLineOption albumOpt(QStringLiteral("album"), QCoreApplication::translate("Cli", "Only this album, from 0."), QStringLiteral("N"));
    const QCommandLineOption seedOpt = SeedOption();
    cl.addArgument(QStringLiteral("PROJECT"), QCoreApplication::translate("Cli", "The project file (.vsa)."));
    cl.addOptions({&outOpt, &sizeOpt, &fpsOpt, &albumOpt, &seedOpt});
    cl.addExample(QStringLiteral("vistrola-make video trip.vsa --out trip.mp4"),
                  QCoreApplication::translate("Cli", "the whole project at 1080p, 25 frames per second"));
    cl.addExample(QStringLiteral("vistrola-make video trip.vsa --out beach.mp4 --album 1 --size 2160p --fps 30"),
                  QCoreApplication::translate("Cli", "the second album in 4K at 30 frames per second"));
    // Unlike the mpeg command, the options are parsed before any settings exist, and each value is
    // copied into settings below.
    if (const int status = command.parseRunOptions(args, 1, 1); status != kGoOn)
        return status;

    ProductionSettings settings;
    settings.operation = Operation::ExportVideo;
    // The value is trimmed, so a blank --out counts as missing.
    const QString file = cl.value(outOpt).trimmed();
    if (file.isEmpty())
        return command.usageError(QCoreApplication::translate("Cli", "--out FILE.mp4 is required"));
    // ParseVideoSize writes into settings.videoSize. A size it does not accept, such as "1440p",
    // becomes a usage error.
    if (!ParseVideoSize(cl.value(sizeOpt), &settings.videoSize))
        return command.usageError(QCoreApplication::translate("Cli", "--size must be 2160p, 1080p, 720p or 480p"));
    bool ok = false;
    // "abc" leaves ok false. A number IsVideoFrameRate rejects, such as 24, gets the same message.
    settings.videoFps = cl.value(fpsOpt).toInt(&ok);
    if (!ok || !IsVideoFrameRate(settings.videoFps))
        return command.usageError(QCoreApplication::translate("Cli", "--fps must be 25 or 30"));
    // Without --album, videoAlbum keeps its ProductionSettings default. Only negatives are refused
    // here, because the upper bound needs the album count.
    if (cl.isSet(albumOpt)) {
        settings.videoAlbum = cl.value(albumOpt).toInt(&ok);
        if (!ok || settings.videoAlbum < 0)
            return command.usageError(QCoreApplication::translate("Cli", "--album must be a number from 0"));
    }
    // Fills randomSeed from the seed option; any status other than kGoOn ends the command with it.
    if (const int status = ReadSeedOption(cl, seedOpt, &settings.randomSeed); status != kGoOn)
        return status;
    // An existing folder is refused, and the file's parent folder must already exist; it is not
    // created. For example, "clips/trip.mp4" fails when clips/ is missing.
    const QFileInfo target(file);
    if (target.isDir())
        return command.failure(QStringLiteral("%1 is a folder").arg(file));
    if (!QFileInfo(target.absolutePath()).isDir())
        return command.failure(QCoreApplication::translate("Cli", "the folder of %1 does not exist").arg(file));
    settings.videoFile = target.absoluteFilePath();

    Project project;
    if (const int status = command.loadProject(project); status != kGoOn)
        return status;
    // With three albums, --album 3 fails with "the project has 3 albums (0..2)".
    if (settings.videoAlbum >= int(project.Albums.size()))
        return command.failure(QCoreApplication::translate("Cli", "the project has %1 albums (0..%2)")
                                   .arg(project.Albums.size())
                                   .arg(int(project.Albums.size()) - 1));
    // On completion the callback prints the absolute MP4 path stored in settings.
    return command.run(project, settings, nullptr, [&] { out() << settings.videoFile << Qt::endl; });
}

} // namespace

VISTROLA_CLI_COMMAND("video", QT_TRANSLATE_NOOP("Command", "make one HD MP4 video of a project's albums"), runVideo);

} // namespace vistrola::cli
