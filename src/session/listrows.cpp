/*
 * Builds a music list row from a file on disk and joins a row's folder and name back into a path;
 * fromFile stores the folder with a trailing slash, and path() also copes with a folder without
 * one.
 */
#include "session/listrows.h"

#include "model/musiclength.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMimeDatabase>

namespace vistrola {

QString MusicRow::path() const
{
    // For example folder "/a/b" and "x.mp3" give "/a/b/x.mp3", as does folder "/a/b/".
    return folder.endsWith(QLatin1Char('/')) ? folder + fileName : folder + QLatin1Char('/') + fileName;
}

bool MusicRow::fromFile(const QString &path, MusicRow &row)
{
    const QFileInfo fi(path);
    if (!fi.isFile())
        return false;
    row.fileName = fi.fileName();
    row.folder = fi.absolutePath();
    if (!row.folder.endsWith(QLatin1Char('/')))
        row.folder += QLatin1Char('/');
    static const QMimeDatabase mimes;
    // Matching by extension only never reads the file's contents; an unknown extension gives the
    // default type, which is replaced by the upper-cased suffix below.
    const QMimeType type = mimes.mimeTypeForFile(fi, QMimeDatabase::MatchExtension);
    row.typeName = type.isValid() && !type.isDefault() ? type.comment() : QString();
    if (row.typeName.isEmpty())
        row.typeName = QCoreApplication::translate("MainWindow", "%1 文件").arg(fi.suffix().toUpper());
    row.lengthMs = MeasureLength(path);
    row.bytes = fi.size();
    return true;
}

} // namespace vistrola
