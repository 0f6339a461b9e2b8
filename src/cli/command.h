#pragma once
// Sub-commands of vistrola-make. Each lives in its own cmd_*.cpp and registers itself with
// VISTROLA_CLI_COMMAND; main() dispatches on the first argument, and `vistrola-make help NAME`
// runs `NAME --help`. A command reads its arguments with a CommandLine (cli/commandline.h), which
// gives it the usage line, the help with defaults and examples, and the exit statuses below.

#include <QStringList>
#include <QTextStream>

#include <vector>

namespace vistrola::cli {

// Exit statuses of every command.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;     // the work failed (missing files, a tool's error, ...)
constexpr int kExitUsage = 2;      // the command line is wrong (unknown option, bad value, ...)
constexpr int kExitCancelled = 130; // stopped by Ctrl-C (SIGINT) or SIGTERM

// What vistrola-make does, in one sentence (its usage and its manual page).
inline constexpr const char *kProgramDescription = QT_TRANSLATE_NOOP(
    "Command", "Makes Video CD and Super Video CD slideshows of Vistrola projects (.vsa) without the window.");

struct Command {
    const char *name;
    const char *summary; // translated in context "Command" when shown
    // `args` holds the program name followed by the sub-command's own arguments.
    int (*run)(const QStringList &args);
};

bool registerCommand(const Command &command);
const std::vector<Command> &commands();

// stdout / stderr as UTF-8 text streams.
QTextStream &out();
QTextStream &err();

// Prints "vistrola-make NAME: message" on stderr and returns kExitFailed.
int fail(const char *command, const QString &message);

} // namespace vistrola::cli

#define VISTROLA_CLI_COMMAND(NAME, SUMMARY, FUNCTION) \
    static const bool vistrolaCliRegistered_##FUNCTION = ::vistrola::cli::registerCommand({NAME, SUMMARY, FUNCTION})
