// BMP, ICO, CUR and PNM through Qt's image plugins.

#include "imaging/formats_p.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <mutex>

namespace vistrola::detail {

namespace {

// The context of this file's texts in the translation catalogues.
struct ImageIO {
    Q_DECLARE_TR_FUNCTIONS(ImageIO)
};

QString formatLabel(const char *qtFormat) { return QString::fromLatin1(qtFormat).toUpper(); }

} // namespace

bool QtSize(Bytes in, const char *qtFormat, QSize &size, QString &error)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(in.data), qsizetype(in.size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, qtFormat);
    size = reader.size();
    if (!size.isValid()) {
        // Not every plugin reads sizes from the header alone.
        QImage image;
        if (!reader.read(&image)) {
            error = DamagedMessage(formatLabel(qtFormat), reader.errorString());
            return false;
        }
        size = image.size();
    }
    return true;
}

bool DecodeWithQt(Bytes in, const char *qtFormat, const ImageReadOptions &options, ImageReadResult &result)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(in.data), qsizetype(in.size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, qtFormat);
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (size.isValid()) {
        result.error = CheckImageSize(size.width(), size.height(), options);
        if (!result.error.isEmpty())
            return false;
    }
    // Qt refuses pictures above its allocation limit (in MiB), a process-wide setting: ours is the
    // one that counts, so it is set for each read, under a lock.
    static std::mutex qtReaderLock;
    const std::lock_guard<std::mutex> lock(qtReaderLock);
    const std::int64_t limitMiB = std::min<std::int64_t>(options.maxPixels * 4 / (1024 * 1024) + 1, 1 << 20);
    QImageReader::setAllocationLimit(int(limitMiB));
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        result.error = DamagedMessage(formatLabel(qtFormat), reader.errorString());
        return false;
    }
    result.error = CheckImageSize(image.width(), image.height(), options);
    if (!result.error.isEmpty())
        return false;
    result.image = To32Bit(image);
    return true;
}

bool EncodeBmp(const QImage &image, QByteArray &out, QString &error)
{
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(image.hasAlphaChannel() ? image.convertToFormat(QImage::Format_ARGB32) : image.convertToFormat(QImage::Format_RGB32))) {
        error = ImageIO::tr("Cannot write the BMP file: %1").arg(writer.errorString());
        return false;
    }
    return true;
}

} // namespace vistrola::detail
