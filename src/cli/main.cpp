// vistrola-make: the command-line front end. It runs the same core as the desktop program.

#include "cli/command.h"
#include "model/utilfuncs.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstring>

namespace vistrola::cli {

static std::vector<Command> &registry()
{
    static std::vector<Command> list;
    return list;
}

bool registerCommand(const Command &command)
{
    registry().push_back(command);
    return true;
}

const std::vector<Command> &commands()
{
    auto &list = registry();
    std::sort(list.begin(), list.end(), [](const Command &a, const Command &b) { return std::strcmp(a.name, b.name) < 0; });
    return list;
}

QTextStream &out()
{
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
    out().flush();
    err() << "vistrola-make " << command << ": " << message << Qt::endl;
    return 1;
}

// Qt's own start-up notes (no runtime folder when run from a service or CI) are noise on a
// command line whose stderr carries our messages; everything else passes through.
static QtMessageHandler previousHandler = nullptr;

static void messageFilter(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

static void usage(QTextStream &s)
{
    s << "Usage: vistrola-make COMMAND [OPTIONS]\n\nCommands:\n";
    for (const Command &c : commands())
        s << "  " << QString::fromLatin1(c.name).leftJustified(10) << ' ' << c.summary << '\n';
    s << "\nRun 'vistrola-make COMMAND --help' for a command's options.\n";
    s.flush();
}

} // namespace vistrola::cli

int main(int argc, char **argv)
{
    using namespace vistrola::cli;
    // Text and pictures are drawn off screen; no display is needed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    previousHandler = qInstallMessageHandler(messageFilter);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("vistrola-make"));
    QGuiApplication::setApplicationVersion(vistrola::VersionText());

    QStringList args = QGuiApplication::arguments();
    if (args.size() < 2 || args[1] == QLatin1String("--help") || args[1] == QLatin1String("-h")
        || args[1] == QLatin1String("help")) {
        usage(out());
        return args.size() < 2 ? 2 : 0;
    }
    if (args[1] == QLatin1String("--version")) {
        out() << "vistrola-make " << vistrola::VersionText() << Qt::endl;
        return 0;
    }
    const QString name = args[1];
    for (const Command &c : commands()) {
        if (name == QLatin1String(c.name)) {
            args.removeAt(1);
            args[0] = QStringLiteral("vistrola-make ") + name;
            return c.run(args);
        }
    }
    err() << "vistrola-make: unknown command '" << name << "'\n";
    usage(err());
    return 2;
}
