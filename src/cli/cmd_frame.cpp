// vistrola-make frame: one photo of a project composed into a TV frame with its caption, as the
// video encoder sees it.

#include "cli/command.h"
#include "cli/terminalprogress.h"
#include "imaging/imageio.h"
#include "model/project.h"
#include "model/projectfile.h"
#include "render/caption.h"
#include "render/photoframe.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace vistrola::cli {

namespace {

struct FrameFormat {
    const char *name;
    bool movingVideo;
    int width;
    int heightPal;
    int heightNtsc;
};

// Frame sizes of the disc formats.
constexpr FrameFormat kFormats[] = {
    {"vcd", true, 352, 288, 240},
    {"svcd", true, 480, 576, 480},
    {"vcd-stills", false, 704, 576, 480},
    {"svcd-stills", false, 704, 576, 480},
};

bool parseIndex(const QString &text, int &value)
{
    bool ok = false;
    value = text.toInt(&ok);
    return ok && value >= 0;
}

int runFrame(const QStringList &args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes the composed frame of one photo (photo fitted or stretched as its album says, with its\n"
        "caption) at the disc format's frame size. Albums and photos count from 0."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("project"), QStringLiteral("The project file (.vsa)."));
    QCommandLineOption album(QStringLiteral("album"), QStringLiteral("Album index."), QStringLiteral("n"));
    QCommandLineOption photo(QStringLiteral("photo"), QStringLiteral("Photo index within the album."), QStringLiteral("i"));
    QCommandLineOption format(QStringLiteral("format"), QStringLiteral("vcd (default), svcd, vcd-stills or svcd-stills."),
                              QStringLiteral("format"), QStringLiteral("vcd"));
    QCommandLineOption tv(QStringLiteral("tv"), QStringLiteral("pal (default) or ntsc."), QStringLiteral("standard"),
                          QStringLiteral("pal"));
    QCommandLineOption output(QStringLiteral("out"), QStringLiteral("The picture to write (png, jpg, bmp, tif or gif)."),
                              QStringLiteral("file"));
    parser.addOptions({album, photo, format, tv, output});
    if (!parser.parse(args))
        return fail("frame", parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        out() << parser.helpText();
        return 0;
    }
    const QStringList pos = parser.positionalArguments();
    if (pos.size() != 1)
        return fail("frame", QStringLiteral("give exactly one project file"));
    if (!parser.isSet(album) || !parser.isSet(photo) || !parser.isSet(output))
        return fail("frame", QStringLiteral("--album, --photo and --out are required"));
    int albumIndex = 0, photoIndex = 0;
    if (!parseIndex(parser.value(album), albumIndex))
        return fail("frame", QStringLiteral("--album must be a number from 0"));
    if (!parseIndex(parser.value(photo), photoIndex))
        return fail("frame", QStringLiteral("--photo must be a number from 0"));
    const FrameFormat *ff = nullptr;
    for (const FrameFormat &f : kFormats) {
        if (parser.value(format) == QLatin1String(f.name))
            ff = &f;
    }
    if (!ff)
        return fail("frame", QStringLiteral("unknown format \"%1\" (vcd, svcd, vcd-stills or svcd-stills)").arg(parser.value(format)));
    const QString standard = parser.value(tv);
    if (standard != QLatin1String("pal") && standard != QLatin1String("ntsc"))
        return fail("frame", QStringLiteral("--tv must be pal or ntsc"));
    const QString outPath = parser.value(output);
    if (WriteFormatForFileName(outPath) == ImageFormat::Unknown)
        return fail("frame", QStringLiteral("cannot tell the output format from \"%1\" (use .png, .jpg, .bmp, .tif or .gif)").arg(outPath));

    const QFileInfo fi(pos[0]);
    if (!fi.isFile())
        return fail("frame", QStringLiteral("no such file: %1").arg(pos[0]));
    installInterruptHandler();
    Project project;
    TerminalProgress progress(/*quiet=*/true);
    const OpResult r = LoadProject(project, fi.absoluteFilePath(), &progress);
    if (!r.ok())
        return fail("frame", r.isCancelled() ? QStringLiteral("cancelled") : QStringLiteral("%1: %2").arg(pos[0], r.message));
    if (albumIndex >= int(project.Albums.size()))
        return fail("frame", QStringLiteral("the project has %1 albums (0..%2)").arg(project.Albums.size()).arg(int(project.Albums.size()) - 1));
    const TAlbum &a = *project.Albums[std::size_t(albumIndex)];
    if (photoIndex >= int(a.Photos.size()))
        return fail("frame", QStringLiteral("album %1 has %2 photos").arg(albumIndex).arg(a.Photos.size()));
    const TPhoto &p = *a.Photos[std::size_t(photoIndex)];

    const int width = ff->width;
    const int height = standard == QLatin1String("ntsc") ? ff->heightNtsc : ff->heightPal;
    QImage frame;
    QString error;
    if (!LoadPhotoFrame(p.FileName, width, height, frame, a.StretchScreen, &error))
        return fail("frame", error.isEmpty() ? QStringLiteral("photo file not found: %1").arg(p.FileName)
                                             : QStringLiteral("%1: %2").arg(p.FileName, error));
    DrawPhotoCaption(ff->movingVideo, a, frame, p);
    if (!WriteImageFile(outPath, frame, &error))
        return fail("frame", error);
    out() << outPath << ": " << width << " x " << height << '\n';
    out().flush();
    return 0;
}

} // namespace

VISTROLA_CLI_COMMAND("frame", "write the composed frame of one photo with its caption", runFrame);

} // namespace vistrola::cli
