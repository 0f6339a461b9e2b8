#pragma once
// What the production commands of vistrola-make (mpeg, image, burn) share: the format, TV standard,
// seed and advanced encoder options, the log and work-file options, the burner options, loading and
// checking the project, and running the production job on a terminal with progress, Ctrl-C,
// messages, questions, the log file and the exit status.

#include "cli/commandline.h"
#include "cli/inputs.h"
#include "model/project.h"
#include "production/jobtypes.h"

#include <QCommandLineOption>
#include <QFile>

#include <functional>
#include <memory>

namespace vistrola {
class ProductionStages;
}

namespace vistrola::cli {

class JobCommand {
public:
    // `name` is the sub-command, used in every message; `arguments` follows it in the usage line.
    JobCommand(const char *name, const QString &description, const QString &arguments = QStringLiteral("[options] PROJECT"));
    ~JobCommand();

    // The command's own options and examples go here before parse().
    CommandLine &commandLine() { return cl_; }
    const CommandLine &commandLine() const { return cl_; }

    // Adds the project argument and the shared options, parses `args` (one project file), prints
    // the help when asked, reads the shared options into `settings` and opens the log file.
    // Returns kGoOn when the command goes on, else the exit status.
    int parse(const QStringList &args, ProductionSettings &settings);
    // The same for a command without a project or encoder options (burn): only --log and
    // --verbose are added, and `minArgs`..`maxArgs` positional arguments are taken.
    int parseRunOptions(const QStringList &args, int minArgs, int maxArgs);
    // The project file named on the command line.
    QString projectPath() const;
    // Loads the project and checks that every album has a photo. Returns kGoOn when all is
    // well, else the exit status after a message.
    int loadProject(Project &project) const;
    // Runs the job; `onSuccess` prints what was written. Returns the exit status.
    int run(Project &project, const ProductionSettings &settings, std::shared_ptr<ProductionStages> stages,
            const std::function<void()> &onSuccess);

    int usageError(const QString &message) const { return cl_.usageError(message); }
    int failure(const QString &message) const { return cl_.failure(message); }

private:
    // Reads the shared options into `settings` (format, TV standard, the transitions' seed, the
    // format's encoder preset and explicit advanced options). Returns kGoOn when all is well, else the exit status after
    // a message.
    int readOptions(ProductionSettings &settings);
    // Opens the --log file, so a log that cannot be written stops the command before it works.
    int openLog();

    const char *name_;
    CommandLine cl_;
    QCommandLineOption format_, tv_, seed_, quant_, reduction_, noise_, interlace_, r4_, r2_, log_, verbose_, keep_;
    // Written line by line as the run goes, so a killed run leaves its log.
    std::unique_ptr<QFile> logFile_;
};

// The burner options of burn and image --burn: --speed N|max, --simulate, --eject.
class BurnOptions {
public:
    BurnOptions();
    void add(CommandLine &cl) const;
    // Reads them into `settings` with `device` as the writer, and checks up front what can be
    // checked before a long run: cdrdao and vcd-info installed, a device node that exists.
    // Returns kGoOn when all is well, else the exit status after a message.
    int read(const CommandLine &cl, const QString &device, ProductionSettings &settings) const;

private:
    QCommandLineOption speed_, simulate_, eject_;
};

} // namespace vistrola::cli
