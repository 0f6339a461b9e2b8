#pragma once
// Files that hold several pictures: the frames of an animated GIF, the pages of a TIFF file, the
// sizes of an icon. Other formats hold one picture.

#include "imaging/imageio.h"

#include <QImage>
#include <QString>

#include <vector>

namespace vistrola {

// How many pictures the file holds; 0 when it cannot be read or is not a picture.
int CountImages(const QString &path);
// The same for a file's bytes held in memory; `fileName` only serves to recognise Targa files.
int CountImagesInData(const QByteArray &data, const QString &fileName = QString());

struct ImageSequence {
    std::vector<QImage> images; // 32-bit, as ReadImageFile gives them; GIF frames composed in turn
    std::vector<int> delaysMs;  // how long each is shown when played (100 ms when the file says nothing)
    QString error;              // empty on success

    bool ok() const { return error.isEmpty() && !images.empty(); }
};

// Every picture of the file, in file order. A picture that cannot be decoded ends the sequence
// there (the error is set only when not even the first one could be read).
ImageSequence ReadAllImages(const QString &path, const ImageReadOptions &options = {});
ImageSequence ReadAllImagesFromData(const QByteArray &data, const QString &fileName = QString(),
                                    const ImageReadOptions &options = {});

} // namespace vistrola
