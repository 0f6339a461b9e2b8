// vistrola-make convert: reads any picture the program opens and writes it by the output's
// extension, through the same image layer the program uses.

#include "cli/command.h"
#include "imaging/imageio.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace vistrola::cli {

namespace {

int runConvert(const QStringList &args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Converts a picture. Reads JPEG, PNG, TIFF, GIF, BMP, ICO, CUR, PCX, PNM and Targa files;\n"
        "writes PNG, JPEG, BMP, TIFF (LZW) or GIF by OUT's extension (png, jpg, bmp, tif, gif)."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("in"), QStringLiteral("The picture to read."));
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("The file to write."));
    QCommandLineOption quality(QStringLiteral("quality"), QStringLiteral("JPEG quality, 1..100 (default 90)."),
                               QStringLiteral("n"), QStringLiteral("90"));
    parser.addOption(quality);
    if (!parser.parse(args))
        return fail("convert", parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        out() << parser.helpText();
        return 0;
    }
    const QStringList pos = parser.positionalArguments();
    if (pos.size() != 2)
        return fail("convert", QStringLiteral("give an input and an output file"));
    bool ok = false;
    const int q = parser.value(quality).toInt(&ok);
    if (!ok || q < 1 || q > 100)
        return fail("convert", QStringLiteral("--quality must be a number from 1 to 100"));
    const ImageFormat format = WriteFormatForFileName(pos[1]);
    if (format == ImageFormat::Unknown)
        return fail("convert", QStringLiteral("cannot tell the output format from \"%1\" (use .png, .jpg, .bmp, .tif or .gif)")
                                   .arg(pos[1]));

    const ImageReadResult r = ReadImageFile(pos[0]);
    if (!r.ok())
        return fail("convert", QStringLiteral("%1: %2").arg(pos[0], r.error));
    QString error;
    if (!WriteImageFile(pos[1], r.image, &error, format, q))
        return fail("convert", error);
    out() << pos[0] << " (" << ImageFormatName(r.format) << ", " << r.image.width() << " x " << r.image.height()
          << ") -> " << pos[1] << " (" << ImageFormatName(format) << ")\n";
    out().flush();
    return 0;
}

} // namespace

VISTROLA_CLI_COMMAND("convert", "convert a picture to PNG, JPEG, BMP, TIFF or GIF", runConvert);

} // namespace vistrola::cli
