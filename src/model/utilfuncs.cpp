#include "model/utilfuncs.h"

#include "version.h"

#include <QFileInfo>

namespace vistrola {

QString VersionText()
{
    return QStringLiteral(VISTROLA_VERSION_STRING);
}

QString TimeText(std::int64_t seconds)
{
    if (seconds < 0)
        seconds = 0;
    const std::int64_t h = seconds / 3600;
    const std::int64_t m = (seconds % 3600) / 60;
    const std::int64_t s = seconds % 60;
    return QStringLiteral("%1:%2:%3")
        .arg(h, 2, 10, QLatin1Char('0'))
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(s, 2, 10, QLatin1Char('0'));
}

std::uint64_t PhotoFileSize(const QString &path)
{
    const QFileInfo fi(path);
    if (!fi.exists() || fi.isDir())
        return ~std::uint64_t(0);
    return static_cast<std::uint64_t>(fi.size());
}

QString UnquotedFileName(const QString &text)
{
    const QString t = text.trimmed();
    if (!t.contains(QLatin1Char('"')))
        return t;
    if (!t.startsWith(QLatin1Char('"')))
        return {};
    const qsizetype end = t.indexOf(QLatin1Char('"'), 1);
    return end < 0 ? QString() : t.mid(1, end - 1);
}

QString FolderOf(const QString &file)
{
    QString dir = QFileInfo(file).absolutePath();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

} // namespace vistrola
