// vistrola-make menu: one page of a project's disc menu as a picture, as the disc will show it.

#include "cli/command.h"
#include "cli/terminalprogress.h"
#include "imaging/imageio.h"
#include "model/project.h"
#include "model/projectfile.h"
#include "production/menu.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

namespace vistrola::cli {

namespace {

int runMenu(const QStringList &args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes one page of the project's disc menu: background, album thumbnails with their numbered\n"
        "names, and the page arrows. Pages count from 1; the picture is 768 x 576 unless --size says."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("project"), QStringLiteral("The project file (.vsa)."));
    QCommandLineOption page(QStringLiteral("page"), QStringLiteral("The page, from 1 (default 1)."), QStringLiteral("n"),
                            QStringLiteral("1"));
    QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Picture size, e.g. 704x576 (default 768x576)."),
                            QStringLiteral("WxH"), QStringLiteral("768x576"));
    QCommandLineOption output(QStringLiteral("out"), QStringLiteral("The picture to write (png, jpg, bmp, tif or gif)."),
                              QStringLiteral("file"));
    parser.addOptions({page, size, output});
    if (!parser.parse(args))
        return fail("menu", parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        out() << parser.helpText();
        return 0;
    }
    const QStringList pos = parser.positionalArguments();
    if (pos.size() != 1)
        return fail("menu", QStringLiteral("give exactly one project file"));
    if (!parser.isSet(output))
        return fail("menu", QStringLiteral("--out is required"));
    bool ok = false;
    const int pageNumber = parser.value(page).toInt(&ok);
    if (!ok || pageNumber < 1)
        return fail("menu", QStringLiteral("--page must be a number from 1"));
    static const QRegularExpression sizeRe(QStringLiteral("^(\\d{1,4})x(\\d{1,4})$"));
    const auto m = sizeRe.match(parser.value(size));
    const int width = m.captured(1).toInt(), height = m.captured(2).toInt();
    if (!m.hasMatch() || width < 1 || height < 1)
        return fail("menu", QStringLiteral("--size must be WIDTHxHEIGHT, e.g. 704x576"));
    const QString outPath = parser.value(output);
    if (WriteFormatForFileName(outPath) == ImageFormat::Unknown)
        return fail("menu", QStringLiteral("cannot tell the output format from \"%1\" (use .png, .jpg, .bmp, .tif or .gif)").arg(outPath));

    const QFileInfo fi(pos[0]);
    if (!fi.isFile())
        return fail("menu", QStringLiteral("no such file: %1").arg(pos[0]));
    installInterruptHandler();
    Project project;
    TerminalProgress progress(/*quiet=*/true);
    const OpResult r = LoadProject(project, fi.absoluteFilePath(), &progress);
    if (!r.ok())
        return fail("menu", r.isCancelled() ? QStringLiteral("cancelled") : QStringLiteral("%1: %2").arg(pos[0], r.message));

    QImage picture(width, height, QImage::Format_RGB32);
    QString error;
    if (!RenderMenuPage(project, pageNumber, picture, &error))
        return fail("menu", kMenuPictureError + QLatin1Char(' ') + error);
    if (!WriteImageFile(outPath, picture, &error))
        return fail("menu", error);
    out() << outPath << ": page " << pageNumber << " of " << MenuPageCount(project) << ", " << width << " x "
          << height << '\n';
    out().flush();
    return 0;
}

} // namespace

VISTROLA_CLI_COMMAND("menu", "write one page of the disc menu as a picture", runMenu);

} // namespace vistrola::cli
