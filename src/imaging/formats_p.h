#pragma once
// The individual format readers and writers behind imageio.h. Each reader takes the whole file in
// memory and never looks outside it.

#include "imaging/imageio.h"

#include <cstddef>
#include <cstdint>

namespace vistrola::detail {

struct Bytes {
    const std::uint8_t *data = nullptr;
    std::size_t size = 0;
};

// Empty when a picture of that size may be allocated, else the message refusing it.
QString CheckImageSize(std::int64_t width, std::int64_t height, const ImageReadOptions &options);
QString DamagedMessage(const QString &formatName, const QString &detail = QString());

bool DecodeJpeg(Bytes in, const ImageReadOptions &options, ImageReadResult &result);
bool JpegSize(Bytes in, QSize &size, QString &error);
bool EncodeJpeg(const QImage &image, int quality, QByteArray &out, QString &error);

bool DecodePng(Bytes in, const ImageReadOptions &options, ImageReadResult &result);
bool PngSize(Bytes in, QSize &size, QString &error);
bool EncodePng(const QImage &image, QByteArray &out, QString &error);

bool DecodeTiff(Bytes in, const ImageReadOptions &options, ImageReadResult &result);
bool TiffSize(Bytes in, QSize &size, QString &error);
// The pages (directories) of a TIFF file, and one page's picture (page 0 is the first).
int TiffPageCount(Bytes in);
bool DecodeTiffPage(Bytes in, int page, const ImageReadOptions &options, ImageReadResult &result);
bool EncodeTiff(const QImage &image, QByteArray &out, QString &error);
bool EncodeTiffWith(const QImage &image, const TiffWriteOptions &options, QByteArray &out, QString &error);

bool DecodeGifImage(Bytes in, const ImageReadOptions &options, ImageReadResult &result);
bool GifImageSize(Bytes in, QSize &size, QString &error);
bool EncodeGifImage(const QImage &image, QByteArray &out, QString &error);

bool DecodePcx(Bytes in, const ImageReadOptions &options, ImageReadResult &result);
bool PcxSize(Bytes in, QSize &size, QString &error);

bool DecodeTga(Bytes in, const ImageReadOptions &options, ImageReadResult &result);
bool TgaSize(Bytes in, QSize &size, QString &error);

// HEIF (HEIC) and AVIF through libheif; `format` names the file in messages.
bool DecodeHeif(Bytes in, ImageFormat format, const ImageReadOptions &options, ImageReadResult &result);
bool HeifSize(Bytes in, ImageFormat format, QSize &size, QString &error);

bool DecodeWebp(Bytes in, const ImageReadOptions &options, ImageReadResult &result);
bool WebpSize(Bytes in, QSize &size, QString &error);

// BMP, ICO, CUR and PNM through Qt's image plugins.
bool DecodeWithQt(Bytes in, const char *qtFormat, const ImageReadOptions &options, ImageReadResult &result);
bool QtSize(Bytes in, const char *qtFormat, QSize &size, QString &error);
bool EncodeBmp(const QImage &image, QByteArray &out, QString &error);

// The EXIF orientation (1..8) a file's stored pixels carry: JPEG's APP1 "Exif" segment, PNG's
// eXIf chunk, TIFF's first directory, WebP's EXIF chunk. HEIF and AVIF give 1: libheif turns
// them upright itself. 1 when the file says nothing or its data are damaged.
int StoredOrientation(ImageFormat format, Bytes in);
// The orientation tag of a TIFF structure (an EXIF block, with or without "Exif\0\0" in front).
int TiffStructureOrientation(Bytes in);

// Converts any picture to Format_RGB32, or Format_ARGB32 when it has an alpha channel.
QImage To32Bit(const QImage &image);

} // namespace vistrola::detail
