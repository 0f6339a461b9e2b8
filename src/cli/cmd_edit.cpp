// vistrola-make edit: the photo editor's operations on a photo, in order, written to a new file
// the way the editor saves (format by extension, the old file replaced only when the new one is
// complete).

#include "cli/command.h"
#include "cli/commandline.h"
#include "cli/inputs.h"
#include "cli/terminalprogress.h"
#include "editor/editdocument.h"
#include "editor/editoperation.h"
#include "editor/editsave.h"
#include "imaging/imageio.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <vector>

#include <unistd.h>

namespace vistrola::cli {

namespace {

// Parses every operation, loads IN, applies the operations in command-line order to the document's
// image, and saves the result to OUT only after all of them succeed.
int runEdit(const QStringList &args)
{
    CommandLine cl("edit", QStringLiteral("[options] IN --op NAME[:ARGS] [--op ...] --out OUT"),
                   QCoreApplication::translate("Cli", "Applies the photo editor's operations to a photo, in the order given, and writes the "
                                  "result by OUT's extension (jpg, png, bmp, tif, gif) as the editor saves it: TIFF "
                                  "compressed by the picture's format, a JPEG with the photo's EXIF data. OUT may be IN; "
                                  "it is replaced only when the new file is complete. --list names the operations."));
    cl.addArgument(QStringLiteral("IN"), QCoreApplication::translate("Cli", "The photo to edit."));
    const QCommandLineOption opOpt(QStringLiteral("op"), QCoreApplication::translate("Cli", "An operation NAME[:ARGS]; may be repeated."),
                                   QStringLiteral("NAME[:ARGS]"));
    const QCommandLineOption outOpt(QStringLiteral("out"), QCoreApplication::translate("Cli", "The file to write (required)."), QStringLiteral("OUT"));
    const QCommandLineOption listOpt(QStringLiteral("list"), QCoreApplication::translate("Cli", "List the operations and their arguments."));
    const QCommandLineOption quietOpt(QStringLiteral("quiet"), QCoreApplication::translate("Cli", "Print nothing but errors."));
    cl.addOptions({&opOpt, &outOpt, &listOpt, &quietOpt});
    cl.addExample(QStringLiteral("vistrola-make edit in.jpg --op rotate:90 --op gamma:1.8 --op grey --out out.jpg"),
                  QCoreApplication::translate("Cli", "turn a sideways photo upright, lighten its middle tones and make it grey"));
    cl.addExample(QStringLiteral("vistrola-make edit --list"), QCoreApplication::translate("Cli", "the operations and their arguments"));
    // IN is optional at parse time so that --list works on its own; the presence of IN is checked
    // after --list is handled.
    if (const int status = cl.parse(args, 0, 1); status != kGoOn)
        return status;
    // --list answers before any other option is checked, so it needs neither IN nor --out.
    if (cl.isSet(listOpt)) {
        out() << "Operations (--op NAME[:ARGS]):\n";
        for (const QString &line : EditOperationHelp())
            out() << "  " << line << '\n';
        out().flush();
        return kExitOk;
    }
    const QStringList pos = cl.positional();
    if (pos.size() != 1)
        return cl.usageError(QCoreApplication::translate("Cli", "IN expected: the photo to edit"));
    // An --out given with an empty value is rejected the same way as a missing one.
    if (!cl.isSet(outOpt) || cl.value(outOpt).isEmpty())
        return cl.usageError(QCoreApplication::translate("Cli", "--out OUT is required"));
    const QString in = pos[0];
    const QString outPath = cl.value(outOpt);
    // The output name is checked before the operations are parsed and the photo is loaded, so a
    // bad OUT fails before any work.
    if (const int status = CheckOutputPicture(cl, outPath); status != kGoOn)
        return status;
    std::vector<EditOperation> ops;
    // values() lists the --op values in the order they were given, which is the order they are
    // applied. Every value is parsed before loading, so a typo in the last operation fails before
    // anything is read.
    for (const QString &text : cl.parser().values(opOpt)) {
        QString why;
        const auto op = ParseEditOperation(text, &why);
        if (!op)
            return cl.usageError(why);
        ops.push_back(*op);
    }
    // A missing input gets this plain message instead of the loader's error.
    if (!QFileInfo::exists(in))
        return cl.failure(QCoreApplication::translate("Cli", "%1 does not exist").arg(in));

    const bool quiet = cl.isSet(quietOpt);
    EditDocument doc;
    if (const OpResult r = doc.load(in, false); !r.ok())
        return cl.failure(QStringLiteral("%1: %2").arg(in, r.message));
    if (!quiet)
        out() << in << ": " << doc.image().width() << " x " << doc.image().height() << ", "
              << PixelFormatKey(doc.image().format) << Qt::endl;

    installInterruptHandler();
    for (const EditOperation &op : ops) {
        // A bar on a terminal; in a pipe or a log only the lines below.
        TerminalProgress progress(quiet || !isatty(STDERR_FILENO));
        progress.setStatus(op.text());
        EditImage changed;
        // The result goes into a separate image; the document changes only after the checks below
        // pass.
        const OpResult r = ApplyOperation(op, doc.image(), changed, &progress);
        progress.end();
        // Cancellation is checked before success, so an interrupted operation is reported as
        // cancelled even if it also returned an error. An interrupt during the operation leaves
        // OUT unwritten.
        if (r.isCancelled() || interruptRequested())
            return cl.cancelled();
        if (!r.ok())
            return cl.failure(QStringLiteral("%1: %2").arg(op.text(), r.message));
        // The document takes the result by move, and the next operation starts from it.
        doc.change(std::move(changed));
        if (!quiet)
            out() << op.text() << ": " << doc.image().width() << " x " << doc.image().height() << ", "
                  << PixelFormatKey(doc.image().format) << Qt::endl;
    }
    // Nothing is written before this point, so any failure earlier leaves OUT as it was.
    if (const OpResult r = doc.saveTo(outPath); !r.ok())
        return cl.failure(r.message);
    if (!quiet)
        out() << "-> " << outPath << Qt::endl;
    return kExitOk;
}

} // namespace

VISTROLA_CLI_COMMAND("edit", QT_TRANSLATE_NOOP("Command", "apply the photo editor's operations to a photo"), runEdit);

} // namespace vistrola::cli
