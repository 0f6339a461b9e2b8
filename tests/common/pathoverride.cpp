/*
 * While a `PathOverride` lives, PATH is its folder alone or that folder in front of the old PATH,
 * and the old value comes back on destruction. `addScript` puts owner-executable shell scripts
 * into the folder.
 */
#include "common/pathoverride.h"

#include "common/testutil.h"

#include <QFile>

namespace vistrola::test {

PathOverride::PathOverride(const QString &dir, bool keepOldPath) : dir_(dir), oldPath_(qgetenv("PATH"))
{
    qputenv("PATH", keepOldPath ? QFile::encodeName(dir) + ':' + oldPath_ : QFile::encodeName(dir));
}

PathOverride::~PathOverride()
{
    qputenv("PATH", oldPath_);
}

void PathOverride::addScript(const QString &name, const QByteArray &body) const
{
    const QString path = dir_ + QLatin1Char('/') + name;
    writeFile(path, "#!/bin/sh\n" + body + "\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace vistrola::test
