// vistrola-make devices: the CD writers this machine has, with the write speeds each offers.

#include "cli/command.h"
#include "cli/commandline.h"
#include "cli/jobrunner.h"
#include "production/burn/burnstage.h"
#include "production/burn/cdrdaowriter.h"
#include "production/burn/speedlist.h"

#include <QCoreApplication>


namespace vistrola::cli {

namespace {

// Scans for CD writers once, then prints one block per writer, with its device, name, revision,
// speeds and note.
int runDevices(const QStringList &args)
{
    CommandLine cl("devices", QStringLiteral("[options]"),
                   QCoreApplication::translate("Cli", "Lists the CD writers (cdrdao scanbus and drive-info) with their write speeds. Give one of "
                                  "them to vistrola-make burn --device or vistrola-make image --burn."));
    const QCommandLineOption verboseOpt(QStringLiteral("verbose"), QCoreApplication::translate("Cli", "Print what cdrdao said."));
    cl.addOption(verboseOpt);
    cl.addExample(QStringLiteral("vistrola-make devices"));
    if (const int status = cl.parse(args, 0, 0); status != kGoOn)
        return status;

    // The scan's log goes to stderr with --verbose before the result is judged, so it is shown
    // even when the scan failed.
    const WriterScan scan = CdrdaoWriter().ListWriters();
    if (cl.isSet(verboseOpt))
        for (const QString &line : scan.log)
            err() << line << Qt::endl;
    // Two failures are told apart: the scan could not run at all, or it ran and found no writer.
    if (!scan.available)
        return cl.failure(kBurnerUnavailable + QStringLiteral(" (") + scan.error + QLatin1Char(')'));
    if (scan.writers.isEmpty()) {
        QString why = QCoreApplication::translate("Cli", "cdrdao found no drive that writes CDs");
        // The scan's error text, when there is one, is appended to the reason given for the empty
        // list.
        if (!scan.error.isEmpty())
            why += QStringLiteral(": ") + scan.error;
        return cl.failure(QCoreApplication::translate("Cli", "Vistrola 专业版没有在你的系统中发现任何可能的 CD 刻录机。 (%1; "
                                              "vistrola-make burn --device file:PATH writes the disc into a file)")
                                   .arg(why));
    }
    for (const WriterInfo &w : scan.writers) {
        // Vendor and model are joined by a space, and simplified() collapses the spaces, so an
        // empty vendor leaves no leading blank: "" and "DVD-RW" give "DVD-RW".
        out() << w.device << '\t' << QStringList{w.vendor, w.model}.join(QLatin1Char(' ')).simplified();
        if (!w.revision.isEmpty())
            out() << " (rev " << w.revision << ')';
        out() << Qt::endl;
        // The speeds a writer offers are printed on an indented line, comma-separated.
        out() << "  speeds: " << SpeedList(w).join(QStringLiteral(", ")) << Qt::endl;
        if (!w.note.isEmpty())
            out() << "  note: " << w.note << Qt::endl;
    }
    return kExitOk;
}

} // namespace

VISTROLA_CLI_COMMAND("devices", QT_TRANSLATE_NOOP("Command", "list the CD writers and their write speeds"), runDevices);

} // namespace vistrola::cli
