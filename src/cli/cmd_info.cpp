// vistrola-make info: what a project file holds.

#include "cli/command.h"
#include "cli/commandline.h"
#include "cli/inputs.h"
#include "imaging/imageio.h"
#include "model/project.h"
#include "model/projectfile.h"
#include "model/utilfuncs.h"
#include "production/runchecks.h"
#include "render/albumtiming.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>


namespace vistrola::cli {

namespace {

// Prints a summary of a loaded project file, as readable text or as JSON. runInfo loads the
// project, runs CheckProjectFiles once, and passes the same problem list to either the JSON
// builders or the text printers. Both outputs describe the disc menu, then each album with its
// counts, total size, music length, four estimated video lengths and every photo's header
// information, which photoInfos reads afresh. colorText serves both outputs, while kindName gives
// the fixed JSON words and kindText the translated ones for the text.
QString colorText(TColor c)
{
    // A negative TColor is treated as a system colour and shown by its low byte alone.
    if (c < 0)
        return QCoreApplication::translate("Cli", "system colour %1").arg(c & 0xFF);
    // Each channel becomes two zero-padded hex digits and the whole is upper-cased: red 255, green
    // 128 and blue 0 give "#FF8000".
    return QStringLiteral("#%1%2%3")
        .arg(ColorRed(c), 2, 16, QLatin1Char('0'))
        .arg(ColorGreen(c), 2, 16, QLatin1Char('0'))
        .arg(ColorBlue(c), 2, 16, QLatin1Char('0'))
        .toUpper();
}

// Each photo's format and upright size, read from its header (in album order).
std::vector<ImageFileInfo> photoInfos(const TAlbum &a)
{
    std::vector<ImageFileInfo> infos;
    infos.reserve(a.Photos.size());
    // Each call reads every photo's header again. The result is index-aligned with a.Photos, which
    // photosJson and printText rely on.
    for (const auto &photo : a.Photos)
        infos.push_back(ReadImageInfo(photo->FileName));
    return infos;
}

QString photoText(const ImageFileInfo &info)
{
    // A photo whose header cannot be read shows its error instead of a size.
    if (!info.ok())
        return QCoreApplication::translate("Cli", "cannot be read: %1").arg(info.error);
    QString text = QStringLiteral("%1, %2 x %3").arg(ImageFormatName(info.format)).arg(info.size.width()).arg(info.size.height());
    // Orientation 1 is the EXIF value for stored upright, so only other values are noted.
    if (info.orientation != 1)
        text += QCoreApplication::translate("Cli", " (stored turned, EXIF orientation %1)").arg(info.orientation);
    return text;
}

QJsonArray photosJson(const TAlbum &a)
{
    QJsonArray list;
    const std::vector<ImageFileInfo> infos = photoInfos(a);
    for (size_t i = 0; i < infos.size(); ++i) {
        QJsonObject o;
        o[QStringLiteral("file")] = a.Photos[i]->FileName;
        // A readable photo gets format, size and orientation, and an unreadable one only error, so
        // a reader can test for the error key.
        if (infos[i].ok()) {
            o[QStringLiteral("format")] = ImageFormatName(infos[i].format);
            o[QStringLiteral("width")] = infos[i].size.width();
            o[QStringLiteral("height")] = infos[i].size.height();
            o[QStringLiteral("orientation")] = infos[i].orientation;
        } else {
            o[QStringLiteral("error")] = infos[i].error;
        }
        list.append(o);
    }
    return list;
}

QJsonObject albumJson(const TAlbum &a, int index)
{
    QJsonObject o;
    o[QStringLiteral("index")] = index;
    o[QStringLiteral("name")] = a.Name;
    // Counts and sizes are cast to qint64 because QJsonValue has no constructor taking size_t.
    o[QStringLiteral("photos")] = qint64(a.Photos.size());
    o[QStringLiteral("musics")] = qint64(a.Musics.size());
    o[QStringLiteral("totalSize")] = qint64(a.TotalSize);
    o[QStringLiteral("totalAudioLength")] = qint64(a.TotalAudioLength);
    o[QStringLiteral("totalAudioLengthText")] = TimeText(a.TotalAudioLength);
    o[QStringLiteral("transitionStyle")] = a.TransitionStyle;
    o[QStringLiteral("autoLoop")] = a.AutoLoop;
    o[QStringLiteral("autoSynchronize")] = a.AutoSynchronize;
    // Estimated video length in seconds, as the album options page shows it.
    QJsonObject video;
    // As the keys name them, the second argument selects NTSC and the third leaves transitions
    // out.
    video[QStringLiteral("pal")] = qint64(AlbumVideoLength(a, false, false));
    video[QStringLiteral("palWithoutTransitions")] = qint64(AlbumVideoLength(a, false, true));
    video[QStringLiteral("ntsc")] = qint64(AlbumVideoLength(a, true, false));
    video[QStringLiteral("ntscWithoutTransitions")] = qint64(AlbumVideoLength(a, true, true));
    o[QStringLiteral("videoLength")] = video;
    // Sizes are upright: what the frames show.
    o[QStringLiteral("photoFiles")] = photosJson(a);
    return o;
}

QJsonObject menuJson(const Project &p)
{
    QJsonObject o;
    o[QStringLiteral("noDiscMenu")] = p.NoDiscMenu;
    o[QStringLiteral("pageIcons")] = p.DiscMenuPageIcons;
    o[QStringLiteral("backgroundImage")] = p.DiscMenuBGImage;
    o[QStringLiteral("backgroundMusic")] = p.DiscMenuBGMusic;
    o[QStringLiteral("backgroundColor")] = colorText(p.DiscMenuBGColor);
    o[QStringLiteral("frameColor")] = colorText(p.DiscMenuFrameColor);
    o[QStringLiteral("textColor")] = colorText(p.DiscMenuTextColor);
    return o;
}

QString kindName(FileProblem::Kind kind)
{
    // There is no default case, so an unlisted kind falls through to the empty string below.
    switch (kind) {
    case FileProblem::Photo: return QStringLiteral("photo");
    case FileProblem::Music: return QStringLiteral("music");
    case FileProblem::Background: return QStringLiteral("background");
    }
    return {};
}

QJsonArray problemsJson(const std::vector<FileProblem> &problems)
{
    QJsonArray list;
    for (const FileProblem &f : problems) {
        QJsonObject o;
        o[QStringLiteral("kind")] = kindName(f.kind);
        // A negative album marks a file not tied to any album; the album and albumName keys are
        // then left out.
        if (f.album >= 0) {
            o[QStringLiteral("album")] = f.album;
            o[QStringLiteral("albumName")] = f.albumName;
        }
        o[QStringLiteral("path")] = f.path;
        o[QStringLiteral("problem")] = f.cause;
        list.append(o);
    }
    return list;
}

// The kind of file as the text report names it (the JSON keeps kindName()).
QString kindText(FileProblem::Kind kind)
{
    switch (kind) {
    case FileProblem::Photo: return QCoreApplication::translate("Cli", "photo");
    case FileProblem::Music: return QCoreApplication::translate("Cli", "music");
    case FileProblem::Background: return QCoreApplication::translate("Cli", "background");
    }
    return {};
}

void printProblems(const std::vector<FileProblem> &problems)
{
    QTextStream &s = out();
    if (problems.empty()) {
        s << QCoreApplication::translate("Cli", "Files:      every photo, music file and background picture can be read") << '\n';
        return;
    }
    // The heading gives the problem count, followed by one line per problem.
    s << QCoreApplication::translate("Cli", "Missing or unreadable files: %1").arg(problems.size()) << '\n';
    for (const FileProblem &f : problems) {
        // Album files name the album by index and name; other files show only kind, path and
        // cause.
        const QString line = f.album >= 0
            ? QCoreApplication::translate("Cli", "  %1 of album %2 (%3): %4 %5").arg(kindText(f.kind)).arg(f.album).arg(f.albumName, f.path, f.cause)
            : QCoreApplication::translate("Cli", "  %1: %2 %3").arg(kindText(f.kind), f.path, f.cause);
        s << line;
        // The note is added only when a background file does not exist at all, not when it exists
        // but cannot be read.
        if (f.kind == FileProblem::Background && !QFileInfo::exists(f.path))
            s << QCoreApplication::translate("Cli", " (the menu pages use the background colour)");
        s << '\n';
    }
}

void printText(const Project &p, const QString &file)
{
    QTextStream &s = out();
    const QLocale c(QLocale::English); // thousands separated by commas
    s << QCoreApplication::translate("Cli", "Project:    %1").arg(file) << '\n';
    s << (p.NoDiscMenu ? QCoreApplication::translate("Cli", "Disc menu:  none (albums play in succession), %1 icons per page")
                       : QCoreApplication::translate("Cli", "Disc menu:  yes, %1 icons per page"))
             .arg(p.DiscMenuPageIcons)
      << '\n';
    s << QCoreApplication::translate("Cli", "  background picture: %1").arg(p.DiscMenuBGImage) << '\n';
    if (!p.DiscMenuBGMusic.isEmpty())
        s << QCoreApplication::translate("Cli", "  background music:   %1").arg(p.DiscMenuBGMusic) << '\n';
    s << QCoreApplication::translate("Cli", "  colours: background %1, frame %2, text %3")
             .arg(colorText(p.DiscMenuBGColor), colorText(p.DiscMenuFrameColor), colorText(p.DiscMenuTextColor))
      << '\n';
    s << QCoreApplication::translate("Cli", "Albums:     %1").arg(p.Albums.size()) << '\n';
    for (size_t i = 0; i < p.Albums.size(); ++i) {
        const TAlbum &a = *p.Albums[i];
        // The album number is the 0-based index that --album takes in frame and frames.
        s << "  " << i << ". " << a.Name << '\n';
        // Only the total size goes through the English locale, so 1234567 prints as "1,234,567";
        // the counts are printed plainly.
        s << QCoreApplication::translate("Cli", "     photos %1, music files %2, size %3 bytes, music %4")
                 .arg(a.Photos.size())
                 .arg(a.Musics.size())
                 .arg(c.toString(qint64(a.TotalSize)), TimeText(a.TotalAudioLength))
          << '\n';
        s << QCoreApplication::translate("Cli", "     video (estimated) PAL %1 (%2 without transitions), NTSC %3 (%4 without transitions)")
                 .arg(TimeText(AlbumVideoLength(a, false, false)), TimeText(AlbumVideoLength(a, false, true)),
                      TimeText(AlbumVideoLength(a, true, false)), TimeText(AlbumVideoLength(a, true, true)))
          << '\n';
        const std::vector<ImageFileInfo> infos = photoInfos(a);
        // Photos are numbered from 0 as well, matching --photo in frame.
        for (size_t k = 0; k < infos.size(); ++k)
            s << QCoreApplication::translate("Cli", "     photo %1: %2: %3").arg(k).arg(a.Photos[k]->FileName, photoText(infos[k])) << '\n';
    }
    s.flush();
}

int runInfo(const QStringList &args)
{
    CommandLine cl("info", QStringLiteral("[options] PROJECT"),
                   QCoreApplication::translate("Cli", "Prints what a project file holds: the disc menu, every album with its photos (each with its "
                                  "format and upright size), music and estimated video length, and the files it names "
                                  "that are missing or cannot be read."));
    cl.addArgument(QStringLiteral("PROJECT"), QCoreApplication::translate("Cli", "The project file (.vsa)."));
    const QCommandLineOption json(QStringLiteral("json"), QCoreApplication::translate("Cli", "Print JSON instead of text."));
    cl.addOption(json);
    cl.addExample(QStringLiteral("vistrola-make info trip.vsa"));
    cl.addExample(QStringLiteral("vistrola-make info trip.vsa --json"),
                  QCoreApplication::translate("Cli", "the same as JSON; \"missingFiles\" lists each missing or unreadable file"));
    if (const int status = cl.parse(args, 1, 1); status != kGoOn)
        return status;
    // Reached only after parse returned kGoOn, with PROJECT as the single positional argument.
    const QString path = cl.positional().constFirst();
    const QFileInfo fi(path);
    Project project;
    // Unlike the frame and frames commands, info asks for progress to be shown while the project
    // loads.
    if (const int status = LoadProjectArgument(cl, path, project, /*showProgress=*/true); status != kGoOn)
        return status;
    // Checked once; the same list feeds whichever output is chosen.
    const std::vector<FileProblem> problems = CheckProjectFiles(project);

    if (cl.isSet(json)) {
        QJsonObject root;
        // The JSON file key holds the absolute path, as does the text report's Project line.
        root[QStringLiteral("file")] = fi.absoluteFilePath();
        root[QStringLiteral("discMenu")] = menuJson(project);
        QJsonArray albums;
        for (size_t i = 0; i < project.Albums.size(); ++i)
            albums.append(albumJson(*project.Albums[i], int(i)));
        root[QStringLiteral("albums")] = albums;
        // missingFiles is always present, as an empty array when every file can be read.
        root[QStringLiteral("missingFiles")] = problemsJson(problems);
        // The indented JSON goes to standard output with nothing else around it.
        out() << QJsonDocument(root).toJson(QJsonDocument::Indented);
        out().flush();
    } else {
        printText(project, fi.absoluteFilePath());
        printProblems(problems);
        out().flush();
    }
    return kExitOk;
}

} // namespace

// Registers runInfo under the name info, with its description marked for translation.
VISTROLA_CLI_COMMAND("info", QT_TRANSLATE_NOOP("Command", "print what a project file holds (albums, photos, music, disc menu)"), runInfo);

} // namespace vistrola::cli
