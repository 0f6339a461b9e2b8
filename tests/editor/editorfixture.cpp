#include "editorfixture.h"

#include <QBuffer>
#include <QFile>

#include <libexif/exif-data.h>
#include <tiffio.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace vistrola::test {

namespace {

void add(ExifData *data, ExifIfd ifd, ExifTag tag, ExifFormat format, unsigned long components, const QByteArray &bytes)
{
    ExifEntry *e = exif_entry_new();
    exif_content_add_entry(data->ifd[ifd], e);
    e->tag = tag;
    e->format = format;
    e->components = components;
    e->size = unsigned(bytes.size());
    e->data = static_cast<unsigned char *>(std::malloc(std::size_t(bytes.size())));
    std::memcpy(e->data, bytes.constData(), std::size_t(bytes.size()));
    exif_entry_unref(e);
}

QByteArray le(std::uint32_t v, int bytes)
{
    QByteArray b;
    for (int i = 0; i < bytes; ++i)
        b.append(char((v >> (8 * i)) & 0xFF));
    return b;
}

QByteArray rational(std::uint32_t n, std::uint32_t d) { return le(n, 4) + le(d, 4); }

QByteArray ascii(const char *s) { return QByteArray(s) + '\0'; }

QByteArray jpeg(int w, int h, QColor colour)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPEG", 95);
    return bytes;
}

} // namespace

QByteArray exifPhoto()
{
    const QByteArray body = jpeg(40, 30, QColor(30, 120, 200));
    ExifData *data = exif_data_new();
    exif_data_unset_option(data, EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_set_byte_order(data, EXIF_BYTE_ORDER_INTEL);
    add(data, EXIF_IFD_0, EXIF_TAG_DATE_TIME, EXIF_FORMAT_ASCII, 20, ascii("2004:07:15 10:20:30"));
    add(data, EXIF_IFD_0, EXIF_TAG_MAKE, EXIF_FORMAT_ASCII, 22, ascii("Vistrola Camera Works"));
    add(data, EXIF_IFD_0, EXIF_TAG_MODEL, EXIF_FORMAT_ASCII, 5, ascii("VC-1"));
    add(data, EXIF_IFD_0, EXIF_TAG_ORIENTATION, EXIF_FORMAT_SHORT, 1, le(6, 2));
    add(data, EXIF_IFD_EXIF, EXIF_TAG_PIXEL_X_DIMENSION, EXIF_FORMAT_LONG, 1, le(640, 4));
    add(data, EXIF_IFD_EXIF, EXIF_TAG_PIXEL_Y_DIMENSION, EXIF_FORMAT_SHORT, 1, le(480, 2));
    add(data, EXIF_IFD_EXIF, EXIF_TAG_FLASH, EXIF_FORMAT_SHORT, 1, le(1, 2));
    add(data, EXIF_IFD_EXIF, EXIF_TAG_FOCAL_LENGTH, EXIF_FORMAT_RATIONAL, 1, rational(58, 10));
    add(data, EXIF_IFD_EXIF, EXIF_TAG_EXPOSURE_TIME, EXIF_FORMAT_RATIONAL, 1, rational(1, 125));
    add(data, EXIF_IFD_EXIF, EXIF_TAG_SUBJECT_DISTANCE, EXIF_FORMAT_RATIONAL, 1, rational(3, 2));
    add(data, EXIF_IFD_EXIF, EXIF_TAG_FOCAL_PLANE_X_RESOLUTION, EXIF_FORMAT_RATIONAL, 1, rational(1000, 1));
    add(data, EXIF_IFD_EXIF, EXIF_TAG_FOCAL_PLANE_RESOLUTION_UNIT, EXIF_FORMAT_SHORT, 1, le(2, 2));
    add(data, EXIF_IFD_EXIF, EXIF_TAG_USER_COMMENT, EXIF_FORMAT_UNDEFINED, 15, QByteArray("ASCII\0\0\0Harbour", 15));
    const QByteArray thumb = jpeg(4, 3, Qt::red);
    data->data = static_cast<unsigned char *>(std::malloc(std::size_t(thumb.size())));
    std::memcpy(data->data, thumb.constData(), std::size_t(thumb.size()));
    data->size = unsigned(thumb.size());

    unsigned char *raw = nullptr;
    unsigned int size = 0;
    exif_data_save_data(data, &raw, &size);
    exif_data_unref(data);
    QByteArray app1;
    const int len = int(size) + 2;
    app1.append(char(0xFF)).append(char(0xE1)).append(char(len >> 8)).append(char(len & 0xFF));
    app1.append(reinterpret_cast<const char *>(raw), int(size));
    std::free(raw);
    return body.left(2) + app1 + body.mid(2);
}

bool writeMultiPageTiff(const QString &path, int pages, QSize size)
{
    TIFF *tif = TIFFOpen(QFile::encodeName(path).constData(), "w");
    if (!tif)
        return false;
    const std::uint8_t colours[3][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    std::vector<std::uint8_t> row(std::size_t(size.width()) * 3);
    for (int p = 0; p < pages; ++p) {
        TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, std::uint32_t(size.width()));
        TIFFSetField(tif, TIFFTAG_IMAGELENGTH, std::uint32_t(size.height()));
        TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
        TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, std::uint32_t(size.height()));
        for (int x = 0; x < size.width(); ++x)
            std::memcpy(&row[std::size_t(x) * 3], colours[p % 3], 3);
        for (int y = 0; y < size.height(); ++y)
            TIFFWriteScanline(tif, row.data(), std::uint32_t(y), 0);
        TIFFWriteDirectory(tif);
    }
    TIFFClose(tif);
    return true;
}

int tiffCompression(const QString &path)
{
    TIFF *tif = TIFFOpen(QFile::encodeName(path).constData(), "r");
    if (!tif)
        return -1;
    std::uint16_t c = 0;
    const int r = TIFFGetField(tif, TIFFTAG_COMPRESSION, &c) ? int(c) : -1;
    TIFFClose(tif);
    return r;
}

} // namespace vistrola::test
