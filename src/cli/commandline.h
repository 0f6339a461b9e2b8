#pragma once
// The command line of one vistrola-make sub-command: its options, the help it prints and the exit
// status of every way it can end. Every sub-command builds one, so they all read the same way:
//
//   CommandLine cl("frame", "[options] PROJECT", "Writes the composed frame of one photo ...");
//   const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("The picture to write."), QStringLiteral("FILE"));
//   cl.addOption(out);
//   cl.addArgument(QStringLiteral("PROJECT"), QStringLiteral("The project file (.vsa)."));
//   cl.addExample(QStringLiteral("vistrola-make frame trip.vsa --album 0 --photo 1 --out f.png"));
//   if (const int status = cl.parse(args, 1, 1); status != kGoOn)
//       return status;                     // --help (0) or a usage error (2)
//   if (!cl.isSet(out))
//       return cl.usageError(QStringLiteral("--out FILE is required"));
//   ...
//   return cl.failure(QStringLiteral("cannot read ..."));   // 1
//
// The help starts with "Usage: vistrola-make NAME ARGUMENTS", lists the options with their
// defaults, the examples and the exit statuses.

#include "cli/command.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>
#include <vector>

namespace vistrola::cli {

// parse() result: the command goes on.
constexpr int kGoOn = -1;

// How -h/--help prints a command's help: as text for the terminal, or as the command's section of
// the manual page (vistrola-make help --man). Both carry the same texts.
enum class HelpFormat { Text, Manual };
void SetHelpFormat(HelpFormat format);

class CommandLine {
public:
    // `arguments` follows the command's name in the usage line, e.g. "[options] PROJECT".
    CommandLine(const char *command, const QString &arguments, const QString &description);

    void addOption(const QCommandLineOption &option);
    void addOptions(std::initializer_list<const QCommandLineOption *> options);
    // A positional argument, named as in the usage line.
    void addArgument(const QString &name, const QString &description);
    // A command line shown under "Examples", with what it does (optional).
    void addExample(const QString &commandLine, const QString &what = {});

    // Parses `args` (the program name and the command's own arguments). Prints the help for
    // -h/--help and returns 0; reports a usage error and returns 2 for an unknown option, a
    // missing option value or fewer than `minArgs` / more than `maxArgs` positional arguments
    // (maxArgs -1: any number). Returns kGoOn otherwise.
    int parse(const QStringList &args, int minArgs = 0, int maxArgs = 0);

    bool isSet(const QCommandLineOption &option) const { return parser_.isSet(option); }
    QString value(const QCommandLineOption &option) const { return parser_.value(option); }
    QStringList positional() const { return parser_.positionalArguments(); }
    const QCommandLineParser &parser() const { return parser_; }

    QString helpText() const;
    // The same help as a section of the manual page (man(7) macros).
    QString manualText() const;
    const char *command() const { return command_; }

    // "vistrola-make NAME: message (see 'vistrola-make help NAME')" on stderr; exit status 2.
    int usageError(const QString &message) const;
    // "vistrola-make NAME: message" on stderr; exit status 1.
    int failure(const QString &message) const;
    // "vistrola-make NAME: cancelled" on stderr; exit status 130.
    int cancelled() const;

private:
    const char *command_;
    QString arguments_;
    QString description_;
    QCommandLineParser parser_;
    QCommandLineOption help_;
    std::vector<QCommandLineOption> options_;
    std::vector<std::pair<QString, QString>> positional_;
    std::vector<std::pair<QString, QString>> examples_;
};

// The lines of the help that every command ends with.
QString ExitStatusHelp();
// The exit statuses one by one, as the manual page lists them.
struct ExitStatusEntry {
    int status;
    const char *meaning;
};
const std::vector<ExitStatusEntry> &ExitStatuses();

} // namespace vistrola::cli
