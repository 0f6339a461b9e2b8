#include "production/workfolderclaim.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QLockFile>

namespace vistrola {

namespace {
QString withSlash(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

QAtomicInt g_privateCount;
} // namespace

WorkFolderClaim::WorkFolderClaim(const QString &base)
{
    const QString folder = withSlash(base);
    if (!QDir().mkpath(folder))
        return;
    lock_ = std::make_unique<QLockFile>(folder + QStringLiteral(".production.lock"));
    // Only a lock of a process that is gone counts as stale, however long a run takes.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) {
        folder_ = folder;
        return;
    }
    lock_.reset();
    const QString own = folder + QStringLiteral("run-%1-%2/")
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(g_privateCount.fetchAndAddRelaxed(1) + 1);
    QDir(own).removeRecursively(); // left by an earlier process with the same id
    if (QDir().mkpath(own)) {
        folder_ = own;
        private_ = true;
    }
}

WorkFolderClaim::~WorkFolderClaim()
{
    if (private_)
        QDir(folder_).removeRecursively();
}

} // namespace vistrola
