/*
 * Reads each path in turn on the worker thread and appends the photo or music row it builds under
 * the mutex. The window's thread drains the ready rows with takeRows while reading goes on. The
 * mutex guards only the three output lists; the inputs are const once constructed.
 */
#include "session/rowreader.h"

#include "imaging/imageio.h"
#include "model/utilfuncs.h"

#include <QDir>
#include <QFileInfo>

namespace vistrola {

RowReader::RowReader(Kind kind, QStringList paths, bool newPhotos, std::vector<TPhoto> existing, PhotoDefaults defaults)
    : kind_(kind), paths_(std::move(paths)), newPhotos_(newPhotos), existing_(std::move(existing)), defaults_(std::move(defaults))
{
}

void RowReader::run(ProgressSink &progress)
{
    progress.begin(paths_.size());
    for (qsizetype i = 0; i < paths_.size(); ++i) {
        if (kind_ == Kind::Photos)
            readPhoto(i);
        else
            readMusic(i);
        progress.setPosition(i + 1);
        // Checked after each file, so a cancel takes effect once the current file is done, and
        // that file's row is kept.
        if (progress.isCancelled())
            break;
    }
}

void RowReader::readPhoto(qsizetype i)
{
    const QString &path = paths_[i];
    if (!QFileInfo(path).isFile())
        return;
    QSize size;
    QString why;
    // Only new photos are probed for a readable picture size; rows for existing photos are built
    // without reading the picture.
    if (newPhotos_ && !ReadImageSize(path, size, &why)) {
        std::lock_guard lock(mutex_);
        notPictures_ << QDir::toNativeSeparators(path) + QStringLiteral(": ") + why;
        return;
    }
    PhotoRow row;
    if (newPhotos_)
        row.photo = *NewPhoto(path, defaults_);
    else if (size_t(i) < existing_.size())
        row.photo = existing_[size_t(i)];
    else
        row.photo.FileName = path;
    row.fileSize = std::int64_t(PhotoFileSize(path));
    std::lock_guard lock(mutex_);
    readyPhotos_.push_back(std::move(row));
}

void RowReader::readMusic(qsizetype i)
{
    MusicRow row;
    if (!MusicRow::fromFile(paths_[i], row))
        return;
    std::lock_guard lock(mutex_);
    readyMusic_.push_back(std::move(row));
}

void RowReader::takeRows(std::vector<PhotoRow> &photos, std::vector<MusicRow> &music)
{
    std::lock_guard lock(mutex_);
    for (PhotoRow &row : readyPhotos_)
        photos.push_back(std::move(row));
    for (MusicRow &row : readyMusic_)
        music.push_back(std::move(row));
    readyPhotos_.clear();
    readyMusic_.clear();
}

QStringList RowReader::notPictures() const
{
    std::lock_guard lock(mutex_);
    return notPictures_;
}

} // namespace vistrola
