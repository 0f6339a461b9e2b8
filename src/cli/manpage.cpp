#include "cli/manpage.h"

#include "cli/command.h"
#include "cli/commandline.h"
#include "cli/troff.h"
#include "model/utilfuncs.h"

#include "version.h"

namespace vistrola::cli {

int PrintManualPage()
{
    QTextStream &s = out();
    s << ".TH VISTROLA\\-MAKE 1 \"" << VISTROLA_RELEASE_DATE << "\" \"Vistrola " << TroffLine(VersionText())
      << "\" \"User Commands\"\n"
         ".SH NAME\n"
         "vistrola\\-make \\- make Video CD and Super Video CD slideshows of Vistrola projects\n"
         ".SH SYNOPSIS\n"
         ".B vistrola\\-make\n.I COMMAND\n[options] [arguments]\n.br\n"
         ".B vistrola\\-make help\n[\\fICOMMAND\\fR]\n.br\n"
         ".B vistrola\\-make \\-\\-version\n"
         ".SH DESCRIPTION\n"
      << TroffText(QString::fromUtf8(kProgramDescription)) << "\n"
         "It runs the same core as the desktop program\n.BR vistrola (1).\n"
         "Long commands show a progress bar on a terminal, write their log with\n.B \\-\\-log\n"
         "as they go and stop cleanly on Ctrl\\-C.\n"
         ".PP\nThe commands:\n";
    for (const Command &c : commands())
        s << ".TP\n.B " << TroffLine(QLatin1String(c.name)) << '\n' << TroffText(QString::fromUtf8(c.summary)) << '\n';
    s << ".SH COMMANDS\n";
    s.flush();
    // Every command prints its own section when asked for its help.
    SetHelpFormat(HelpFormat::Manual);
    for (const Command &c : commands()) {
        const int status = c.run({QStringLiteral("vistrola-make ") + QLatin1String(c.name), QStringLiteral("--help")});
        if (status != kExitOk)
            return status;
    }
    SetHelpFormat(HelpFormat::Text);
    s << ".SH EXIT STATUS\nThe same for every command:\n";
    for (const ExitStatusEntry &e : ExitStatuses())
        s << ".TP\n.B " << e.status << '\n' << TroffText(QLatin1String(e.meaning)) << '\n';
    s << ".SH ENVIRONMENT\n"
         ".TP\n.B VISTROLA_WORK_DIR\n"
         "The folder of the work files (each album's video, audio and program stream, the menu pages). "
         "Without it they go to \\fI$XDG_CACHE_HOME/vistrola/tmp/\\fR (\\fI~/.cache/vistrola/tmp/\\fR).\n"
         ".TP\n.B VISTROLA_DATA_DIR\n"
         "The folder of the program's data (sample media, menu background, logo tracks). Without it the "
         "data is found relative to the program: \\fI../share/vistrola/\\fR from its folder.\n"
         ".SH FILES\n"
         ".TP\n.I <prefix>/share/vistrola/\n"
         "Sample photos and music, the default menu background, the logo tracks of the disc images and the help.\n"
         ".SH SEE ALSO\n"
         ".BR vistrola (1),\n.BR mpeg2enc (1),\n.BR mplex (1),\n.BR vcdimager (1),\n.BR cdrdao (1)\n";
    s.flush();
    return kExitOk;
}

} // namespace vistrola::cli
