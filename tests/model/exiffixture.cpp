#include "exiffixture.h"

#include <QBuffer>
#include <QImage>

#include <libexif/exif-data.h>

#include <cstdlib>
#include <cstring>

namespace vistrola::test {

namespace {

ExifEntry *newEntry(ExifData *data, ExifIfd ifd, ExifTag tag, ExifFormat format, const QByteArray &bytes)
{
    ExifEntry *e = exif_entry_new();
    exif_content_add_entry(data->ifd[ifd], e);
    e->tag = tag;
    e->format = format;
    e->components = format == EXIF_FORMAT_UNDEFINED ? bytes.size() : bytes.size();
    e->size = bytes.size();
    e->data = static_cast<unsigned char *>(malloc(size_t(bytes.size())));
    std::memcpy(e->data, bytes.constData(), size_t(bytes.size()));
    exif_entry_unref(e);
    return e;
}

} // namespace

QByteArray jpegWithExif(const QString &dateTime, const QString &comment, bool unicodeComment)
{
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    QByteArray jpeg;
    QBuffer buf(&jpeg);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPEG");
    if (dateTime.isEmpty() && comment.isEmpty())
        return jpeg;

    ExifData *data = exif_data_new();
    exif_data_set_byte_order(data, EXIF_BYTE_ORDER_INTEL);
    if (!dateTime.isEmpty()) {
        QByteArray d = dateTime.toLatin1();
        d.append('\0');
        newEntry(data, EXIF_IFD_0, EXIF_TAG_DATE_TIME, EXIF_FORMAT_ASCII, d);
    }
    if (!comment.isEmpty()) {
        QByteArray c;
        if (unicodeComment) {
            c = QByteArray("UNICODE\0", 8);
            for (QChar ch : comment) {
                c.append(char(ch.unicode() & 0xFF));
                c.append(char(ch.unicode() >> 8));
            }
        } else {
            c = QByteArray("ASCII\0\0\0", 8) + comment.toLatin1();
        }
        newEntry(data, EXIF_IFD_EXIF, EXIF_TAG_USER_COMMENT, EXIF_FORMAT_UNDEFINED, c);
    }
    unsigned char *raw = nullptr;
    unsigned int size = 0;
    exif_data_save_data(data, &raw, &size);
    exif_data_unref(data);

    // APP1 right after SOI; exif_data_save_data already starts with "Exif\0\0".
    QByteArray app1;
    app1.append(char(0xFF)).append(char(0xE1));
    const int len = int(size) + 2;
    app1.append(char(len >> 8)).append(char(len & 0xFF));
    app1.append(reinterpret_cast<const char *>(raw), int(size));
    free(raw);
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

} // namespace vistrola::test
