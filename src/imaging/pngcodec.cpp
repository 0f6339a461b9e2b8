// PNG through libpng's simplified interface: it validates the stream (CRCs, chunk order, zlib
// data), expands every colour type and bit depth to 8-bit BGRA and reports failures as text.

#include "imaging/formats_p.h"

#include <QCoreApplication>

#include <cstring>
#include <png.h>

namespace vistrola::detail {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("Png", text); }

struct PngImage {
    png_image image;
    PngImage()
    {
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
    }
    ~PngImage() { png_image_free(&image); }
};

} // namespace

bool PngSize(Bytes in, QSize &size, QString &error)
{
    PngImage p;
    if (!png_image_begin_read_from_memory(&p.image, in.data, in.size)) {
        error = DamagedMessage(QStringLiteral("PNG"), QString::fromLatin1(p.image.message));
        return false;
    }
    size = QSize(int(p.image.width), int(p.image.height));
    return true;
}

bool DecodePng(Bytes in, const ImageReadOptions &options, ImageReadResult &result)
{
    PngImage p;
    if (!png_image_begin_read_from_memory(&p.image, in.data, in.size)) {
        result.error = DamagedMessage(QStringLiteral("PNG"), QString::fromLatin1(p.image.message));
        return false;
    }
    result.error = CheckImageSize(p.image.width, p.image.height, options);
    if (!result.error.isEmpty())
        return false;
    const bool alpha = (p.image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    p.image.format = PNG_FORMAT_BGRA;
    QImage image(int(p.image.width), int(p.image.height), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) {
        result.error = tr("Not enough memory to open the picture.");
        return false;
    }
    if (!png_image_finish_read(&p.image, nullptr, image.bits(), png_int_32(image.bytesPerLine()), nullptr)) {
        result.error = DamagedMessage(QStringLiteral("PNG"), QString::fromLatin1(p.image.message));
        return false;
    }
    result.image = std::move(image);
    return true;
}

bool EncodePng(const QImage &image, QByteArray &out, QString &error)
{
    const bool alpha = image.hasAlphaChannel();
    // Without transparency the filler byte is dropped: PNG_FORMAT_BGR reads bytes B, G, R, which
    // is Format_BGR888's order.
    const QImage src = alpha ? image.convertToFormat(QImage::Format_ARGB32) : image.convertToFormat(QImage::Format_BGR888);
    PngImage p;
    p.image.width = png_uint_32(src.width());
    p.image.height = png_uint_32(src.height());
    p.image.format = alpha ? PNG_FORMAT_BGRA : PNG_FORMAT_BGR;
    png_alloc_size_t size = 0;
    const auto stride = png_int_32(src.bytesPerLine());
    bool ok = png_image_write_to_memory(&p.image, nullptr, &size, 0, src.constBits(), stride, nullptr);
    if (ok) {
        out.resize(qsizetype(size));
        ok = png_image_write_to_memory(&p.image, out.data(), &size, 0, src.constBits(), stride, nullptr);
        out.resize(qsizetype(size));
    }
    if (!ok)
        error = tr("Cannot write the PNG file: %1").arg(QString::fromLatin1(p.image.message));
    return ok;
}

} // namespace vistrola::detail
