#include "production/tools/asidefile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vistrola {

QString PartPath(const QString &path)
{
    return path + QStringLiteral(".part");
}

bool RenameOver(const QString &from, const QString &to, QString *error)
{
    // QFile::rename refuses to replace a file and may fall back to copying; rename(2) replaces
    // the target in one step or fails without a trace.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    *error = QCoreApplication::translate("Tools", "cannot rename %1: %2").arg(from, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

AsideFile::AsideFile(const QString &target) : AsideFile(target, PartPath(target)) {}

AsideFile::AsideFile(const QString &target, const QString &aside) : target_(target), aside_(aside)
{
    QFile::remove(aside_);
}

AsideFile::~AsideFile()
{
    discard();
}

bool AsideFile::commit(QString *error)
{
    if (committed_)
        return true;
    if (!RenameOver(aside_, target_, error)) {
        discard();
        return false;
    }
    committed_ = true;
    return true;
}

void AsideFile::discard()
{
    if (!committed_)
        QFile::remove(aside_);
}

} // namespace vistrola
