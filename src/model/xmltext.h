#pragma once
// What an XML 1.0 document can hold. The project file is XML, so every text that ends up in it
// (captions, names, EXIF texts, paths) must consist of characters XML allows: no control
// characters other than tab, line feed and carriage return, no U+FFFE/U+FFFF, no lone surrogates.

#include <QString>
#include <QStringList>

namespace vistrola {

// True when `code` is a character XML 1.0 allows.
bool IsXmlChar(char32_t code);

// `text` without the characters XML 1.0 cannot hold. Texts read from photo files and typed by the
// user go through this before they reach the model or the project file.
QString XmlCleanText(const QString &text);

// True when XML can hold every character of `text` (for paths, which cannot simply lose a
// character: the result would name another file).
bool IsXmlSafeText(const QString &text);

// Splits `paths` into those a project file can store (kept in `paths`) and those it cannot
// (returned, in order).
QStringList TakeXmlUnsafePaths(QStringList &paths);

// The messages for photo and music files whose names a project file cannot store.
QString UnsafePhotoPathsMessage(const QStringList &paths);
QString UnsafeMusicPathsMessage(const QStringList &paths);

// `text` with every character XML cannot hold shown as "\uXXXX", for messages naming such a text.
QString XmlVisibleText(const QString &text);

} // namespace vistrola
