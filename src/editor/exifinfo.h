#pragma once
// The photo editor's EXIF panel: the twelve summary rows of a photo file and the listing of every
// tag (and of the camera maker's own notes when libexif can read them).

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

namespace vistrola {

// "文件名:", "文件大小:", ... "注释:" in panel order.
QStringList ExifRowLabels();

struct ExifReport {
    QStringList values;  // one per label; empty where the file has no such data
    QStringList details; // "========EXIF-数据=========", "name = value" ..., maker notes
};

// Reads a photo file's EXIF data. A file without EXIF gives its name, size and date and empty
// camera rows; a missing file gives empty rows.
ExifReport ReadExifReport(const QString &path);

// The panel's number formats.
QString FocalLengthText(double millimetres);       // "35.00 mm"; 4 significant digits, 2 decimals
QString ExposureText(double seconds);              // "0.01 秒 (1/125)"; no fraction above 0.5 s or at 0
QString FixedText(double value);                   // "1.50"
// Maker + " " (cut to 33 characters) followed by the model, all cut to 73; blanks at the ends trimmed.
QString CameraText(const QString &maker, const QString &model);

// The EXIF block of a JPEG photo made ready for an edited copy of it: the orientation reset to
// normal, the pixel dimensions set to `newSize`, and the embedded thumbnail (which shows the old
// picture) left out. Empty when the file has no EXIF data. The result is an APP1 segment's body
// ("Exif\0\0" and the TIFF structure).
QByteArray ExifForEditedCopy(const QString &sourcePath, QSize newSize);

// Puts an APP1 EXIF segment with `exif` right after the SOI marker (and after a JFIF APP0
// segment, when there is one) of a JPEG held in memory; false when `jpeg` is not a JPEG or the
// block is too large for one segment.
bool InsertExifIntoJpeg(QByteArray &jpeg, const QByteArray &exif);

} // namespace vistrola
