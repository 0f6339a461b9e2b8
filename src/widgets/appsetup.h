#pragma once
// Application-wide set-up of the desktop program: title, the texts' language (the program's and
// the standard dialogs'), icons.

#include <QIcon>
#include <QString>

class QApplication;

namespace vistrola {

// Sets the application title, installs the translations of the program and of Qt's own dialogs
// for the user's language, makes the desktop icon theme fall back to a full-colour one and sets
// the program icon. Call once after the QApplication exists.
void SetUpApplication(QApplication &app);

// Makes the program's built-in pictures (sample pictures, splash, icon) available.
void InitUiResources();

// The program icon in all its sizes.
QIcon AppIcon();

// An icon of the desktop's icon theme, or `fallback` from the current style when the theme has
// none.
QIcon ThemeIcon(const QString &name, int fallback);

// ThemeIcon for the small action buttons (arrows, play, pause, stop). Adwaita keeps these only as
// pale grey legacy pictures that look disabled when they are not; with Adwaita the icon is its
// symbolic shape drawn in the text colour instead (disabled buttons still grey it out).
QIcon ActionIcon(const QString &name, int fallback);

} // namespace vistrola
