/*
 * Turns option text and the project path into values for the production and picture commands. Each
 * reader returns kGoOn to go on, or prints through CommandLine::usageError or failure and returns
 * that exit status. The two parsers write through their pointer only on a match, so on false the
 * caller's value is left as it was. The project loader checks the path with QFileInfo before
 * LoadProject runs, and turns a cancelled or failed OpResult into the matching exit status.
 */
#include "cli/inputs.h"

#include "cli/terminalprogress.h"
#include "imaging/imageio.h"
#include "model/project.h"
#include "model/projectfile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <unistd.h>

namespace vistrola::cli {

bool ParseDiscMode(const QString &text, DiscMode *mode)
{
    // Table of the accepted names; the order only decides which entry is tried first, and the four
    // names never overlap.
    static const struct {
        const char *name;
        DiscMode mode;
    } modes[] = {{"vcd", DiscMode::Vcd}, {"svcd", DiscMode::Svcd}, {"vcd-stills", DiscMode::VcdStills},
                 {"svcd-stills", DiscMode::SvcdStills}};
    for (const auto &m : modes) {
        // Case-insensitive, so "SVCD" and "Svcd" both give DiscMode::Svcd.
        if (text.compare(QLatin1String(m.name), Qt::CaseInsensitive) == 0) {
            *mode = m.mode;
            return true;
        }
    }
    // No name matched: *mode keeps whatever the caller had put there.
    return false;
}

bool ParseTvStandard(const QString &text, TvStandard *tv)
{
    if (text.compare(QLatin1String("pal"), Qt::CaseInsensitive) == 0)
        *tv = TvStandard::Pal;
    else if (text.compare(QLatin1String("ntsc"), Qt::CaseInsensitive) == 0)
        *tv = TvStandard::Ntsc;
    else
        return false;
    return true;
}

QCommandLineOption TvOption()
{
    // Because the option has "pal" as its default, value() returns text even when --tv is not
    // given, so ReadTvOption always has something to parse.
    return QCommandLineOption(QStringLiteral("tv"), QCoreApplication::translate("Cli", "pal or ntsc."), QStringLiteral("TV"), QStringLiteral("pal"));
}

int ReadTvOption(const CommandLine &cl, const QCommandLineOption &option, TvStandard *tv)
{
    if (!ParseTvStandard(cl.value(option), tv))
        return cl.usageError(QStringLiteral("unknown --tv '%1' (pal, ntsc)").arg(cl.value(option)));
    return kGoOn;
}

QCommandLineOption SeedOption()
{
    return QCommandLineOption(QStringLiteral("seed"),
                              QCoreApplication::translate("Cli", "Seed of the random transitions, 0 .. 4294967295: the same N gives the same "
                                                                 "output in every run (default: from the clock, other transitions each run)."),
                              QStringLiteral("N"));
}

int ReadSeedOption(const CommandLine &cl, const QCommandLineOption &option, std::optional<std::uint32_t> *seed)
{
    if (!cl.isSet(option))
        return kGoOn;
    bool ok = false;
    // Parsed as qint64 so the whole unsigned 32-bit range fits: "4294967295" passes, while
    // "4294967296", "-1" and "abc" end in the usage error.
    const qint64 s = cl.value(option).toLongLong(&ok);
    if (!ok || s < 0 || s > 0xFFFFFFFFLL)
        return cl.usageError(QCoreApplication::translate("Cli", "--seed takes a whole number from 0 to 4294967295"));
    *seed = std::uint32_t(s);
    return kGoOn;
}

int CheckOutputPicture(const CommandLine &cl, const QString &path)
{
    if (WriteFormatForFileName(path) == ImageFormat::Unknown)
        return cl.usageError(QCoreApplication::translate("Cli", "cannot tell the output format from \"%1\" (use .png, .jpg, .bmp, .tif or .gif)").arg(path));
    return kGoOn;
}

int LoadProjectArgument(const CommandLine &cl, const QString &path, Project &project, bool showProgress)
{
    const QFileInfo fi(path);
    // A missing path and an unreadable one get different messages; a folder counts as unreadable
    // because isFile() is false.
    if (!fi.exists())
        return cl.failure(QCoreApplication::translate("Cli", "no such file: %1").arg(path));
    if (!fi.isFile() || !fi.isReadable())
        return cl.failure(QCoreApplication::translate("Cli", "cannot read %1").arg(path));
    // Installed before the load starts, so Ctrl-C during a long load reaches LoadProject through
    // the progress object and comes back as a cancelled result.
    installInterruptHandler();
    // Nothing is drawn when stderr is a pipe or a file.
    TerminalProgress loading(/*quiet=*/!showProgress || !isatty(STDERR_FILENO));
    // The absolute path is handed on, but messages quote `path` as the user typed it.
    const OpResult r = LoadProject(project, fi.absoluteFilePath(), &loading);
    if (r.isCancelled())
        return cl.cancelled();
    if (r.isFailed())
        return cl.failure(QStringLiteral("%1: %2").arg(path, r.message));
    return kGoOn;
}

} // namespace vistrola::cli
