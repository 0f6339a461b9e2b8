#include "model/xmltext.h"

#include <QCoreApplication>

namespace vistrola {

namespace {

// Calls `each(code, length)` for every code point of `text`; a lone surrogate comes out as its
// own code unit, which IsXmlChar refuses.
template <typename Fn>
void forEachCodePoint(const QString &text, Fn &&each)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            each(QChar::surrogateToUcs4(c, text.at(i + 1)), qsizetype(2), i);
            i += 2;
        } else {
            each(char32_t(c.unicode()), qsizetype(1), i);
            ++i;
        }
    }
}

} // namespace

bool IsXmlChar(char32_t code)
{
    if (code < 0x20)
        return code == 0x9 || code == 0xA || code == 0xD;
    if (code <= 0xD7FF)
        return true;
    if (code >= 0xE000 && code <= 0xFFFD)
        return true;
    return code >= 0x10000 && code <= 0x10FFFF;
}

bool IsXmlSafeText(const QString &text)
{
    bool safe = true;
    forEachCodePoint(text, [&safe](char32_t code, qsizetype, qsizetype) {
        if (!IsXmlChar(code))
            safe = false;
    });
    return safe;
}

QString XmlCleanText(const QString &text)
{
    if (IsXmlSafeText(text))
        return text;
    QString clean;
    clean.reserve(text.size());
    forEachCodePoint(text, [&](char32_t code, qsizetype length, qsizetype at) {
        if (IsXmlChar(code))
            clean.append(text.constData() + at, length);
    });
    return clean;
}

QString XmlVisibleText(const QString &text)
{
    QString shown;
    forEachCodePoint(text, [&](char32_t code, qsizetype length, qsizetype at) {
        if (IsXmlChar(code))
            shown.append(text.constData() + at, length);
        else
            shown += QStringLiteral("\\u") + QString::number(uint(code), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    });
    return shown;
}

QStringList TakeXmlUnsafePaths(QStringList &paths)
{
    QStringList unsafe;
    for (qsizetype i = 0; i < paths.size();) {
        if (IsXmlSafeText(paths[i])) {
            ++i;
        } else {
            unsafe << paths.takeAt(i);
        }
    }
    return unsafe;
}

namespace {

QString listedPaths(QString text, const QStringList &paths)
{
    for (const QString &path : paths)
        text += QLatin1Char('\n') + XmlVisibleText(path);
    return text;
}

} // namespace

QString UnsafePhotoPathsMessage(const QStringList &paths)
{
    return listedPaths(QCoreApplication::translate("Vistrola", "下列照片的文件名含有方案文件无法保存的字符，没有添加到相册："), paths);
}

QString UnsafeMusicPathsMessage(const QStringList &paths)
{
    return listedPaths(QCoreApplication::translate("Vistrola", "下列音乐的文件名含有方案文件无法保存的字符，没有添加到相册："), paths);
}

} // namespace vistrola
