#pragma once
// The photo editor's state without its window: the picture, the single undo copy, the file Save
// writes to, the modified flag and, for files of several pictures, all of them for playing.

#include "editor/editimage.h"
#include "model/result.h"

#include <QImage>
#include <QString>

#include <vector>

namespace vistrola {

class EditDocument {
public:
    // Reads the file: every picture when `allImages`, else the first. One picture: Save writes back
    // to the file. Several: Save asks for a name (`SaveFileName` empty, `MultiImageFileName` set).
    // The modified flag and the undo copy are cleared. On failure nothing changes.
    OpResult load(const QString &path, bool allImages);

    const EditImage &image() const { return image_; }
    bool hasImage() const { return !image_.isNull(); }

    // The picture after a command: the one before becomes the undo copy; modified.
    void change(EditImage changed);
    // A picture from the clipboard replacing the whole one: as change(), and Save then asks for a
    // name.
    void pasteAsNew(const QImage &picture);

    bool canUndo() const { return !undoImage_.isNull(); }
    const EditImage &undoImage() const { return undoImage_; }
    // The undo copy comes back and is emptied; the modified flag stays as it is.
    void undo();

    // Writes the picture to `path` (by its extension). On success the document's file becomes
    // `path` and the modified flag is cleared; on failure nothing changes.
    OpResult saveTo(const QString &path);

    bool Modified = false;
    QString SaveFileName;
    QString MultiImageFileName;
    // The file shown (for the EXIF panel): the one loaded, then the last one saved.
    QString fileName() const { return fileName_; }

    // The pictures of a multi-picture file loaded whole, for playing (empty otherwise).
    const std::vector<QImage> &frames() const { return frames_; }
    const std::vector<int> &frameDelaysMs() const { return delays_; }

private:
    EditImage image_;
    EditImage undoImage_;
    QString fileName_;
    QString exifSource_; // the photo whose EXIF data a saved JPEG keeps; none after a paste
    std::vector<QImage> frames_;
    std::vector<int> delays_;
};

} // namespace vistrola
