#pragma once
// Small builders the main window and its pages share, so that like controls look and behave
// alike on every page: every control gets its object name (its member name) here, which tests
// and style sheets look it up by.

#include "model/font.h"

#include <QString>
#include <QStringList>

class QLabel;
class QSpinBox;
class QToolButton;
class QWidget;

namespace vistrola {

template <class W>
W *named(W *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// A spin edit 1..n; with `buttonsOnly` its value changes only through its arrows (and the arrow
// keys), never by typing.
QSpinBox *spinEdit(QWidget *parent, const char *name, int lo, int hi, int value, bool buttonsOnly);

// A flat tool button with an icon and its text beside it (the command bars of the list pages).
QToolButton *pageButton(QWidget *parent, const char *name, const QString &text, const QString &icon, int fallback);

// A flat up or down arrow that moves the selected rows of a list.
QToolButton *arrowButton(QWidget *parent, const char *name, const QString &hint, bool up);

// The bar at the top of the transition and options pages.
QLabel *pageHeader(QWidget *parent, const QString &text);

// The six caption positions, in the order of their numbers.
QStringList captionPositions();

// White while the control takes input, the window's colour while it does not.
void setInputBackground(QWidget *w, bool white);

// Draws a caption sample in `font` and its colour, on white, or on grey when the colour is too
// light to read on white.
void showFontSample(QLabel *sample, const TFont &font);

} // namespace vistrola
