/*
 * Resolves the installed data folder and the work folder, each from its environment variable when
 * set and from a default otherwise; both come back cleaned and ending with "/".
 */
#include "model/datapaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace vistrola {

static QString withSlash(QString path)
{
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

QString DataDir()
{
    const QString env = qEnvironmentVariable("VISTROLA_DATA_DIR");
    if (!env.isEmpty())
        return withSlash(QDir::cleanPath(env));
    // applicationDirPath needs a running QCoreApplication; without one the current folder is used.
    const QString appDir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                        : QDir::currentPath();
    return withSlash(QDir::cleanPath(appDir + QStringLiteral("/../share/vistrola")));
}

QString WorkDir()
{
    QString dir = qEnvironmentVariable("VISTROLA_WORK_DIR");
    if (dir.isEmpty()) {
        QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        if (cache.isEmpty())
            cache = QDir::tempPath();
        dir = cache + QStringLiteral("/vistrola/tmp");
    }
    // Made, with any missing parents, on every call.
    QDir().mkpath(dir);
    return withSlash(QDir::cleanPath(dir));
}

} // namespace vistrola
