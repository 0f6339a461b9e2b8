#include "production/workfiles.h"

#include "model/datapaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>

namespace vistrola {

QString MovieVideoName(int n) { return QStringLiteral("vst_movie_%1.m1v").arg(n); }
QString MovieWavName(int n, int m) { return QStringLiteral("vst_movie_%1_%2.wav").arg(n).arg(m); }
QString MovieAudioName(int n) { return QStringLiteral("vst_movie_%1.mp2").arg(n); }
QString MovieStreamName(int n) { return QStringLiteral("vst_movie_%1.mpg").arg(n); }
QString MenuVideoName(int p) { return QStringLiteral("vst_menu_%1.m1v").arg(p); }
QString MenuStreamName(int p) { return QStringLiteral("vst_menu_%1.mpg").arg(p); }
QString ExportName(int n) { return QStringLiteral("album_%1.mpg").arg(n + 1); }

QString SilentAudioPath() { return DataDir() + QStringLiteral("silent.mp2"); }

int RemoveWorkFiles(const QString &workFolder)
{
    static const QRegularExpression names(
        QStringLiteral("^(vst_movie_\\d+(_\\d+)?\\.(m1v|wav|mp2|mpg)|vst_menu_\\d+\\.(m1v|mpg)|videocd\\.(bin|cue))(\\.part\\d*)?$"));
    QDir dir(workFolder);
    int removed = 0;
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (names.match(name).hasMatch() && dir.remove(name))
            ++removed;
    }
    return removed;
}

namespace {
const QString kStagingPrefix = QStringLiteral(".vistrola-image-");
} // namespace

QString ImageStagingTemplate(const QString &folder)
{
    return QDir(folder).filePath(kStagingPrefix + QString::number(QCoreApplication::applicationPid())
                                 + QStringLiteral("-XXXXXX"));
}

int RemoveStaleImageStaging(const QString &folder)
{
    static const QRegularExpression staged(QStringLiteral("^\\.vistrola-image-(\\d+)-[^/]+$"));
    QDir dir(folder);
    int removed = 0;
    for (const QString &name : dir.entryList({kStagingPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const auto m = staged.match(name);
        if (!m.hasMatch())
            continue;
        bool ok = false;
        const qint64 pid = m.captured(1).toLongLong(&ok);
        // Only a folder whose process is certainly gone; a live process (or one of another user,
        // which kill() may not probe) keeps its folder.
        if (!ok || pid <= 0 || pid == QCoreApplication::applicationPid() || ::kill(pid_t(pid), 0) == 0 || errno != ESRCH)
            continue;
        if (QDir(dir.filePath(name)).removeRecursively())
            ++removed;
    }
    return removed;
}

} // namespace vistrola
