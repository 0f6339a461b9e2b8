// vistrola-make menu: one page of a project's disc menu as a picture, as the disc will show it.

#include "cli/command.h"
#include "cli/commandline.h"
#include "cli/inputs.h"
#include "imaging/imageio.h"
#include "model/project.h"
#include "production/menu.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace vistrola::cli {

namespace {

// Takes exactly one PROJECT argument plus --page, --size and the required --out. It checks every
// value before loading the project, renders the page into a fresh picture, writes it, then prints
// a one-line summary. Each helper hands back either kGoOn or the exit status to return at once.
int runMenu(const QStringList &args)
{
    CommandLine cl("menu", QStringLiteral("[options] PROJECT --out FILE"),
                   QCoreApplication::translate("Cli", "Writes one page of the project's disc menu: background, album thumbnails with their "
                                  "numbered names, and the page arrows. Pages count from 1."));
    cl.addArgument(QStringLiteral("PROJECT"), QCoreApplication::translate("Cli", "The project file (.vsa)."));
    const QCommandLineOption page(QStringLiteral("page"), QCoreApplication::translate("Cli", "The page, from 1."), QStringLiteral("N"),
                                  QStringLiteral("1"));
    const QCommandLineOption size(QStringLiteral("size"), QCoreApplication::translate("Cli", "Picture size WIDTHxHEIGHT."),
                                  QStringLiteral("WxH"), QStringLiteral("768x576"));
    const QCommandLineOption output(QStringLiteral("out"),
                                    QCoreApplication::translate("Cli", "The picture to write, by its extension: png, jpg, bmp, tif or gif (required)."),
                                    QStringLiteral("FILE"));
    cl.addOptions({&page, &size, &output});
    cl.addExample(QStringLiteral("vistrola-make menu trip.vsa --page 2 --out page2.png"));
    cl.addExample(QStringLiteral("vistrola-make menu trip.vsa --size 704x576 --out menu.jpg"),
                  QCoreApplication::translate("Cli", "the first page at the size of a VCD menu still"));
    // Exactly one positional argument is accepted. Any status other than kGoOn ends the command
    // with that status; --help returns kExitOk here after printing the help.
    if (const int status = cl.parse(args, 1, 1); status != kGoOn)
        return status;
    // After parse accepted the line, this holds exactly one entry, so pos[0] below is the project
    // path.
    const QStringList pos = cl.positional();
    if (!cl.isSet(output))
        return cl.usageError(QCoreApplication::translate("Cli", "--out FILE is required"));
    bool ok = false;
    // A non-number such as "two" leaves ok false, and "0" or negatives are rejected. No upper
    // bound is checked here; a page past the end is left to RenderMenuPage.
    const int pageNumber = cl.value(page).toInt(&ok);
    if (!ok || pageNumber < 1)
        return cl.usageError(QCoreApplication::translate("Cli", "--page must be a number from 1"));
    // Each side takes 1 to 4 digits, so "704x576" gives 704 and 576 while "10000x576" does not
    // match. The captures read empty and turn into 0 when there is no match; that is harmless
    // because hasMatch is tested before they are used. "0x576" matches but is refused by the width
    // check.
    static const QRegularExpression sizeRe(QStringLiteral("^(\\d{1,4})x(\\d{1,4})$"));
    const auto m = sizeRe.match(cl.value(size));
    const int width = m.captured(1).toInt(), height = m.captured(2).toInt();
    if (!m.hasMatch() || width < 1 || height < 1)
        return cl.usageError(QCoreApplication::translate("Cli", "--size must be WIDTHxHEIGHT, e.g. 704x576"));
    const QString outPath = cl.value(output);
    // The output is checked before the project is loaded, so a bad output path is reported without
    // reading the project.
    if (const int status = CheckOutputPicture(cl, outPath); status != kGoOn)
        return status;

    Project project;
    if (const int status = LoadProjectArgument(cl, pos[0], project); status != kGoOn)
        return status;

    // The picture has the requested size and no alpha channel, and RenderMenuPage draws the whole
    // page into it.
    QImage picture(width, height, QImage::Format_RGB32);
    QString error;
    if (!RenderMenuPage(project, pageNumber, picture, &error))
        return cl.failure(kMenuPictureError + QLatin1Char(' ') + error);
    if (!WriteImageFile(outPath, picture, &error))
        return cl.failure(error);
    // With --page 2 on a three-page menu this prints, for example, "page2.png: page 2 of 3, 768 x
    // 576".
    out() << outPath << ": page " << pageNumber << " of " << MenuPageCount(project) << ", " << width << " x "
          << height << '\n';
    out().flush();
    return kExitOk;
}

} // namespace

// Registers the command under "menu" during static initialisation, before main dispatches on the
// first argument.
VISTROLA_CLI_COMMAND("menu", QT_TRANSLATE_NOOP("Command", "write one page of the disc menu as a picture"), runMenu);

} // namespace vistrola::cli
