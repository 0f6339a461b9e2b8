#pragma once
// The per-user settings store: string values under "Quenmark/<program file name>".
// On Linux this is an INI file, ~/.config/Quenmark/<name>.ini (IniFormat names its files so).

#include <QString>

namespace vistrola {

// The value, or the empty string when it was never written.
QString ReadSetting(const QString &name);
void WriteSetting(const QString &name, const QString &value);

// A value of the desktop program's settings file, whichever program reads it: the command line
// shares some choices (the language) with the windows.
QString ReadDesktopSetting(const QString &name);
void WriteDesktopSetting(const QString &name, const QString &value);

} // namespace vistrola
