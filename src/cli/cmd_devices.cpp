// vistrola-make devices: the CD writers this machine has, with the write speeds each offers.

#include "cli/command.h"
#include "cli/jobrunner.h"
#include "production/burn/burnstage.h"
#include "production/burn/cdrdaowriter.h"
#include "production/burn/speedlist.h"

#include <QCommandLineParser>

namespace vistrola::cli {

namespace {

int runDevices(const QStringList &args)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Lists the CD writers (cdrdao scanbus and drive-info) with their write speeds. Give one of them to\n"
        "vistrola-make burn --device or vistrola-make image --burn."));
    parser.addHelpOption();
    const QCommandLineOption verboseOpt(QStringLiteral("verbose"), QStringLiteral("Print what cdrdao said."));
    parser.addOption(verboseOpt);
    if (!parser.parse(args)) {
        fail("devices", parser.errorText());
        return kExitUsage;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        out() << parser.helpText();
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        fail("devices", QStringLiteral("takes no arguments"));
        return kExitUsage;
    }

    const WriterScan scan = CdrdaoWriter().ListWriters();
    if (parser.isSet(verboseOpt))
        for (const QString &line : scan.log)
            err() << line << Qt::endl;
    if (!scan.available)
        return fail("devices", kBurnerUnavailable + QStringLiteral(" (") + scan.error + QLatin1Char(')'));
    if (scan.writers.isEmpty()) {
        QString why = QStringLiteral("cdrdao found no drive that writes CDs");
        if (!scan.error.isEmpty())
            why += QStringLiteral(": ") + scan.error;
        return fail("devices", QStringLiteral("Vistrola 专业版没有在你的系统中发现任何可能的 CD 刻录机。 (%1; "
                                              "vistrola-make burn --device file:PATH writes the disc into a file)")
                                   .arg(why));
    }
    for (const WriterInfo &w : scan.writers) {
        out() << w.device << '\t' << QStringList{w.vendor, w.model}.join(QLatin1Char(' ')).simplified();
        if (!w.revision.isEmpty())
            out() << " (rev " << w.revision << ')';
        out() << Qt::endl;
        out() << "  speeds: " << SpeedList(w).join(QStringLiteral(", ")) << Qt::endl;
        if (!w.note.isEmpty())
            out() << "  note: " << w.note << Qt::endl;
    }
    return 0;
}

} // namespace

VISTROLA_CLI_COMMAND("devices", "list the CD writers and their write speeds", runDevices);

} // namespace vistrola::cli
