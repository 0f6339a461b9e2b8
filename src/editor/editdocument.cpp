#include "editor/editdocument.h"
#include "editor/editsave.h"
#include "imaging/imageio.h"
#include "imaging/multiimage.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vistrola {

OpResult EditDocument::load(const QString &path, bool allImages)
{
    const int count = CountImages(path);
    std::vector<QImage> frames;
    std::vector<int> delays;
    QImage first;
    if (allImages && count > 1) {
        ImageSequence seq = ReadAllImages(path);
        if (!seq.ok())
            return OpResult::failed(seq.error);
        first = seq.images.front();
        frames = std::move(seq.images);
        delays = std::move(seq.delaysMs);
    } else {
        ImageReadResult r = ReadImageFile(path);
        if (!r.ok())
            return OpResult::failed(r.error);
        first = std::move(r.image);
    }
    EditImage image = EditImage::fromPicture(first);
    if (image.isNull())
        return OpResult::failed(QCoreApplication::translate("EditOps", "Not enough memory to open the picture."));
    image_ = std::move(image);
    undoImage_ = {};
    frames_ = frames.size() > 1 ? std::move(frames) : std::vector<QImage>();
    delays_ = frames_.empty() ? std::vector<int>() : std::move(delays);
    fileName_ = path;
    exifSource_ = path;
    if (count > 1) {
        SaveFileName.clear();
        MultiImageFileName = path;
    } else {
        SaveFileName = path;
        MultiImageFileName.clear();
    }
    Modified = false;
    return OpResult::done();
}

void EditDocument::change(EditImage changed)
{
    undoImage_ = std::move(image_);
    image_ = std::move(changed);
    Modified = true;
}

void EditDocument::pasteAsNew(const QImage &picture)
{
    change(EditImage::fromPicture(picture));
    SaveFileName.clear();
    exifSource_.clear();
    // The pasted picture is one image: the file's other pictures are no longer shown or saved.
    frames_.clear();
    delays_.clear();
    MultiImageFileName.clear();
}

void EditDocument::undo()
{
    if (undoImage_.isNull())
        return;
    image_ = std::move(undoImage_);
    undoImage_ = {};
}

OpResult EditDocument::saveTo(const QString &path)
{
    // A JPEG photo's EXIF data go with it into the edited JPEG.
    const OpResult r = SaveEditImage(path, image_, QFileInfo(exifSource_).isFile() ? exifSource_ : QString());
    if (!r.ok())
        return r;
    fileName_ = path;
    Modified = false;
    return r;
}

} // namespace vistrola
