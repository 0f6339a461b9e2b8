#pragma once
// The image layer: reading photo files into 32-bit pictures, telling their size, nearest-neighbour
// resizing and writing pictures by format.
//
// Formats read: JPEG (libjpeg-turbo), PNG (libpng), TIFF (libtiff; LZW data through our own coder),
// GIF (our own container and coder), PCX and Targa (small readers of our own), BMP/DIB/RLE, ICO,
// CUR and PBM/PGM/PPM (Qt's image plugins), HEIC/HEIF and AVIF (libheif), WebP (libwebp). The format is recognised by the file's content;
// Targa, which has no signature, by its extension. WMF and EMF are recognised and refused with a clear message.
// Formats written: PNG, JPEG, BMP, TIFF (LZW) and GIF.
//
// Every picture comes back upright and in sRGB: the EXIF orientation of JPEG, PNG, TIFF and WebP
// files is applied (HEIF and AVIF by libheif's own transformations), embedded colour profiles are
// converted to sRGB,
// and sizes (fullSize, ReadImageSize, ImageReadOptions::atLeast) are the upright ones.
//
// Photo files are outside input: every reader checks the picture size before allocating, reads
// only inside the data it was given, and turns damaged or truncated data into an error message.
// Nothing here throws.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace vistrola {

enum class ImageFormat { Unknown, Jpeg, Png, Tiff, Gif, Bmp, Ico, Cur, Pcx, Pnm, Targa, Wmf, Emf, Heif, Avif, Webp };

// Largest picture any reader accepts.
constexpr int kMaxImageSide = 32768;
constexpr std::int64_t kMaxImagePixels = std::int64_t(512) * 1024 * 1024;
// Most pixels all pictures of one file may hold together when every one is read (ReadAllImages):
// 1 GiB of 32-bit pixels.
constexpr std::int64_t kMaxSequencePixels = std::int64_t(256) * 1024 * 1024;

struct ImageReadOptions {
    // When valid, the reader may return a picture smaller than the file's, but never smaller than
    // this in either direction (JPEG uses libjpeg-turbo's DCT scaling: the smallest of 1/8, 2/8 ...
    // 8/8 that is still large enough). Other formats return the full size.
    QSize atLeast;
    // Alternatively, computes `atLeast` from the picture's full size once the header is read.
    // Both sizes are upright ones, like ImageReadResult::fullSize.
    std::function<QSize(QSize fullSize)> atLeastFor;
    int maxSide = kMaxImageSide;
    std::int64_t maxPixels = kMaxImagePixels;
    // ReadAllImages only: the pixels of all pictures together (GIF: with its working canvas).
    std::int64_t maxTotalPixels = kMaxSequencePixels;
};

struct ImageReadResult {
    // Format_RGB32, or Format_ARGB32 (not premultiplied) when the file has transparency.
    QImage image;
    // The picture's full size, upright (image.size() unless decoded at reduced size).
    QSize fullSize;
    // The EXIF orientation the file's pixels are stored in (imaging/orientation.h); `image` and
    // `fullSize` are already turned upright by it.
    int orientation = 1;
    ImageFormat format = ImageFormat::Unknown;
    // Empty on success; otherwise a sentence for the user. image is then null.
    QString error;

    bool ok() const { return error.isEmpty(); }
};

// Reads the first picture of a file at full size (or reduced, see ImageReadOptions::atLeast).
ImageReadResult ReadImageFile(const QString &path, const ImageReadOptions &options = {});
// The same for bytes held in memory; `fileName` only serves to recognise Targa files.
ImageReadResult ReadImageData(const QByteArray &data, const QString &fileName = QString(),
                              const ImageReadOptions &options = {});

// The picture's upright size from its header, without decoding the pixels. False with `*error` set when
// the file cannot be read or is not a picture this layer opens.
bool ReadImageSize(const QString &path, QSize &size, QString *error = nullptr);
bool ReadImageDataSize(const QByteArray &data, const QString &fileName, QSize &size, QString *error = nullptr);

// What a photo file is, from its header: the format, the upright size and the EXIF orientation
// that turns the stored pixels upright (1 when none; HEIF and AVIF are turned by their own boxes
// and report 1). `error` is set, and the rest empty, when the file is not a picture this layer opens.
struct ImageFileInfo {
    ImageFormat format = ImageFormat::Unknown;
    QSize size;
    int orientation = 1;
    QString error;

    bool ok() const { return error.isEmpty(); }
};
ImageFileInfo ReadImageInfo(const QString &path);

// Recognises the format from the first bytes of a file (16 are enough) and, for Targa, its name.
ImageFormat DetectImageFormat(const QByteArray &head, const QString &fileName);
// The format a file name's extension asks for when writing (png, jpg/jpeg/jpe, bmp/dib, tif/tiff,
// gif); Unknown otherwise.
ImageFormat WriteFormatForFileName(const QString &fileName);
QString ImageFormatName(ImageFormat format);

// Nearest-neighbour resampling to exactly width x height (sample centres: source x =
// floor((2x + 1) * srcWidth / (2 * width))). The result has the source's 32-bit format;
// a null source or an empty size gives a null picture.
QImage ResizeNearest(const QImage &source, int width, int height);
// Resamples `source` to width x height and writes it into `target` at (x, y), clipped to the
// target. `target` must be a 32-bit picture; `source` is converted when it is not.
void DrawResizedNearest(const QImage &source, QImage &target, int x, int y, int width, int height);

// A picture fitted into box (proportions kept, nothing enlarged), decoded at reduced size when the
// format allows: for the photo list's thumbnails (80 x 60).
QImage ReadThumbnail(const QString &path, QSize box, QString *error = nullptr);

// Encodes a picture. JPEG quality is 1..100. TIFF is written with LZW compression; GIF with an
// exact palette when the picture has at most 256 colours (255 and a transparent entry when it has
// transparency), otherwise a dithered palette. The alpha channel is kept by PNG and TIFF.
bool EncodeImage(const QImage &image, ImageFormat format, QByteArray &out, QString *error = nullptr,
                 int jpegQuality = 90);
// TIFF writing with a chosen compression. 32-bit pictures are written as RGB (RGBA with
// transparency): LZW (our coder), PackBits, or JPEG (YCbCr, opaque pictures only). Format_Indexed8
// pictures are written with `bits` per pixel (1, 4 or 8; every index must fit): 1 bit as black and
// white by each colour's luminance (CCITT Group 4 or PackBits), 4 and 8 bits as grey levels when
// `grey` (the table's luminance), else as a palette (PackBits or LZW). Other combinations are
// refused with a message.
enum class TiffCompression { Lzw, PackBits, Jpeg, CcittGroup4 };
struct TiffWriteOptions {
    TiffCompression compression = TiffCompression::Lzw;
    int bits = 8;
    bool grey = false;
    int jpegQuality = 90;
};
bool EncodeTiff(const QImage &image, const TiffWriteOptions &options, QByteArray &out, QString *error = nullptr);

// Writes a picture by the file name's extension (or `format` when given), replacing the file only
// when the whole picture was written.
bool WriteImageFile(const QString &path, const QImage &image, QString *error = nullptr,
                    ImageFormat format = ImageFormat::Unknown, int jpegQuality = 90);

} // namespace vistrola
