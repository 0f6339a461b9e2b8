// vistrola-make: the command-line front end. It runs the same core as the desktop program.

#include "cli/command.h"
#include "cli/commandline.h"
#include "cli/manpage.h"
#include "model/language.h"
#include "model/utilfuncs.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstring>

namespace vistrola::cli {

// A function-local static, so it is constructed on first use, even when registerCommand is called
// while other files' statics are being set up.
static std::vector<Command> &registry()
{
    static std::vector<Command> list;
    return list;
}

// Returns true in every case, so the call can initialise a variable.
bool registerCommand(const Command &command)
{
    registry().push_back(command);
    return true;
}

const std::vector<Command> &commands()
{
    auto &list = registry();
    // Sorted by name on each call, so usage() lists the commands alphabetically however they were
    // registered.
    std::sort(list.begin(), list.end(), [](const Command &a, const Command &b) { return std::strcmp(a.name, b.name) < 0; });
    return list;
}

QTextStream &out()
{
    // One stream for the whole process, so output written through out() keeps its order.
    static QTextStream s(stdout);
    return s;
}

QTextStream &err()
{
    static QTextStream s(stderr);
    return s;
}

int fail(const char *command, const QString &message)
{
    // stdout is flushed first so that anything already printed appears before the error line.
    out().flush();
    err() << "vistrola-make " << command << ": " << message << Qt::endl;
    return 1;
}

// Qt's own start-up notes (no runtime folder when run from a service or CI) are noise on a
// command line whose stderr carries our messages; everything else passes through.
static QtMessageHandler previousHandler = nullptr;

static void messageFilter(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only this one Qt warning is dropped; every other message goes to the handler that was
    // installed before.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

static void usage(QTextStream &s)
{
    s << QCoreApplication::translate("CommandLine", "Usage: vistrola-make COMMAND [options] [arguments]") << "\n\n"
      << QCoreApplication::translate("Command", kProgramDescription) << "\n\n" << QCoreApplication::translate("CommandLine", "Commands:") << '\n';
    for (const Command &c : commands())
        s << "  " << QString::fromLatin1(c.name).leftJustified(10) << ' ' << QCoreApplication::translate("Command", c.summary) << '\n';
    s << '\n'
      << QCoreApplication::translate("CommandLine",
                                     "Run 'vistrola-make help COMMAND' (or 'vistrola-make COMMAND --help') for a command's options,\n"
                                     "defaults and examples. 'vistrola-make --version' prints the version; 'vistrola-make help --man'\n"
                                     "prints this help for all commands as a manual page.")
      << "\n\n" << ExitStatusHelp();
    s.flush();
}

static const Command *findCommand(const QString &name)
{
    // Exact, case-sensitive match on the command's name.
    for (const Command &c : commands())
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}

static int unknownCommand(const QString &name)
{
    // The error is followed by the full usage on stderr, and the exit status is the usage one.
    err() << "vistrola-make: " << QCoreApplication::translate("CommandLine", "unknown command '%1'").arg(name) << "\n\n";
    usage(err());
    return kExitUsage;
}

} // namespace vistrola::cli

int main(int argc, char **argv)
{
    using namespace vistrola::cli;
    // Text and pictures are drawn off screen; no display is needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before QGuiApplication is built, so the start-up warning is filtered too.
    previousHandler = qInstallMessageHandler(messageFilter);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("vistrola-make"));
    QGuiApplication::setApplicationVersion(vistrola::VersionText());
    // Messages and help in the same language as the windows; the manual page is English always.
    const bool manualPage = argc == 3 && qstrcmp(argv[1], "help") == 0 && qstrcmp(argv[2], "--man") == 0;
    // argv is checked directly because the argument list does not exist yet.
    vistrola::InstallTranslations(app, manualPage ? vistrola::UiLanguage::English : vistrola::CurrentLanguage());

    QStringList args = QGuiApplication::arguments();
    // Without a command, the usage goes to stderr and the exit status marks a usage error.
    if (args.size() < 2) {
        usage(err());
        return kExitUsage;
    }
    const QString first = args[1];
    // "--help", "-h" or a lone "help" print the usage to stdout and exit with success.
    if (first == QLatin1String("--help") || first == QLatin1String("-h")
        || (first == QLatin1String("help") && args.size() == 2)) {
        usage(out());
        return kExitOk;
    }
    if (first == QLatin1String("--version")) {
        out() << "vistrola-make " << vistrola::VersionText() << Qt::endl;
        return kExitOk;
    }
    // Only exactly "help --man" prints the manual page; any other word after "help" is taken as a
    // command name.
    if (first == QLatin1String("help") && args.size() == 3 && args[2] == QLatin1String("--man"))
        return PrintManualPage();
    // "help COMMAND" is "COMMAND --help".
    if (first == QLatin1String("help")) {
        // Only args[2] is used, so any further words after "help COMMAND" are ignored.
        const Command *c = findCommand(args[2]);
        if (!c)
            return unknownCommand(args[2]);
        return c->run({QStringLiteral("vistrola-make ") + args[2], QStringLiteral("--help")});
    }
    const Command *c = findCommand(first);
    if (!c)
        return unknownCommand(first);
    // The command name is removed and argument 0 becomes "vistrola-make NAME", so the command's
    // parser sees its program name and then only its own arguments.
    args.removeAt(1);
    args[0] = QStringLiteral("vistrola-make ") + first;
    return c->run(args);
}
