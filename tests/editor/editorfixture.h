#pragma once
// Photo files for the editor's tests.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

namespace vistrola::test {

// A 40 x 30 JPEG with EXIF data: DateTime "2004:07:15 10:20:30", Make "Vistrola Camera Works",
// Model "VC-1", 640 x 480 pixel dimensions, Flash 1 (fired), FocalLength 58/10 mm, ExposureTime
// 1/125 s, SubjectDistance 3/2 m, FocalPlaneXResolution 1000/inch, Orientation 6, UserComment
// "Harbour", and a 4 x 3 thumbnail.
QByteArray exifPhoto();

// Writes a TIFF file of `pages` pages, page i filled with red, green or blue (i % 3).
bool writeMultiPageTiff(const QString &path, int pages, QSize size = QSize(8, 6));

// The TIFF compression tag of the first page of a TIFF file; -1 when it cannot be read.
int tiffCompression(const QString &path);

} // namespace vistrola::test
