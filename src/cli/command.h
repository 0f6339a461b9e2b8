#pragma once
// Sub-commands of vistrola-make. Each lives in its own cmd_*.cpp and registers itself with
// VISTROLA_CLI_COMMAND; main() dispatches on the first argument.

#include <QStringList>
#include <QTextStream>

#include <vector>

namespace vistrola::cli {

struct Command {
    const char *name;
    const char *summary;
    // `args` holds the program name followed by the sub-command's own arguments.
    int (*run)(const QStringList &args);
};

bool registerCommand(const Command &command);
const std::vector<Command> &commands();

// stdout / stderr as UTF-8 text streams.
QTextStream &out();
QTextStream &err();

// Prints "vistrola-make NAME: message" on stderr and returns exit status 1.
int fail(const char *command, const QString &message);

} // namespace vistrola::cli

#define VISTROLA_CLI_COMMAND(NAME, SUMMARY, FUNCTION) \
    static const bool vistrolaCliRegistered_##FUNCTION = ::vistrola::cli::registerCommand({NAME, SUMMARY, FUNCTION})
