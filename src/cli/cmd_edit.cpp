// vistrola-make edit: the photo editor's operations on a photo, in order, written to a new file
// the way the editor saves (format by extension, the old file replaced only when the new one is
// complete).

#include "cli/command.h"
#include "cli/jobrunner.h"
#include "cli/terminalprogress.h"
#include "editor/editdocument.h"
#include "editor/editoperation.h"
#include "editor/editsave.h"
#include "imaging/imageio.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <vector>

#include <unistd.h>

namespace vistrola::cli {

namespace {

int usage(const QString &message)
{
    fail("edit", message);
    return kExitUsage;
}

int runEdit(const QStringList &args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Applies the photo editor's operations to a photo, in the order given, and writes the result\n"
        "by OUT's extension (jpg, png, bmp, tif, gif). Example:\n"
        "  vistrola-make edit in.jpg --op rotate:90 --op gamma:1.8 --op grey --out out.jpg\n"
        "A JPEG keeps the photo's EXIF data. OUT may be IN: it is replaced only when the new file is complete."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("in"), QStringLiteral("The photo to edit."));
    const QCommandLineOption opOpt(QStringLiteral("op"), QStringLiteral("An operation NAME[:ARGS]; may be repeated."),
                                   QStringLiteral("NAME[:ARGS]"));
    const QCommandLineOption outOpt(QStringLiteral("out"), QStringLiteral("The file to write."), QStringLiteral("OUT"));
    const QCommandLineOption listOpt(QStringLiteral("list"), QStringLiteral("List the operations and their arguments."));
    const QCommandLineOption quietOpt(QStringLiteral("quiet"), QStringLiteral("Print nothing but errors."));
    for (const auto *o : {&opOpt, &outOpt, &listOpt, &quietOpt})
        parser.addOption(*o);
    if (!parser.parse(args))
        return usage(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        out() << parser.helpText();
        out().flush();
        return 0;
    }
    if (parser.isSet(listOpt)) {
        out() << "Operations (--op NAME[:ARGS]):\n";
        for (const QString &line : EditOperationHelp())
            out() << "  " << line << '\n';
        out().flush();
        return 0;
    }
    const QStringList pos = parser.positionalArguments();
    if (pos.size() != 1)
        return usage(QStringLiteral("give exactly one photo to edit (see --help)"));
    if (!parser.isSet(outOpt) || parser.value(outOpt).isEmpty())
        return usage(QStringLiteral("give the file to write with --out"));
    const QString in = pos[0];
    const QString outPath = parser.value(outOpt);
    if (WriteFormatForFileName(outPath) == ImageFormat::Unknown)
        return usage(QStringLiteral("cannot tell the format to write from \"%1\" (use .jpg, .png, .bmp, .tif or .gif)")
                         .arg(outPath));
    std::vector<EditOperation> ops;
    for (const QString &text : parser.values(opOpt)) {
        QString why;
        const auto op = ParseEditOperation(text, &why);
        if (!op)
            return usage(why);
        ops.push_back(*op);
    }
    if (!QFileInfo::exists(in))
        return fail("edit", QStringLiteral("no such file: %1").arg(in));

    const bool quiet = parser.isSet(quietOpt);
    EditDocument doc;
    if (const OpResult r = doc.load(in, false); !r.ok())
        return fail("edit", QStringLiteral("%1: %2").arg(in, r.message));
    if (!quiet)
        out() << in << ": " << doc.image().width() << " x " << doc.image().height() << ", "
              << PixelFormatKey(doc.image().format) << Qt::endl;

    installInterruptHandler();
    for (const EditOperation &op : ops) {
        // A bar on a terminal; in a pipe or a log only the lines below.
        TerminalProgress progress(quiet || !isatty(STDERR_FILENO));
        progress.setStatus(op.text());
        EditImage changed;
        const OpResult r = ApplyOperation(op, doc.image(), changed, &progress);
        progress.end();
        if (r.isCancelled() || interruptRequested()) {
            err() << "vistrola-make edit: cancelled; nothing was written" << Qt::endl;
            return kExitCancelled;
        }
        if (!r.ok())
            return fail("edit", QStringLiteral("%1: %2").arg(op.text(), r.message));
        doc.change(std::move(changed));
        if (!quiet)
            out() << op.text() << ": " << doc.image().width() << " x " << doc.image().height() << ", "
                  << PixelFormatKey(doc.image().format) << Qt::endl;
    }
    if (const OpResult r = doc.saveTo(outPath); !r.ok())
        return fail("edit", r.message);
    if (!quiet)
        out() << "-> " << outPath << Qt::endl;
    return 0;
}

} // namespace

VISTROLA_CLI_COMMAND("edit", "apply the photo editor's operations to a photo", runEdit);

} // namespace vistrola::cli
