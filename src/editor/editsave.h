#pragma once
// Writing the editor's picture to a file, in the format the file name's extension names.

#include "editor/editimage.h"
#include "imaging/imageio.h"
#include "model/result.h"

#include <QString>
#include <QStringList>

namespace vistrola {

// Extensions the editor writes: png, jpg, jpeg, jpe, bmp, dib, tif, tiff, gif.
QStringList EditorSaveExtensions();
// The save dialog's filter ("desc|patterns|..."), one entry per format written.
QString EditorSaveFilter();

// TIFF compression by image format: JPEG for true colour (LZW when the picture has transparency,
// which JPEG cannot hold), CCITT Group 4 for black and white, PackBits for the others.
TiffWriteOptions TiffOptionsFor(const EditImage &image);

// JPEG quality of saved photos.
constexpr int kEditorJpegQuality = 95;

// Writes `image` to `path` by its extension. The file is replaced only once the whole picture has
// been written (a temporary file beside it is renamed), so a failure leaves the old file as it was.
// A JPEG written over or beside a JPEG photo keeps that photo's EXIF data (`exifSource`, when
// given): its date, camera and comment, with the orientation reset and the new size.
OpResult SaveEditImage(const QString &path, const EditImage &image, const QString &exifSource = QString());

} // namespace vistrola
