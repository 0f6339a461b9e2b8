#include "model/photoinfo.h"

#include "model/appinfo.h"
#include "model/xmltext.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <libexif/exif-data.h>

#include <memory>

namespace vistrola {

namespace {

struct ExifDataDeleter {
    void operator()(ExifData *d) const { exif_data_unref(d); }
};

QString entryText(ExifEntry *entry)
{
    if (!entry)
        return {};
    char buffer[1024];
    const char *text = exif_entry_get_value(entry, buffer, sizeof buffer);
    return text ? QString::fromUtf8(text) : QString();
}

// UserComment starts with an 8-byte character-code prefix; decode the common ones ourselves so a
// Unicode comment comes out right whatever libexif's own formatting does with it.
QString userComment(ExifEntry *entry)
{
    if (!entry || !entry->data || entry->size < 8)
        return entryText(entry);
    const QByteArray raw(reinterpret_cast<const char *>(entry->data), int(entry->size));
    const QByteArray code = raw.left(8);
    QByteArray body = raw.mid(8);
    if (code.startsWith("ASCII") || code == QByteArray(8, '\0')) {
        const int nul = body.indexOf('\0');
        if (nul >= 0)
            body.truncate(nul);
        return QString::fromLatin1(body);
    }
    if (code.startsWith("UNICODE")) {
        // Byte order follows the file's; libexif gives it through the data's byte order.
        const ExifByteOrder order = exif_data_get_byte_order(entry->parent && entry->parent->parent
                                                                 ? entry->parent->parent
                                                                 : nullptr);
        QString s;
        for (int i = 0; i + 1 < body.size(); i += 2) {
            const auto b0 = static_cast<unsigned char>(body[i]);
            const auto b1 = static_cast<unsigned char>(body[i + 1]);
            const char16_t ch = order == EXIF_BYTE_ORDER_INTEL ? char16_t(b0 | (b1 << 8)) : char16_t((b0 << 8) | b1);
            if (ch == 0)
                break;
            s.append(QChar(ch));
        }
        return s;
    }
    return entryText(entry);
}

QString fileDate(const QString &path)
{
    const QFileInfo fi(path);
    if (!fi.exists())
        return {};
    // The date is shown to the user and may become a caption: in the program's language, not
    // the system's.
    return InterfaceLocale().toString(fi.lastModified().date(), QLocale::ShortFormat);
}

} // namespace

PhotoMetadata ReadPhotoMetadata(const QString &path)
{
    PhotoMetadata meta;
    const QByteArray local = QFile::encodeName(path);
    std::unique_ptr<ExifData, ExifDataDeleter> data(exif_data_new_from_file(local.constData()));
    if (data) {
        ExifEntry *date = exif_content_get_entry(data->ifd[EXIF_IFD_0], EXIF_TAG_DATE_TIME);
        // Trimmed again after the cut, so the date never ends in a blank.
        meta.date = XmlCleanText(entryText(date)).trimmed().left(20).trimmed();
        ExifEntry *comment = exif_content_get_entry(data->ifd[EXIF_IFD_EXIF], EXIF_TAG_USER_COMMENT);
        // The texts end up in the project file, which cannot hold control characters.
        meta.comments = XmlCleanText(userComment(comment)).trimmed();
    }
    if (meta.date.isEmpty())
        meta.date = fileDate(path);
    return meta;
}

QString ReadPhotoDate(const QString &path)
{
    return ReadPhotoMetadata(path).date;
}

QString ReadPhotoComments(const QString &path)
{
    return ReadPhotoMetadata(path).comments;
}

} // namespace vistrola
