#pragma once
// What the production commands of vistrola-make (mpeg, image) share: the format, TV standard and
// advanced encoder options, loading and checking the project, and running the production job on a
// terminal with progress, Ctrl-C, messages, the log file and the exit status.

#include "model/project.h"
#include "production/jobtypes.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <functional>
#include <memory>

namespace vistrola {
class ProductionStages;
}

namespace vistrola::cli {

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitCancelled = 130;

class JobCommand {
public:
    // `name` is the sub-command, used in every message.
    explicit JobCommand(const char *name);

    // Adds the shared options, parses `args`, prints the help when asked and reads the shared
    // options into `settings`. Returns -1 when the command goes on, else the exit status.
    int parse(QCommandLineParser &parser, const QStringList &args, ProductionSettings &settings);
    // The same for a command without a project or encoder options (burn): only --help, --log and
    // --verbose are added.
    int parseRunOptions(QCommandLineParser &parser, const QStringList &args);
    // Loads the project named by the one positional argument and checks that every album has a
    // photo. Returns -1 when all is well, else the exit status after a message.
    int loadProject(const QCommandLineParser &parser, Project &project) const;
    // Runs the job; `onSuccess` prints what was written. Returns the exit status.
    int run(const QCommandLineParser &parser, Project &project, const ProductionSettings &settings,
            std::shared_ptr<ProductionStages> stages, const std::function<void()> &onSuccess) const;

    // A usage error: message, exit status 2.
    int usageError(const QString &message) const;
    int failure(const QString &message) const;

private:
    // Adds the project argument and the shared options to `parser`.
    void addOptions(QCommandLineParser &parser);
    // Reads the shared options into `settings` (format, TV standard, the format's encoder preset
    // and explicit advanced options). Returns -1 when all is well, else the exit status after a
    // message.
    int readOptions(const QCommandLineParser &parser, ProductionSettings &settings) const;

    void addRunOptions(QCommandLineParser &parser);

    const char *name_;
    QCommandLineOption format_, tv_, quant_, reduction_, noise_, interlace_, r4_, r2_, log_, verbose_;
};

// The burner options of burn and image --burn: --speed N|max, --simulate, --eject.
class BurnOptions {
public:
    BurnOptions();
    void add(QCommandLineParser &parser) const;
    // Reads them into `settings` with `device` as the writer, and checks up front what can be
    // checked before a long run: cdrdao and vcd-info installed, a device node that exists.
    // Returns -1 when all is well, else the exit status after a message.
    int read(const QCommandLineParser &parser, const QString &device, ProductionSettings &settings,
             const JobCommand &command) const;

private:
    QCommandLineOption speed_, simulate_, eject_;
};

} // namespace vistrola::cli
