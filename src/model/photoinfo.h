#pragma once
// Photo date and comment, read from the EXIF data of a photo file.

#include <QString>

namespace vistrola {

struct PhotoMetadata {
    QString date;     // EXIF DateTime (0x0132), trimmed, at most 20 characters; else the file date
    QString comments; // EXIF UserComment (0x9286), trimmed; empty when absent
    // Both hold only characters XML can store (see model/xmltext.h).
};

// Runs the EXIF reader once and gives both values.
PhotoMetadata ReadPhotoMetadata(const QString &path);
QString ReadPhotoDate(const QString &path);
QString ReadPhotoComments(const QString &path);

} // namespace vistrola
