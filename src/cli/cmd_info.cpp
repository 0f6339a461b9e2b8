// vistrola-make info: what a project file holds.

#include "cli/command.h"
#include "cli/terminalprogress.h"
#include "model/project.h"
#include "model/projectfile.h"
#include "model/utilfuncs.h"
#include "render/albumtiming.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <unistd.h>

namespace vistrola::cli {

namespace {

QString colorText(TColor c)
{
    if (c < 0)
        return QStringLiteral("system colour %1").arg(c & 0xFF);
    return QStringLiteral("#%1%2%3")
        .arg(ColorRed(c), 2, 16, QLatin1Char('0'))
        .arg(ColorGreen(c), 2, 16, QLatin1Char('0'))
        .arg(ColorBlue(c), 2, 16, QLatin1Char('0'))
        .toUpper();
}

QJsonObject albumJson(const TAlbum &a, int index)
{
    QJsonObject o;
    o[QStringLiteral("index")] = index;
    o[QStringLiteral("name")] = a.Name;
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
    video[QStringLiteral("pal")] = qint64(AlbumVideoLength(a, false, false));
    video[QStringLiteral("palWithoutTransitions")] = qint64(AlbumVideoLength(a, false, true));
    video[QStringLiteral("ntsc")] = qint64(AlbumVideoLength(a, true, false));
    video[QStringLiteral("ntscWithoutTransitions")] = qint64(AlbumVideoLength(a, true, true));
    o[QStringLiteral("videoLength")] = video;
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

void printText(const Project &p, const QString &file)
{
    QTextStream &s = out();
    const QLocale c(QLocale::English); // thousands separated by commas
    s << "Project:    " << file << '\n';
    s << "Disc menu:  " << (p.NoDiscMenu ? "none (albums play in succession)" : "yes") << ", "
      << p.DiscMenuPageIcons << " icons per page\n";
    s << "  background picture: " << p.DiscMenuBGImage << '\n';
    if (!p.DiscMenuBGMusic.isEmpty())
        s << "  background music:   " << p.DiscMenuBGMusic << '\n';
    s << "  colours: background " << colorText(p.DiscMenuBGColor) << ", frame " << colorText(p.DiscMenuFrameColor)
      << ", text " << colorText(p.DiscMenuTextColor) << '\n';
    s << "Albums:     " << p.Albums.size() << '\n';
    for (size_t i = 0; i < p.Albums.size(); ++i) {
        const TAlbum &a = *p.Albums[i];
        s << "  " << i << ". " << a.Name << '\n';
        s << "     photos " << a.Photos.size() << ", music files " << a.Musics.size() << ", size "
          << c.toString(qint64(a.TotalSize)) << " bytes, music "
          << TimeText(a.TotalAudioLength) << '\n';
        s << "     video (estimated) PAL " << TimeText(AlbumVideoLength(a, false, false)) << " ("
          << TimeText(AlbumVideoLength(a, false, true)) << " without transitions), NTSC "
          << TimeText(AlbumVideoLength(a, true, false)) << " (" << TimeText(AlbumVideoLength(a, true, true))
          << " without transitions)\n";
    }
    s.flush();
}

int runInfo(const QStringList &args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Prints what a project file holds."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("project"), QStringLiteral("The project file (.vsa)."));
    QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print JSON."));
    parser.addOption(json);
    if (!parser.parse(args))
        return fail("info", parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        out() << parser.helpText();
        return 0;
    }
    const QStringList pos = parser.positionalArguments();
    if (pos.size() != 1)
        return fail("info", QStringLiteral("give exactly one project file"));
    const QString path = pos[0];
    const QFileInfo fi(path);
    if (!fi.exists())
        return fail("info", QStringLiteral("no such file: %1").arg(path));
    if (!fi.isFile() || !fi.isReadable())
        return fail("info", QStringLiteral("cannot read %1").arg(path));

    installInterruptHandler();
    Project project;
    // A bar on a terminal for large projects; nothing when stderr is a pipe or a file.
    TerminalProgress progress(/*quiet=*/!isatty(STDERR_FILENO));
    const OpResult r = LoadProject(project, fi.absoluteFilePath(), &progress);
    if (r.isCancelled())
        return fail("info", QStringLiteral("cancelled"));
    if (r.isFailed())
        return fail("info", QStringLiteral("%1: %2").arg(path, r.message));

    if (parser.isSet(json)) {
        QJsonObject root;
        root[QStringLiteral("file")] = fi.absoluteFilePath();
        root[QStringLiteral("discMenu")] = menuJson(project);
        QJsonArray albums;
        for (size_t i = 0; i < project.Albums.size(); ++i)
            albums.append(albumJson(*project.Albums[i], int(i)));
        root[QStringLiteral("albums")] = albums;
        out() << QJsonDocument(root).toJson(QJsonDocument::Indented);
        out().flush();
    } else {
        printText(project, fi.absoluteFilePath());
    }
    return 0;
}

} // namespace

VISTROLA_CLI_COMMAND("info", "print what a project file holds (albums, photos, music, disc menu)", runInfo);

} // namespace vistrola::cli
