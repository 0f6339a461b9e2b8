#pragma once
// The names the program goes by, each written only here.

#include "model/trtext.h"

#include <QLocale>
#include <QString>

namespace vistrola {

// The application title: window captions, message boxes, the production log's first line.
inline const TrText kAppTitle{"Vistrola", QT_TRANSLATE_NOOP("Vistrola", "Vistrola 专业版")};
// The desktop program's file name, which also names its desktop entry and icon.
inline const QString kProgramName = QStringLiteral("vistrola");
// Project files: their extension (without the dot) and the type name the desktop shows.
inline const QString kProjectSuffix = QStringLiteral("vsa");
inline const QString kProjectTypeName = QStringLiteral("Vistrola Project");
// The language of every text the program shows (dates and numbers too), whatever the desktop's.
inline QLocale InterfaceLocale()
{
    return QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
}

} // namespace vistrola
