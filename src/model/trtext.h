#pragma once
// A constant text of the program: its source text and its context in the translation
// catalogues, translated whenever it is read. Constants are made before main() installs the
// catalogues, so they keep the source and give the user's language when they are shown.
// Define with QT_TRANSLATE_NOOP so lupdate finds the text:
//   inline const TrText kDoneText{"Vistrola", QT_TRANSLATE_NOOP("Vistrola", "已完成")};

#include <QCoreApplication>
#include <QString>

namespace vistrola {

struct TrText {
    const char *context;
    const char *source;

    QString text() const { return QCoreApplication::translate(context, source); }
    operator QString() const { return text(); }
};

inline QString operator+(const TrText &a, const QString &b) { return a.text() + b; }
inline QString operator+(const QString &a, const TrText &b) { return a + b.text(); }
inline bool operator==(const QString &a, const TrText &b) { return a == b.text(); }

} // namespace vistrola
