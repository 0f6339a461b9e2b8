#pragma once
// Plain text as the body of a manual page (man(7) macros): escapes what troff would read as a
// request or an escape, so help texts print in the manual exactly as on the terminal.

#include <QString>

namespace vistrola::cli {

// `text` as troff input lines: backslashes and minus signs escaped, a line that starts with a dot
// or an apostrophe guarded, and each line break of `text` kept as a break (.br).
QString TroffText(const QString &text);

// `text` as one troff line that keeps its spacing (for .nf blocks and .TP tags).
QString TroffLine(const QString &text);

} // namespace vistrola::cli
