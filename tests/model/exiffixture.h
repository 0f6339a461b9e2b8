#pragma once
// Builds small JPEG files with EXIF data for the tests (libexif writes the EXIF block).

#include <QByteArray>
#include <QString>

namespace vistrola::test {

// A 16x16 JPEG; with a non-empty date/comment an APP1 EXIF block carrying DateTime (0x0132) and
// UserComment (0x9286, ASCII, or UNICODE when `unicodeComment`).
QByteArray jpegWithExif(const QString &dateTime, const QString &comment, bool unicodeComment = false);

} // namespace vistrola::test
