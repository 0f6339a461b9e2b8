#pragma once
// What the production commands of vistrola-make (mpeg, image) share: the format, TV standard and
// advanced encoder options, the log and work-file options, loading and checking the project, and
// running the production job on a terminal with progress, Ctrl-C, messages, the log file and the
// exit status.

#include "cli/commandline.h"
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
    // `name` is the sub-command, used in every message.
    JobCommand(const char *name, const QString &description);
    ~JobCommand();

    // The command's own options and examples go here before parse().
    CommandLine &commandLine() { return cl_; }
    const CommandLine &commandLine() const { return cl_; }

    // Adds the shared options, parses `args` (one project file), prints the help when asked,
    // reads the shared options into `settings` and opens the log file. Returns kGoOn when the
    // command goes on, else the exit status.
    int parse(const QStringList &args, ProductionSettings &settings);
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
    // Reads the shared options into `settings` (format, TV standard, the format's encoder preset
    // and explicit advanced options). Returns kGoOn when all is well, else the exit status after
    // a message.
    int readOptions(ProductionSettings &settings);

    const char *name_;
    CommandLine cl_;
    QCommandLineOption format_, tv_, quant_, reduction_, noise_, interlace_, r4_, r2_, log_, verbose_, keep_;
    // Written line by line as the run goes, so a killed run leaves its log.
    std::unique_ptr<QFile> logFile_;
};

} // namespace vistrola::cli
