// EXIF reading around libexif: the photo date and comment, the editor's EXIF panel with the maker
// notes, the EXIF block made for an edited copy (and put into a JPEG), and the orientation tag of
// a TIFF structure. libexif reads files, so each input is written to a file first.

#include "editor/exifinfo.h"
#include "imaging/formats_p.h"
#include "model/photoinfo.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace vistrola;
    static QTemporaryDir dir;
    static const QString path = dir.isValid() ? dir.filePath(QStringLiteral("photo.jpg")) : QString();
    if (path.isEmpty())
        std::abort();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            std::abort();
    }
    const PhotoMetadata meta = ReadPhotoMetadata(path);
    if (meta.date.size() > 20)
        __builtin_trap();
    const ExifReport report = ReadExifReport(path);
    if (report.values.size() != ExifRowLabels().size())
        __builtin_trap();
    const QByteArray block = ExifForEditedCopy(path, QSize(640, 480));
    QByteArray jpeg("\xFF\xD8\xFF\xD9", 4);
    if (InsertExifIntoJpeg(jpeg, block) && jpeg.size() != 4 + (block.isEmpty() ? 0 : block.size() + 4))
        __builtin_trap();
    QByteArray copy = bytes;
    (void)InsertExifIntoJpeg(copy, QByteArray("Exif\0\0", 6));
    const int o = detail::TiffStructureOrientation({data, size});
    if (o < 1 || o > 8)
        __builtin_trap();
    return 0;
}
