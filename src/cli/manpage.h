#pragma once
// The manual page of vistrola-make, vistrola-make.1, made from the same texts as its help: the
// command list, every command's help (options, defaults, examples) and the exit statuses. The
// build writes it with `vistrola-make help --man`.

namespace vistrola::cli {

// Prints the manual page (man(7) macros) on stdout; returns the exit status.
int PrintManualPage();

} // namespace vistrola::cli
