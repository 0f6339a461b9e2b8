// vistrola-make sample: writes the bundled sample project for this machine. Project files hold
// full paths, so the file is made where it runs, from the sample media installed with the program.

#include "cli/command.h"
#include "cli/commandline.h"
#include "model/datapaths.h"
#include "model/project.h"
#include "model/projectfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace vistrola::cli {

namespace {

// A sample album has exactly three photos and three captions. music is null when the album has
// none, and captionKind is copied into the album's PhotoTextType.
struct SampleAlbum {
    const char *name;
    const char *photos[3];
    const char *music;
    int captionKind;
    const char *captions[3];
};

// Takes no positional arguments. It builds the whole project in memory from the media folder,
// checking that each photo exists, and only then saves it. A missing photo therefore leaves no
// file behind.
int runSample(const QStringList &args)
{
    CommandLine cl("sample", QStringLiteral("--out FILE [options]"),
                   QCoreApplication::translate("Cli", "Writes the sample project: three albums (spring, summer, autumn) of the sample photos, two "
                                  "with music, with Chinese captions. Project files hold full paths, so it is made for this "
                                  "machine from the sample media installed with the program."));
    const QCommandLineOption outOpt(QStringLiteral("out"), QCoreApplication::translate("Cli", "Project file to write (required)."), QStringLiteral("FILE"));
    const QCommandLineOption mediaOpt(QStringLiteral("media"),
                                      QCoreApplication::translate("Cli", "Folder of the sample media (default: the installed sample/ folder)."),
                                      QStringLiteral("DIR"));
    cl.addOptions({&outOpt, &mediaOpt});
    cl.addExample(QStringLiteral("vistrola-make sample --out ~/sample.vsa"));
    // Zero to zero positional arguments: anything extra is reported as "unexpected argument".
    if (const int status = cl.parse(args, 0, 0); status != kGoOn)
        return status;
    if (!cl.isSet(outOpt))
        return cl.usageError(QCoreApplication::translate("Cli", "--out FILE is required"));
    // --media is made absolute and given a trailing slash to match the DataDir() + "sample/" form,
    // so file names are appended directly. For example, "--media m" run from /home/u gives
    // "/home/u/m/".
    const QString media = cl.isSet(mediaOpt) ? QDir(cl.value(mediaOpt)).absolutePath() + QLatin1Char('/')
                                                 : DataDir() + QStringLiteral("sample/");

    // The second album uses file-name captions, so its caption strings are empty. The third has no
    // music.
    static const SampleAlbum albums[] = {
        {"春天", {"spring_1.jpg", "spring_2.jpg", "spring_3.jpg"}, "melody.mp3", ptkText,
         {"山谷里的春天", "日落时分", "竖着拍的一张照片"}},
        {"夏天", {"summer_1.jpg", "summer_2.jpg", "summer_3.jpg"}, "chimes.wav", ptkFileNameNoExt, {"", "", ""}},
        {"秋天 & \"城市\"", {"autumn_1.jpg", "autumn_2.jpg", "autumn_3.png"}, nullptr, ptkText,
         {"枫叶 <红>", "城市", "PNG 照片"}},
    };

    Project project;
    for (const SampleAlbum &s : albums) {
        TAlbum *a = project.AddAlbum(QString::fromUtf8(s.name));
        a->PhotoDelay = 2;
        a->PhotoTextType = s.captionKind;
        a->PhotoText_Font.Name = QStringLiteral("WenQuanYi Zen Hei");
        a->PhotoText_Font.Size = 14;
        a->PhotoText_Font.Color = MakeColor(255, 255, 255);
        a->PhotoText_Font.Style = fsBold;
        a->PhotoText_Position = 1;
        // d is copied from the album after its font and position are set, so every photo made from
        // d starts with them. Only PhotoText changes from one photo to the next.
        PhotoDefaults d = PhotoDefaults::fromAlbum(*a);
        d.PhotoText_Position = 1;
        for (int j = 0; j < 3; ++j) {
            const QString path = media + QString::fromUtf8(s.photos[j]);
            // The first missing photo stops the command with exit 1, before anything is written.
            if (!QFileInfo::exists(path))
                return cl.failure(QCoreApplication::translate("Cli", "sample photo missing: %1").arg(path));
            d.PhotoText = QString::fromUtf8(s.captions[j]);
            a->AddPhoto(NewPhoto(path, d));
        }
        // Unlike the photos, the music path is added without an existence check.
        if (s.music)
            a->Musics.append(media + QString::fromUtf8(s.music));
        // The totals are recomputed only after all photos and music are in place, since both
        // depend on the full lists.
        a->RecomputeTotalSize();
        a->TotalAudioLength = ComputeTotalAudioLength(a->Musics);
    }
    // Index 1 is the second album, and it exists because the loop above added three.
    project.Albums[1]->AutoLoop = true;
    project.SelectedAlbum = project.Albums.front().get();

    const QString target = QFileInfo(cl.value(outOpt)).absoluteFilePath();
    // Creates any missing parent folders of the target. Its result is not checked; a folder that
    // cannot be made surfaces as SaveProject's failure message.
    QDir().mkpath(QFileInfo(target).absolutePath());
    const OpResult r = SaveProject(project, target);
    if (!r.ok())
        return cl.failure(r.message);
    // Prints the absolute path that was written, not the path as typed.
    out() << target << Qt::endl;
    return kExitOk;
}

} // namespace

VISTROLA_CLI_COMMAND("sample", QT_TRANSLATE_NOOP("Command", "write the bundled sample project for this machine"), runSample);

} // namespace vistrola::cli
