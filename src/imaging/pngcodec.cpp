// PNG through libpng's simplified interface: it validates the stream (CRCs, chunk order, zlib
// data), expands every colour type and bit depth to 8-bit BGRA and reports failures as text.

#include "imaging/colour_p.h"
#include "imaging/formats_p.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <png.h>
#include <zlib.h>

namespace vistrola::detail {

namespace {

// The context of this file's texts in the translation catalogues.
struct Png {
    Q_DECLARE_TR_FUNCTIONS(Png)
};

struct PngImage {
    png_image image;
    PngImage()
    {
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
    }
    ~PngImage() { png_image_free(&image); }
};

// The iCCP chunk's profile (a name, a zero byte, the method byte and zlib data), inflated to
// at most 16 MiB; empty when there is none or it is damaged. libpng's simplified reader ignores it.
QByteArray iccProfile(Bytes in)
{
    std::size_t at = 8;
    while (at + 12 <= in.size) {
        const std::uint8_t *p = in.data + at;
        const std::size_t length = (std::size_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
        if (length > in.size - at - 12)
            return {};
        if (std::memcmp(p + 4, "IDAT", 4) == 0)
            return {};
        if (std::memcmp(p + 4, "iCCP", 4) == 0) {
            const auto *data = p + 8;
            const auto *nul = static_cast<const std::uint8_t *>(std::memchr(data, 0, std::min<std::size_t>(length, 80)));
            if (!nul || std::size_t(nul - data) + 2 > length || nul[1] != 0)
                return {};
            const std::size_t offset = std::size_t(nul - data) + 2;
            z_stream z;
            std::memset(&z, 0, sizeof z);
            if (inflateInit(&z) != Z_OK)
                return {};
            QByteArray out;
            z.next_in = const_cast<Bytef *>(data + offset);
            z.avail_in = uInt(length - offset);
            int status = Z_OK;
            while (status == Z_OK && out.size() < (qsizetype(16) << 20)) {
                const qsizetype before = out.size();
                out.resize(before + 65536);
                z.next_out = reinterpret_cast<Bytef *>(out.data() + before);
                z.avail_out = 65536;
                status = inflate(&z, Z_NO_FLUSH);
                out.resize(before + (65536 - qsizetype(z.avail_out)));
            }
            inflateEnd(&z);
            return status == Z_STREAM_END ? out : QByteArray();
        }
        at += 12 + length;
    }
    return {};
}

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
    // 16-bit files without gAMA or sRGB chunks hold sRGB values like 8-bit ones (what cameras,
    // scanners and editors write); libpng would otherwise take them as linear and lighten them.
    p.image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    QImage image(int(p.image.width), int(p.image.height), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) {
        result.error = Png::tr("Not enough memory to open the picture.");
        return false;
    }
    if (!png_image_finish_read(&p.image, nullptr, image.bits(), png_int_32(image.bytesPerLine()), nullptr)) {
        result.error = DamagedMessage(QStringLiteral("PNG"), QString::fromLatin1(p.image.message));
        return false;
    }
    ConvertToSrgb(image, iccProfile(in));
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
        error = Png::tr("Cannot write the PNG file: %1").arg(QString::fromLatin1(p.image.message));
    return ok;
}

} // namespace vistrola::detail
