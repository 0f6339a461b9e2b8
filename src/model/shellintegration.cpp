#include "model/shellintegration.h"

#include "model/appinfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace vistrola {

namespace {

QString xmlEscaped(const QString &s)
{
    return s.toHtmlEscaped();
}

// Desktop entry values escape backslashes and control characters; Exec arguments are quoted.
QString desktopQuoted(const QString &path)
{
    QString q = path;
    q.replace(QLatin1String("\\"), QLatin1String("\\\\\\\\"));
    q.replace(QLatin1String("\""), QLatin1String("\\\\\""));
    q.replace(QLatin1String("`"), QLatin1String("\\\\`"));
    q.replace(QLatin1String("$"), QLatin1String("\\\\$"));
    q.replace(QLatin1String("%"), QLatin1String("%%"));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// Writes `content` to `path` unless the file already holds exactly that. Returns
// 1 when written, 0 when unchanged, -1 on failure.
int writeIfChanged(const QString &path, const QByteArray &content)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content)
        return 0;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return -1;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size() || !out.commit())
        return -1;
    return 1;
}

void runQuietly(const QString &program, const QStringList &args)
{
    if (!QStandardPaths::findExecutable(program).isEmpty())
        QProcess::startDetached(program, args);
}

} // namespace

bool RegisterFileType(const QString &extension, const QString &typeName, const QString &programPath)
{
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataHome.isEmpty())
        return false;
    QString pattern = extension;
    if (pattern.startsWith(QLatin1Char('.')))
        pattern.remove(0, 1);

    const QString mimeXml =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                       "  <mime-type type=\"%1\">\n"
                       "    <comment>%2</comment>\n"
                       "    <sub-class-of type=\"application/xml\"/>\n"
                       "    <generic-icon name=\"x-office-document\"/>\n"
                       "    <glob pattern=\"*.%3\"/>\n"
                       "  </mime-type>\n"
                       "</mime-info>\n")
            .arg(kProjectMimeType, xmlEscaped(typeName), xmlEscaped(pattern));
    const QString desktop = QStringLiteral("[Desktop Entry]\n"
                                           "Type=Application\n"
                                           "Name=Vistrola\n"
                                           "Name[zh_CN]=%4\n"
                                           "Comment=%1\n"
                                           "Exec=%2 %f\n"
                                           "Icon=%5\n"
                                           "MimeType=%3;\n"
                                           "Categories=AudioVideo;Video;DiscBurning;\n"
                                           "Terminal=false\n")
                                .arg(typeName, desktopQuoted(programPath), kProjectMimeType, kAppTitle.text(), kProgramName);

    const QString mimeDir = dataHome + QStringLiteral("/mime");
    const QString appsDir = dataHome + QStringLiteral("/applications");
    const int mime = writeIfChanged(mimeDir + QStringLiteral("/packages/vistrola-project.xml"), mimeXml.toUtf8());
    const int entry = writeIfChanged(appsDir + QLatin1Char('/') + kProgramName + QStringLiteral(".desktop"), desktop.toUtf8());
    if (mime == 1)
        runQuietly(QStringLiteral("update-mime-database"), {mimeDir});
    if (entry == 1)
        runQuietly(QStringLiteral("update-desktop-database"), {appsDir});
    return mime >= 0 && entry >= 0;
}

bool FileTypeInstalledWith(const QString &programPath)
{
    const QString share = QFileInfo(QFileInfo(programPath).absolutePath() + QStringLiteral("/../share")).canonicalFilePath();
    if (share.isEmpty()
        || !QFileInfo::exists(share + QStringLiteral("/applications/") + kProgramName + QStringLiteral(".desktop"))
        || !QFileInfo::exists(share + QStringLiteral("/mime/packages/vistrola-project.xml")))
        return false;
    const QStringList read = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    return std::any_of(read.begin(), read.end(),
                       [&](const QString &dir) { return QFileInfo(dir).canonicalFilePath() == share; });
}

} // namespace vistrola
