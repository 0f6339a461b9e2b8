// vistrola-make convert: reads any picture the program opens and writes it by the output's
// extension, through the same image layer the program uses.

#include "cli/command.h"
#include "cli/commandline.h"
#include "cli/inputs.h"
#include "imaging/imageio.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vistrola::cli {

namespace {

// Checks the quality and the output name first, then reads IN and writes OUT in the format chosen
// by OUT's file name.
int runConvert(const QStringList &args)
{
    CommandLine cl("convert", QStringLiteral("[options] IN OUT"),
                   QCoreApplication::translate("Cli", "Converts a picture. Reads JPEG, PNG, TIFF, GIF, BMP, ICO, CUR, PCX, PNM, Targa, HEIC/HEIF, AVIF and WebP files "
                                  "(turned upright by their EXIF orientation, colours converted to sRGB); "
                                  "writes PNG, JPEG, BMP, TIFF (LZW) or GIF by OUT's extension (png, jpg, bmp, tif, gif)."));
    cl.addArgument(QStringLiteral("IN"), QCoreApplication::translate("Cli", "The picture to read."));
    cl.addArgument(QStringLiteral("OUT"), QCoreApplication::translate("Cli", "The file to write."));
    // The default "90" means an absent --quality always passes the range check below.
    const QCommandLineOption quality(QStringLiteral("quality"), QCoreApplication::translate("Cli", "JPEG quality, 1..100."), QStringLiteral("N"),
                                     QStringLiteral("90"));
    cl.addOption(quality);
    cl.addExample(QStringLiteral("vistrola-make convert scan.tif scan.jpg --quality 85"));
    cl.addExample(QStringLiteral("vistrola-make convert IMG_0042.HEIC IMG_0042.jpg"));
    if (const int status = cl.parse(args, 2, 2); status != kGoOn)
        return status;
    const QStringList pos = cl.positional();
    bool ok = false;
    // Quality is checked even when OUT is not a JPEG: "0", "101" or "abc" is a usage error before
    // any file is read.
    const int q = cl.value(quality).toInt(&ok);
    if (!ok || q < 1 || q > 100)
        return cl.usageError(QCoreApplication::translate("Cli", "--quality must be a number from 1 to 100"));
    // The output is checked before IN is read, so a bad OUT fails without the cost of decoding the
    // input.
    if (const int status = CheckOutputPicture(cl, pos[1]); status != kGoOn)
        return status;
    const ImageFormat format = WriteFormatForFileName(pos[1]);

    const ImageReadResult r = ReadImageFile(pos[0]);
    // A read error is prefixed with the input's path, for example "IN: message".
    if (!r.ok())
        return cl.failure(QStringLiteral("%1: %2").arg(pos[0], r.error));
    QString error;
    if (!WriteImageFile(pos[1], r.image, &error, format, q))
        return cl.failure(error);
    // Prints one summary line: the input path, its read format and size, then the output path with
    // the format it was written in.
    out() << pos[0] << " (" << ImageFormatName(r.format) << ", " << r.image.width() << " x " << r.image.height()
          << ") -> " << pos[1] << " (" << ImageFormatName(format) << ")\n";
    // The line ends in a plain newline rather than Qt::endl, so the stream is flushed explicitly.
    out().flush();
    return kExitOk;
}

} // namespace

VISTROLA_CLI_COMMAND("convert", QT_TRANSLATE_NOOP("Command", "convert a picture to PNG, JPEG, BMP, TIFF or GIF"), runConvert);

} // namespace vistrola::cli
