// vistrola-make frame: one photo of a project composed into a TV frame with its caption, as the
// video encoder sees it.

#include "cli/command.h"
#include "cli/commandline.h"
#include "cli/inputs.h"
#include "imaging/imageio.h"
#include "model/project.h"
#include "render/caption.h"
#include "render/photoframe.h"


namespace vistrola::cli {

namespace {

// Renders one photo of a project as a single still picture at a disc format's frame size, the way
// the encoder will be given it. runFrame first declares and parses the options. It checks that
// --album, --photo and --out are present and that both indices are non-negative integers:
// parseIndex refuses text toInt cannot read and any negative value. It then reads the disc format
// and TV standard and vets the output name, all before the project is loaded, and only then checks
// the indices against the loaded album and photo counts. The photo is fitted or stretched as its
// album says, captioned, and written in the format its extension names.
bool parseIndex(const QString &text, int &value)
{
    bool ok = false;
    value = text.toInt(&ok);
    return ok && value >= 0;
}

int runFrame(const QStringList &args)
{
    CommandLine cl("frame", QStringLiteral("[options] PROJECT --album N --photo N --out FILE"),
                   QCoreApplication::translate("Cli", "Writes the composed frame of one photo (fitted or stretched as its album says, with its "
                                  "caption) at the disc format's frame size. Albums and photos count from 0."));
    cl.addArgument(QStringLiteral("PROJECT"), QCoreApplication::translate("Cli", "The project file (.vsa)."));
    const QCommandLineOption album(QStringLiteral("album"), QCoreApplication::translate("Cli", "Album index, from 0 (required)."), QStringLiteral("N"));
    const QCommandLineOption photo(QStringLiteral("photo"), QCoreApplication::translate("Cli", "Photo index within the album, from 0 (required)."),
                                   QStringLiteral("N"));
    const QCommandLineOption format(QStringLiteral("format"), QCoreApplication::translate("Cli", "vcd, svcd, vcd-stills or svcd-stills."),
                                    QStringLiteral("FORMAT"), QStringLiteral("vcd"));
    const QCommandLineOption tv = TvOption();
    const QCommandLineOption output(QStringLiteral("out"),
                                    QCoreApplication::translate("Cli", "The picture to write, by its extension: png, jpg, bmp, tif or gif (required)."),
                                    QStringLiteral("FILE"));
    cl.addOptions({&album, &photo, &format, &tv, &output});
    cl.addExample(QStringLiteral("vistrola-make frame trip.vsa --album 0 --photo 1 --out frame.png"),
                  QCoreApplication::translate("Cli", "the second photo of the first album as a 352 x 288 PAL VCD frame"));
    // A status other than kGoOn, such as help shown or a parse error, is returned unchanged as the
    // exit code; every later check ends the run the same way.
    if (const int status = cl.parse(args, 1, 1); status != kGoOn)
        return status;
    const QStringList pos = cl.positional();
    if (!cl.isSet(album) || !cl.isSet(photo) || !cl.isSet(output))
        return cl.usageError(QCoreApplication::translate("Cli", "--album, --photo and --out are required"));
    int albumIndex = 0, photoIndex = 0;
    if (!parseIndex(cl.value(album), albumIndex))
        return cl.usageError(QCoreApplication::translate("Cli", "--album must be a number from 0"));
    if (!parseIndex(cl.value(photo), photoIndex))
        return cl.usageError(QCoreApplication::translate("Cli", "--photo must be a number from 0"));
    DiscMode mode = DiscMode::Vcd;
    if (!ParseDiscMode(cl.value(format), &mode))
        return cl.usageError(QCoreApplication::translate("Cli", "unknown format \"%1\" (vcd, svcd, vcd-stills or svcd-stills)").arg(cl.value(format)));
    TvStandard standard = TvStandard::Pal;
    if (const int status = ReadTvOption(cl, tv, &standard); status != kGoOn)
        return status;
    const QString outPath = cl.value(output);
    if (const int status = CheckOutputPicture(cl, outPath); status != kGoOn)
        return status;

    Project project;
    // pos[0] is the PROJECT argument. Loading comes after every option check, so option mistakes
    // are reported without reading the project.
    if (const int status = LoadProjectArgument(cl, pos[0], project); status != kGoOn)
        return status;
    // Only the upper bound is left to check here, since parseIndex already refused negatives. With
    // 3 albums, --album 3 fails with "the project has 3 albums (0..2)".
    if (albumIndex >= int(project.Albums.size()))
        return cl.failure(QCoreApplication::translate("Cli", "the project has %1 albums (0..%2)").arg(project.Albums.size()).arg(int(project.Albums.size()) - 1));
    const TAlbum &a = *project.Albums[std::size_t(albumIndex)];
    if (photoIndex >= int(a.Photos.size()))
        return cl.failure(QStringLiteral("album %1 has %2 photos").arg(albumIndex).arg(a.Photos.size()));
    const TPhoto &p = *a.Photos[std::size_t(photoIndex)];

    // The width depends on the disc format alone; the height depends also on the TV standard.
    const int width = FrameWidth(mode);
    const int height = FrameHeight(mode, standard);
    QImage frame;
    QString error;
    // A failed load with an empty error text is reported as a missing file; otherwise the reason
    // is prefixed with the photo's file name.
    if (!LoadPhotoFrame(p.FileName, width, height, frame, a.StretchScreen, &error))
        return cl.failure(error.isEmpty() ? QCoreApplication::translate("Cli", "photo file not found: %1").arg(p.FileName)
                                             : QStringLiteral("%1: %2").arg(p.FileName, error));
    // The first argument is false for the stills formats and true for the moving-video ones.
    DrawPhotoCaption(!IsStills(mode), a, frame, p);
    if (!WriteImageFile(outPath, frame, &error))
        return cl.failure(error);
    // The summary goes to standard output, for example "frame.png: 352 x 288".
    out() << outPath << ": " << width << " x " << height << '\n';
    out().flush();
    return kExitOk;
}

} // namespace

// Registers runFrame under the name frame. QT_TRANSLATE_NOOP only marks the description for
// translation in the Command context.
VISTROLA_CLI_COMMAND("frame", QT_TRANSLATE_NOOP("Command", "write the composed frame of one photo with its caption"), runFrame);

} // namespace vistrola::cli
