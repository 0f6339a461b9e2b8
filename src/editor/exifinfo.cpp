#include "editor/exifinfo.h"
#include "model/appinfo.h"
#include "model/photoinfo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <libexif/exif-data.h>
#include <libexif/exif-loader.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

namespace vistrola {

namespace {

struct DataUnref {
    void operator()(ExifData *d) const { exif_data_unref(d); }
};
struct LoaderUnref {
    void operator()(ExifLoader *l) const { exif_loader_unref(l); }
};
using ExifPtr = std::unique_ptr<ExifData, DataUnref>;

// The EXIF data as stored: libexif's "fix" step (which fills in required tags) is off, so nothing missing
// is invented (it would add a date of today, for one).
ExifPtr loadExif(const QString &path)
{
    std::unique_ptr<ExifLoader, LoaderUnref> loader(exif_loader_new());
    if (!loader)
        return nullptr;
    exif_loader_write_file(loader.get(), QFile::encodeName(path).constData());
    const unsigned char *buf = nullptr;
    unsigned int size = 0;
    exif_loader_get_buf(loader.get(), &buf, &size);
    if (!buf || size == 0)
        return nullptr;
    ExifPtr data(exif_data_new());
    if (!data)
        return nullptr;
    exif_data_unset_option(data.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_load_data(data.get(), buf, size);
    return data;
}

ExifEntry *find(ExifData *data, ExifTag tag)
{
    for (int i = 0; i < EXIF_IFD_COUNT; ++i) {
        if (ExifEntry *e = exif_content_get_entry(data->ifd[i], tag))
            return e;
    }
    return nullptr;
}

QString text(ExifEntry *entry)
{
    if (!entry)
        return {};
    char buffer[1024];
    const char *t = exif_entry_get_value(entry, buffer, sizeof buffer);
    return t ? QString::fromUtf8(t).trimmed() : QString();
}

// The raw ASCII value (libexif's formatting of some strings adds words of its own).
QString ascii(ExifEntry *entry)
{
    if (!entry || !entry->data || entry->format != EXIF_FORMAT_ASCII)
        return text(entry);
    QByteArray raw(reinterpret_cast<const char *>(entry->data), int(entry->size));
    const int nul = raw.indexOf('\0');
    if (nul >= 0)
        raw.truncate(nul);
    return QString::fromUtf8(raw).trimmed();
}

// A number from a rational, short or long entry; nothing when absent or with a zero denominator.
std::optional<double> number(ExifData *data, ExifTag tag)
{
    ExifEntry *e = find(data, tag);
    if (!e || !e->data || e->components < 1)
        return std::nullopt;
    const ExifByteOrder order = exif_data_get_byte_order(data);
    switch (e->format) {
    case EXIF_FORMAT_RATIONAL: {
        if (e->size < 8)
            return std::nullopt;
        const ExifRational r = exif_get_rational(e->data, order);
        if (r.denominator == 0)
            return std::nullopt;
        return double(r.numerator) / double(r.denominator);
    }
    case EXIF_FORMAT_SRATIONAL: {
        if (e->size < 8)
            return std::nullopt;
        const ExifSRational r = exif_get_srational(e->data, order);
        if (r.denominator == 0)
            return std::nullopt;
        return double(r.numerator) / double(r.denominator);
    }
    case EXIF_FORMAT_SHORT:
        if (e->size < 2)
            return std::nullopt;
        return double(exif_get_short(e->data, order));
    case EXIF_FORMAT_LONG:
        if (e->size < 4)
            return std::nullopt;
        return double(exif_get_long(e->data, order));
    default: return std::nullopt;
    }
}

QString integerText(std::optional<double> v)
{
    return v ? QString::number(std::llround(*v)) : QString();
}

// The width of the sensor in millimetres from the focal-plane resolution.
std::optional<double> ccdWidth(ExifData *data)
{
    const auto width = number(data, EXIF_TAG_PIXEL_X_DIMENSION);
    const auto xres = number(data, EXIF_TAG_FOCAL_PLANE_X_RESOLUTION);
    if (!width || !xres || *xres <= 0)
        return std::nullopt;
    double unit = 25.4; // inches unless told otherwise
    if (const auto u = number(data, EXIF_TAG_FOCAL_PLANE_RESOLUTION_UNIT)) {
        switch (int(*u)) {
        case 3: unit = 10.0; break;   // centimetres
        case 4: unit = 1.0; break;    // millimetres
        case 5: unit = 0.001; break;  // micrometres
        default: break;
        }
    }
    return *width * unit / *xres;
}

struct ListingState {
    QStringList *lines;
    ExifIfd ifd;
};

void listEntry(ExifEntry *entry, void *user)
{
    auto *state = static_cast<ListingState *>(user);
    const char *name = exif_tag_get_name_in_ifd(entry->tag, state->ifd);
    const QString tagName = name ? QString::fromLatin1(name) : QStringLiteral("0x%1").arg(int(entry->tag), 4, 16, QLatin1Char('0'));
    state->lines->append(tagName + QStringLiteral(" = ") + text(entry));
}

void listContent(ExifContent *content, void *user)
{
    auto *lines = static_cast<QStringList *>(user);
    ListingState state{lines, exif_content_get_ifd(content)};
    exif_content_foreach_entry(content, listEntry, &state);
}

void setUnsigned(ExifEntry *e, ExifByteOrder order, std::uint32_t value)
{
    if (!e || !e->data || e->components < 1)
        return;
    if (e->format == EXIF_FORMAT_SHORT && e->size >= 2 && value <= 0xFFFF)
        exif_set_short(e->data, order, ExifShort(value));
    else if (e->format == EXIF_FORMAT_LONG && e->size >= 4)
        exif_set_long(e->data, order, ExifLong(value));
}

} // namespace

QStringList ExifRowLabels()
{
    return {QCoreApplication::translate("Editor", "文件名:"),   QCoreApplication::translate("Editor", "文件大小:"), QCoreApplication::translate("Editor", "文件日期:"),
            QCoreApplication::translate("Editor", "照片日期:"), QCoreApplication::translate("Editor", "照相机模式:"), QCoreApplication::translate("Editor", "尺寸:"),
            QCoreApplication::translate("Editor", "闪光:"),     QCoreApplication::translate("Editor", "焦距:"),     QCoreApplication::translate("Editor", "曝光:"),
            QCoreApplication::translate("Editor", "距离:"),     QCoreApplication::translate("Editor", "CCD 宽度:"),  QCoreApplication::translate("Editor", "注释:")};
}

QString FixedText(double value)
{
    return QString::number(value, 'f', 2);
}

QString FocalLengthText(double millimetres)
{
    // Four significant digits, shown with two decimals.
    double v = millimetres;
    if (v != 0 && std::isfinite(v)) {
        const int before = int(std::floor(std::log10(std::abs(v)))) + 1;
        const int decimals = std::clamp(4 - before, 0, 2);
        v = QString::number(v, 'f', decimals).toDouble();
    }
    return FixedText(v) + QStringLiteral(" mm");
}

QString ExposureText(double seconds)
{
    QString t = QCoreApplication::translate("Editor", "%1 秒").arg(FixedText(seconds));
    // The usual way of writing short exposures: 1/125 for 0.008 s.
    if (seconds > 0 && seconds <= 0.5)
        t += QStringLiteral(" (1/%1)").arg(std::llround(1.0 / seconds));
    return t;
}

QString CameraText(const QString &maker, const QString &model)
{
    const QString m = maker.trimmed(), n = model.trimmed();
    if (m.isEmpty())
        return n.left(73).trimmed();
    return ((m + QLatin1Char(' ')).left(33) + n).left(73).trimmed();
}

ExifReport ReadExifReport(const QString &path)
{
    ExifReport report;
    const QStringList labels = ExifRowLabels();
    for (qsizetype i = 0; i < labels.size(); ++i)
        report.values << QString();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return report;
    report.values[0] = info.fileName();
    report.values[1] = QCoreApplication::translate("Editor", "%1 字节").arg(info.size());
    // In the program's language, as the main window shows dates, not the system's.
    report.values[2] = InterfaceLocale().toString(info.lastModified().date(), QLocale::ShortFormat);
    report.details << QCoreApplication::translate("Editor", "========EXIF-数据=========");
    ExifPtr data = loadExif(path);
    if (!data)
        return report;
    ExifData *d = data.get();
    QString date = ascii(find(d, EXIF_TAG_DATE_TIME));
    if (date.isEmpty())
        date = ascii(find(d, EXIF_TAG_DATE_TIME_ORIGINAL));
    report.values[3] = date;
    report.values[4] = CameraText(ascii(find(d, EXIF_TAG_MAKE)), ascii(find(d, EXIF_TAG_MODEL)));
    const auto pw = number(d, EXIF_TAG_PIXEL_X_DIMENSION), ph = number(d, EXIF_TAG_PIXEL_Y_DIMENSION);
    if (pw && ph)
        report.values[5] = integerText(pw) + QStringLiteral(" X ") + integerText(ph);
    if (const auto flash = number(d, EXIF_TAG_FLASH))
        report.values[6] = (std::llround(*flash) & 1) ? QCoreApplication::translate("Editor", "是") : QCoreApplication::translate("Editor", "否");
    if (const auto focal = number(d, EXIF_TAG_FOCAL_LENGTH))
        report.values[7] = FocalLengthText(*focal);
    if (const auto exposure = number(d, EXIF_TAG_EXPOSURE_TIME))
        report.values[8] = ExposureText(*exposure);
    if (const auto distance = number(d, EXIF_TAG_SUBJECT_DISTANCE))
        report.values[9] = FixedText(*distance);
    if (const auto ccd = ccdWidth(d))
        report.values[10] = FixedText(*ccd);
    report.values[11] = ReadPhotoComments(path);

    exif_data_foreach_content(d, listContent, &report.details);
    if (ExifMnoteData *notes = exif_data_get_mnote_data(d)) {
        const unsigned int n = exif_mnote_data_count(notes);
        if (n > 0) {
            report.details << QCoreApplication::translate("Editor", "====作者特殊数据====");
            for (unsigned int i = 0; i < n; ++i) {
                const char *name = exif_mnote_data_get_name(notes, i);
                char value[1024] = {0};
                const char *v = exif_mnote_data_get_value(notes, i, value, sizeof value);
                report.details << (name ? QString::fromLatin1(name) : QString::number(i)) + QStringLiteral(" = ")
                                          + (v ? QString::fromUtf8(v).trimmed() : QString());
            }
        }
    }
    return report;
}

QByteArray ExifForEditedCopy(const QString &sourcePath, QSize newSize)
{
    ExifPtr data = loadExif(sourcePath);
    if (!data)
        return {};
    ExifData *d = data.get();
    const ExifByteOrder order = exif_data_get_byte_order(d);
    setUnsigned(find(d, EXIF_TAG_ORIENTATION), order, 1);
    if (newSize.isValid()) {
        setUnsigned(exif_content_get_entry(d->ifd[EXIF_IFD_EXIF], EXIF_TAG_PIXEL_X_DIMENSION), order, std::uint32_t(newSize.width()));
        setUnsigned(exif_content_get_entry(d->ifd[EXIF_IFD_EXIF], EXIF_TAG_PIXEL_Y_DIMENSION), order, std::uint32_t(newSize.height()));
    }
    // The thumbnail shows the picture before the edit: leave it and its directory out.
    if (d->data) {
        std::free(d->data);
        d->data = nullptr;
        d->size = 0;
    }
    ExifContent *ifd1 = d->ifd[EXIF_IFD_1];
    while (ifd1 && ifd1->count > 0)
        exif_content_remove_entry(ifd1, ifd1->entries[0]);
    unsigned char *bytes = nullptr;
    unsigned int size = 0;
    exif_data_save_data(d, &bytes, &size);
    if (!bytes)
        return {};
    QByteArray out(reinterpret_cast<const char *>(bytes), int(size));
    std::free(bytes);
    return out;
}

bool InsertExifIntoJpeg(QByteArray &jpeg, const QByteArray &exif)
{
    if (jpeg.size() < 4 || std::uint8_t(jpeg[0]) != 0xFF || std::uint8_t(jpeg[1]) != 0xD8)
        return false;
    if (exif.isEmpty())
        return true;
    // A segment's length counts its two length bytes and must fit in 16 bits.
    if (exif.size() + 2 > 0xFFFF)
        return false;
    qsizetype at = 2;
    if (jpeg.size() >= 6 && std::uint8_t(jpeg[2]) == 0xFF && std::uint8_t(jpeg[3]) == 0xE0) {
        const int length = (std::uint8_t(jpeg[4]) << 8) | std::uint8_t(jpeg[5]);
        if (4 + length <= jpeg.size())
            at = 4 + length;
    }
    QByteArray segment;
    segment.reserve(exif.size() + 4);
    const int length = int(exif.size()) + 2;
    segment.append(char(0xFF)).append(char(0xE1)).append(char(length >> 8)).append(char(length & 0xFF)).append(exif);
    jpeg.insert(at, segment);
    return true;
}

} // namespace vistrola
