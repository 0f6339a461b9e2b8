#pragma once
// What several vistrola-make commands read the same way: the disc format (--format), the TV
// standard (--tv), the seed of the random transitions (--seed), the name of a picture to write, and the project file named on the command line.

#include "cli/commandline.h"
#include "production/discformat.h"

#include <QCommandLineOption>
#include <QString>

#include <cstdint>
#include <optional>

namespace vistrola {
struct Project;
}

namespace vistrola::cli {

// The --format value ("vcd", "svcd", "vcd-stills", "svcd-stills", any case); false for another.
bool ParseDiscMode(const QString &text, DiscMode *mode);
// The --tv value ("pal" or "ntsc", any case); false for another.
bool ParseTvStandard(const QString &text, TvStandard *tv);

// The --tv option, "pal" by default.
QCommandLineOption TvOption();
// Reads `option` into `tv`. Returns kGoOn, or the usage error's exit status after its message.
int ReadTvOption(const CommandLine &cl, const QCommandLineOption &option, TvStandard *tv);

// The --seed option: a number 0 .. 4294967295 from which every album's random transitions are
// drawn, so that the same number gives the same output in every run (default: the clock).
QCommandLineOption SeedOption();
// Reads `option` into `seed` (left unset when the option is not given). Returns kGoOn, or the
// usage error's exit status after its message.
int ReadSeedOption(const CommandLine &cl, const QCommandLineOption &option, std::optional<std::uint32_t> *seed);

// kGoOn when the picture format can be told from `path`'s extension, else the usage error's exit
// status after its message.
int CheckOutputPicture(const CommandLine &cl, const QString &path);

// Loads the project file `path` (relative paths in it taken from its folder) after checking that
// it is a readable file, with Ctrl-C cancelling the load. `showProgress` draws a bar on a terminal
// for large projects. Returns kGoOn, or the exit status after a message.
int LoadProjectArgument(const CommandLine &cl, const QString &path, Project &project, bool showProgress = false);

} // namespace vistrola::cli
