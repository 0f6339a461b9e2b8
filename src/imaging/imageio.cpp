/*
 * Reads pictures from files or memory, finds their size and writes them back, turning every
 * picture read upright by its EXIF orientation. A file's bytes come from FileBytes, which maps the
 * file or reads it whole; the format is then chosen from the first 64 bytes, and from the
 * extension for Targa. decode asks StoredOrientation first, transposes the caller's size options
 * to the stored orientation, runs the format's decoder, then converts the result to 32-bit and
 * turns it upright. The size queries follow the same path without decoding pixels. Writing encodes
 * in memory by format and then saves through QSaveFile; the nearest-neighbour helpers and
 * ReadThumbnail serve picture lists.
 */
#include "imaging/imageio.h"
#include "imaging/formats_p.h"
#include "imaging/orientation.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstring>
#include <vector>

namespace vistrola {

namespace {

// The context of this file's texts in the translation catalogues.
struct ImageIO {
    Q_DECLARE_TR_FUNCTIONS(ImageIO)
};

// Compares the first bytes as unsigned values; a head shorter than the signature never matches.
bool startsWith(const QByteArray &head, std::initializer_list<int> bytes)
{
    if (head.size() < qsizetype(bytes.size()))
        return false;
    int i = 0;
    for (int b : bytes) {
        if (std::uint8_t(head[i++]) != b)
            return false;
    }
    return true;
}

bool hasTargaExtension(const QString &fileName)
{
    // These are compared after toLower, so case does not matter.
    static const QStringList ext = {QStringLiteral("tga"), QStringLiteral("targa"), QStringLiteral("vda"),
                                    QStringLiteral("icb"), QStringLiteral("vst"), QStringLiteral("pix")};
    return ext.contains(QFileInfo(fileName).suffix().toLower());
}

// HEIF and AVIF files open with an ISO base media "ftyp" box: its major brand, or for the
// generic HEIF brands the compatible brands that follow, tell which.
ImageFormat heifBrand(const QByteArray &head)
{
    // Needs the box size, "ftyp", the major brand (bytes 8 to 11) and the minor version (12 to
    // 15); compatible brands start at byte 16.
    if (head.size() < 16 || head.mid(4, 4) != "ftyp")
        return ImageFormat::Unknown;
    static const QByteArrayList heic = {"heic", "heix", "heim", "heis", "hevc", "hevx"};
    static const QByteArrayList avif = {"avif", "avis"};
    const QByteArray major = head.mid(8, 4);
    if (heic.contains(major))
        return ImageFormat::Heif;
    if (avif.contains(major))
        return ImageFormat::Avif;
    if (major != "mif1" && major != "msf1")
        return ImageFormat::Unknown;
    // The big-endian box size bounds the scan of compatible brands, and so does the head, which
    // holds at most 64 bytes. A size of 24 checks only bytes 16 and 20; a size of 0 checks none
    // and gives HEIF.
    const std::uint32_t boxSize = (std::uint32_t(std::uint8_t(head[0])) << 24) | (std::uint8_t(head[1]) << 16)
                                  | (std::uint8_t(head[2]) << 8) | std::uint8_t(head[3]);
    const qsizetype end = std::min<qsizetype>(head.size(), boxSize);
    for (qsizetype at = 16; at + 4 <= end; at += 4) {
        if (avif.contains(head.mid(at, 4)))
            return ImageFormat::Avif;
    }
    return ImageFormat::Heif;
}

// A file's bytes, mapped when possible.
class FileBytes {
public:
    // Maps the whole file when it can, and otherwise reads it into buffer_. An empty file skips
    // mapping and ends with zero bytes. The bytes stay valid only while this object lives.
    bool open(const QString &path, QString &error)
    {
        file_.setFileName(path);
        if (!file_.exists()) {
            error = ImageIO::tr("The file \"%1\" does not exist.").arg(path);
            return false;
        }
        if (!file_.open(QIODevice::ReadOnly)) {
            error = ImageIO::tr("Cannot open \"%1\": %2").arg(path, file_.errorString());
            return false;
        }
        const qint64 size = file_.size();
        if (size > 0) {
            if (uchar *p = file_.map(0, size)) {
                bytes_ = {p, std::size_t(size)};
                return true;
            }
        }
        buffer_ = file_.readAll();
        if (file_.error() != QFileDevice::NoError) {
            error = ImageIO::tr("Cannot read \"%1\": %2").arg(path, file_.errorString());
            return false;
        }
        bytes_ = {reinterpret_cast<const std::uint8_t *>(buffer_.constData()), std::size_t(buffer_.size())};
        return true;
    }
    detail::Bytes bytes() const { return bytes_; }
    // Copies the first n bytes, or all of them when the file is shorter.
    QByteArray head(int n) const
    {
        return QByteArray(reinterpret_cast<const char *>(bytes_.data), qsizetype(std::min<std::size_t>(bytes_.size, std::size_t(n))));
    }

private:
    // Owns the open file and so keeps any mapping alive.
    QFile file_;
    // Holds the bytes only when mapping failed.
    QByteArray buffer_;
    // Points into the mapping or into buffer_.
    detail::Bytes bytes_;
};

QString unsupportedMessage(ImageFormat format)
{
    // Metafiles are recognised but not decoded, so they get their own message.
    if (format == ImageFormat::Wmf || format == ImageFormat::Emf)
        return ImageIO::tr("Windows metafiles (%1) are not supported.").arg(ImageFormatName(format));
    return ImageIO::tr("This file is not a picture in a supported format.");
}

// The options as a decoder sees them: decoders work in stored sizes, callers in upright ones.
ImageReadOptions storedOptions(const ImageReadOptions &options, int orientation)
{
    // When the orientation swaps width and height, size wishes given for the upright picture must
    // be transposed for the stored one.
    if (!OrientationSwapsSides(orientation))
        return options;
    ImageReadOptions o = options;
    // For example, an upright wish of 200 × 100 becomes 100 × 200 for the stored pixels.
    o.atLeast = options.atLeast.isValid() ? options.atLeast.transposed() : options.atLeast;
    if (options.atLeastFor) {
        // The decoder passes a stored size. It is transposed to upright for the caller's function,
        // and the answer is transposed back; invalid answers pass through unchanged.
        o.atLeastFor = [wanted = options.atLeastFor](QSize stored) {
            const QSize s = wanted(stored.transposed());
            return s.isValid() ? s.transposed() : s;
        };
    }
    return o;
}

ImageReadResult decode(detail::Bytes in, const QString &fileName, const ImageReadOptions &upright)
{
    ImageReadResult r;
    // At most 64 bytes, which covers the furthest test: the EMF signature at offset 40.
    const QByteArray head(reinterpret_cast<const char *>(in.data), qsizetype(std::min<std::size_t>(in.size, 64)));
    r.format = DetectImageFormat(head, fileName);
    // Read before decoding, because the options depend on it.
    const int orientation = detail::StoredOrientation(r.format, in);
    const ImageReadOptions options = storedOptions(upright, orientation);
    bool ok = false;
    switch (r.format) {
    case ImageFormat::Jpeg: ok = detail::DecodeJpeg(in, options, r); break;
    case ImageFormat::Png: ok = detail::DecodePng(in, options, r); break;
    case ImageFormat::Tiff: ok = detail::DecodeTiff(in, options, r); break;
    case ImageFormat::Gif: ok = detail::DecodeGifImage(in, options, r); break;
    case ImageFormat::Pcx: ok = detail::DecodePcx(in, options, r); break;
    case ImageFormat::Bmp: ok = detail::DecodeWithQt(in, "bmp", options, r); break;
    case ImageFormat::Ico: ok = detail::DecodeWithQt(in, "ico", options, r); break;
    case ImageFormat::Cur: ok = detail::DecodeWithQt(in, "cur", options, r); break;
    // The second signature byte picks Qt's plugin: P1 or P4 is pbm, P2 or P5 is pgm, the rest ppm.
    case ImageFormat::Pnm: ok = detail::DecodeWithQt(in, head.size() > 1 && (head[1] == '1' || head[1] == '4') ? "pbm" : head.size() > 1 && (head[1] == '2' || head[1] == '5') ? "pgm" : "ppm", options, r); break;
    case ImageFormat::Targa: ok = detail::DecodeTga(in, options, r); break;
    case ImageFormat::Heif:
    case ImageFormat::Avif: ok = detail::DecodeHeif(in, r.format, options, r); break;
    case ImageFormat::Webp: ok = detail::DecodeWebp(in, options, r); break;
    case ImageFormat::Wmf:
    case ImageFormat::Emf:
    case ImageFormat::Unknown: r.error = unsupportedMessage(r.format); break;
    }
    // A decoder that reports success without a picture is treated as failed.
    if (ok && r.image.isNull())
        ok = false;
    if (!ok) {
        // The decoder's own message is kept when it gave one. For Unknown, ImageFormatName is
        // empty, so the generic damaged text is used.
        if (r.error.isEmpty())
            r.error = detail::DamagedMessage(ImageFormatName(r.format));
        r.image = QImage();
        return r;
    }
    r.image = detail::To32Bit(r.image);
    // fullSize can exceed the image when a decoder returned a reduced picture; decoders that leave
    // it unset get the image's size.
    if (!r.fullSize.isValid())
        r.fullSize = r.image.size();
    r.orientation = orientation;
    // The picture and fullSize are both reported upright, while orientation keeps the stored
    // value.
    if (orientation != 1) {
        r.image = ApplyOrientation(r.image, orientation);
        r.fullSize = OrientedSize(r.fullSize, orientation);
        // The image is left null and carries this message.
        if (r.image.isNull()) {
            r.error = ImageIO::tr("Not enough memory to open the picture.");
            return r;
        }
    }
    return r;
}

// The size as the pixels are stored, before any orientation is applied.
bool storedSize(detail::Bytes in, ImageFormat format, QSize &size, QString &error)
{
    switch (format) {
    case ImageFormat::Jpeg: return detail::JpegSize(in, size, error);
    case ImageFormat::Png: return detail::PngSize(in, size, error);
    case ImageFormat::Tiff: return detail::TiffSize(in, size, error);
    case ImageFormat::Gif: return detail::GifImageSize(in, size, error);
    case ImageFormat::Pcx: return detail::PcxSize(in, size, error);
    case ImageFormat::Bmp: return detail::QtSize(in, "bmp", size, error);
    case ImageFormat::Ico: return detail::QtSize(in, "ico", size, error);
    case ImageFormat::Cur: return detail::QtSize(in, "cur", size, error);
    case ImageFormat::Pnm: return detail::QtSize(in, "ppm", size, error);
    case ImageFormat::Targa: return detail::TgaSize(in, size, error);
    case ImageFormat::Heif:
    case ImageFormat::Avif: return detail::HeifSize(in, format, size, error);
    case ImageFormat::Webp: return detail::WebpSize(in, size, error);
    default: error = unsupportedMessage(format); return false;
    }
}

bool dataSize(detail::Bytes in, const QString &fileName, QSize &size, QString &error)
{
    const QByteArray head(reinterpret_cast<const char *>(in.data), qsizetype(std::min<std::size_t>(in.size, 64)));
    const ImageFormat format = DetectImageFormat(head, fileName);
    if (!storedSize(in, format, size, error))
        return false;
    // Turned upright with the same orientation decode would apply.
    size = OrientedSize(size, detail::StoredOrientation(format, in));
    return true;
}

// Index of the source column or row sampled for each target one (the sample centres).
std::vector<int> sampleIndices(int source, int target)
{
    // Picks the source column at each target cell's centre: index = (2i + 1) * source / (2 *
    // target), in 64 bits. For source 10 and target 4 this gives 1, 3, 6, 8. Because 2i + 1 < 2 *
    // target, every index is below source; a negative target gives an empty list.
    std::vector<int> idx(std::size_t(std::max(target, 0)));
    for (int i = 0; i < target; ++i)
        idx[std::size_t(i)] = int((std::int64_t(2 * i + 1) * source) / (std::int64_t(2) * target));
    return idx;
}

} // namespace

// Unknown gives an empty name, which DamagedMessage turns into its generic text.
QString ImageFormatName(ImageFormat format)
{
    switch (format) {
    case ImageFormat::Jpeg: return QStringLiteral("JPEG");
    case ImageFormat::Png: return QStringLiteral("PNG");
    case ImageFormat::Tiff: return QStringLiteral("TIFF");
    case ImageFormat::Gif: return QStringLiteral("GIF");
    case ImageFormat::Bmp: return QStringLiteral("BMP");
    case ImageFormat::Ico: return QStringLiteral("ICO");
    case ImageFormat::Cur: return QStringLiteral("CUR");
    case ImageFormat::Pcx: return QStringLiteral("PCX");
    case ImageFormat::Pnm: return QStringLiteral("PNM");
    case ImageFormat::Targa: return QStringLiteral("Targa");
    case ImageFormat::Wmf: return QStringLiteral("WMF");
    case ImageFormat::Emf: return QStringLiteral("EMF");
    case ImageFormat::Heif: return QStringLiteral("HEIF");
    case ImageFormat::Avif: return QStringLiteral("AVIF");
    case ImageFormat::Webp: return QStringLiteral("WebP");
    case ImageFormat::Unknown: break;
    }
    return QString();
}

// Strong signatures are tested first, then the Targa extension, then the weak ICO, CUR, PNM and
// PCX patterns, which a Targa header could also match.
ImageFormat DetectImageFormat(const QByteArray &head, const QString &fileName)
{
    if (startsWith(head, {0xFF, 0xD8, 0xFF}))
        return ImageFormat::Jpeg;
    if (startsWith(head, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}))
        return ImageFormat::Png;
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return ImageFormat::Gif;
    if (startsWith(head, {'I', 'I', 42, 0}) || startsWith(head, {'M', 'M', 0, 42}) || startsWith(head, {'I', 'I', 43, 0})
        || startsWith(head, {'M', 'M', 0, 43}))
        return ImageFormat::Tiff;
    if (head.startsWith("BM"))
        return ImageFormat::Bmp;
    if (head.size() >= 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WEBP")
        return ImageFormat::Webp;
    if (const ImageFormat heif = heifBrand(head); heif != ImageFormat::Unknown)
        return heif;
    if (startsWith(head, {0xD7, 0xCD, 0xC6, 0x9A}) || startsWith(head, {0x01, 0x00, 0x09, 0x00, 0x00, 0x03})
        || startsWith(head, {0x02, 0x00, 0x09, 0x00, 0x00, 0x03}))
        return ImageFormat::Wmf;
    // EMF begins with record type 1 and carries " EMF" at offset 40.
    if (startsWith(head, {0x01, 0x00, 0x00, 0x00}) && head.size() >= 44 && head.mid(40, 4) == " EMF")
        return ImageFormat::Emf;
    // Targa has no signature (and a true-colour Targa header looks like a cursor's), so its
    // extension decides before the weaker signatures below.
    if (hasTargaExtension(fileName))
        return ImageFormat::Targa;
    if (startsWith(head, {0, 0, 1, 0}))
        return ImageFormat::Ico;
    if (startsWith(head, {0, 0, 2, 0}))
        return ImageFormat::Cur;
    if (head.size() >= 2 && head[0] == 'P' && head[1] >= '1' && head[1] <= '6')
        return ImageFormat::Pnm;
    // PCX has marker 0x0A, version at most 5, encoding at most 1 and 1, 2, 4 or 8 bits per pixel.
    if (head.size() >= 4 && std::uint8_t(head[0]) == 0x0A && std::uint8_t(head[1]) <= 5 && std::uint8_t(head[2]) <= 1) {
        const int bpp = std::uint8_t(head[3]);
        if (bpp == 1 || bpp == 2 || bpp == 4 || bpp == 8)
            return ImageFormat::Pcx;
    }
    return ImageFormat::Unknown;
}

// Decided by the extension alone, case-insensitively.
ImageFormat WriteFormatForFileName(const QString &fileName)
{
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext == QLatin1String("png"))
        return ImageFormat::Png;
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg") || ext == QLatin1String("jpe"))
        return ImageFormat::Jpeg;
    if (ext == QLatin1String("bmp") || ext == QLatin1String("dib"))
        return ImageFormat::Bmp;
    if (ext == QLatin1String("tif") || ext == QLatin1String("tiff"))
        return ImageFormat::Tiff;
    if (ext == QLatin1String("gif"))
        return ImageFormat::Gif;
    return ImageFormat::Unknown;
}

ImageReadResult ReadImageFile(const QString &path, const ImageReadOptions &options)
{
    FileBytes file;
    ImageReadResult r;
    if (!file.open(path, r.error))
        return r;
    // file stays in scope through decode, so mapped bytes remain valid while the decoder reads
    // them.
    return decode(file.bytes(), path, options);
}

ImageReadResult ReadImageData(const QByteArray &data, const QString &fileName, const ImageReadOptions &options)
{
    return decode({reinterpret_cast<const std::uint8_t *>(data.constData()), std::size_t(data.size())}, fileName,
                  options);
}

bool ReadImageSize(const QString &path, QSize &size, QString *error)
{
    FileBytes file;
    QString why;
    // The error is filled only when the caller passed somewhere to put it.
    const bool ok = file.open(path, why) && dataSize(file.bytes(), path, size, why);
    if (!ok && error)
        *error = why;
    return ok;
}

ImageFileInfo ReadImageInfo(const QString &path)
{
    FileBytes file;
    ImageFileInfo info;
    if (!file.open(path, info.error))
        return info;
    const detail::Bytes in = file.bytes();
    info.format = DetectImageFormat(file.head(64), path);
    QSize stored;
    if (!storedSize(in, info.format, stored, info.error)) {
        // A detected format whose size cannot be read is reported as Unknown.
        info.format = ImageFormat::Unknown;
        return info;
    }
    info.orientation = detail::StoredOrientation(info.format, in);
    info.size = OrientedSize(stored, info.orientation);
    return info;
}

bool ReadImageDataSize(const QByteArray &data, const QString &fileName, QSize &size, QString *error)
{
    QString why;
    const bool ok = dataSize({reinterpret_cast<const std::uint8_t *>(data.constData()), std::size_t(data.size())},
                             fileName, size, why);
    if (!ok && error)
        *error = why;
    return ok;
}

// Copies source pixels, with no blending, into a width × height area at (x, y), clipped to the
// target. For x = -5, width 20 and a 10-wide target, x0 = 5 and x1 = 15, so target columns 0 to 9
// are written. Targets that are not 32-bit are left untouched.
void DrawResizedNearest(const QImage &source, QImage &target, int x, int y, int width, int height)
{
    if (source.isNull() || target.isNull() || width <= 0 || height <= 0)
        return;
    const QImage src = detail::To32Bit(source);
    if (target.depth() != 32)
        return;
    const std::vector<int> xs = sampleIndices(src.width(), width);
    const std::vector<int> ys = sampleIndices(src.height(), height);
    const int x0 = std::max(0, -x);
    const int x1 = std::min(width, target.width() - x);
    const int y0 = std::max(0, -y);
    const int y1 = std::min(height, target.height() - y);
    for (int ty = y0; ty < y1; ++ty) {
        const auto *s = reinterpret_cast<const std::uint32_t *>(src.constScanLine(ys[std::size_t(ty)]));
        auto *d = reinterpret_cast<std::uint32_t *>(target.scanLine(y + ty)) + x;
        for (int tx = x0; tx < x1; ++tx)
            d[tx] = s[xs[std::size_t(tx)]];
    }
}

QImage ResizeNearest(const QImage &source, int width, int height)
{
    if (source.isNull() || width <= 0 || height <= 0)
        return QImage();
    const QImage src = detail::To32Bit(source);
    // A null result, as when memory runs out, is returned as is.
    QImage out(width, height, src.format());
    if (out.isNull())
        return out;
    DrawResizedNearest(src, out, 0, 0, width, height);
    return out;
}

QImage ReadThumbnail(const QString &path, QSize box, QString *error)
{
    // Only shrinks, keeps the proportions and never goes below 1 × 1. For example, 4000 × 3000 in
    // a 200 × 200 box gives 200 × 150.
    auto fitted = [box](QSize full) {
        if (full.isEmpty() || box.isEmpty() || (full.width() <= box.width() && full.height() <= box.height()))
            return full;
        return full.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    };
    ImageReadOptions options;
    // Lets a decoder return a reduced picture that is still at least the fitted size.
    options.atLeastFor = fitted;
    ImageReadResult r = ReadImageFile(path, options);
    if (!r.ok()) {
        if (error)
            *error = r.error;
        return QImage();
    }
    // The decoder may return more pixels than needed, so the result is scaled to the exact fitted
    // size.
    const QSize target = fitted(r.fullSize);
    if (target == r.image.size())
        return r.image;
    return r.image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool EncodeImage(const QImage &image, ImageFormat format, QByteArray &out, QString *error, int jpegQuality)
{
    QString why;
    bool ok = false;
    // Cleared first, so failure leaves out empty.
    out.clear();
    if (image.isNull()) {
        why = ImageIO::tr("There is no picture to write.");
    } else {
        switch (format) {
        // Quality outside 1 to 100 is clamped, not refused.
        case ImageFormat::Jpeg: ok = detail::EncodeJpeg(image, std::clamp(jpegQuality, 1, 100), out, why); break;
        case ImageFormat::Png: ok = detail::EncodePng(image, out, why); break;
        case ImageFormat::Tiff: ok = detail::EncodeTiff(image, out, why); break;
        case ImageFormat::Gif: ok = detail::EncodeGifImage(image, out, why); break;
        case ImageFormat::Bmp: ok = detail::EncodeBmp(image, out, why); break;
        default: why = ImageIO::tr("Pictures cannot be written in this format."); break;
        }
    }
    if (!ok && error)
        *error = why;
    return ok;
}

bool EncodeTiff(const QImage &image, const TiffWriteOptions &options, QByteArray &out, QString *error)
{
    QString why;
    out.clear();
    bool ok = false;
    if (image.isNull())
        why = ImageIO::tr("There is no picture to write.");
    else
        ok = detail::EncodeTiffWith(image, options, out, why);
    if (!ok && error)
        *error = why;
    return ok;
}

bool WriteImageFile(const QString &path, const QImage &image, QString *error, ImageFormat format, int jpegQuality)
{
    // With no format given, the extension decides.
    if (format == ImageFormat::Unknown)
        format = WriteFormatForFileName(path);
    if (format == ImageFormat::Unknown) {
        if (error)
            *error = ImageIO::tr("Unknown picture file type \"%1\" (use png, jpg, bmp, tif or gif).").arg(QFileInfo(path).suffix());
        return false;
    }
    QByteArray bytes;
    if (!EncodeImage(image, format, bytes, error, jpegQuality))
        return false;
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any earlier file unchanged.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = ImageIO::tr("Cannot write \"%1\": %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

namespace detail {

// width * height is computed in 64 bits, so large sides cannot overflow before the pixel limit is
// checked. The limit is shown in units of 1024 * 1024 pixels.
QString CheckImageSize(std::int64_t width, std::int64_t height, const ImageReadOptions &options)
{
    if (width <= 0 || height <= 0)
        return ImageIO::tr("The picture has no pixels (%1 × %2).").arg(width).arg(height);
    if (width > options.maxSide || height > options.maxSide || width * height > options.maxPixels)
        return ImageIO::tr("The picture is too large (%1 × %2 pixels); at most %3 × %3 and %4 megapixels can be opened.")
            .arg(width)
            .arg(height)
            .arg(options.maxSide)
            .arg(options.maxPixels / (1024 * 1024));
    return QString();
}

QString DamagedMessage(const QString &formatName, const QString &why)
{
    // An empty format name gives the generic text; a detail is appended after a space.
    QString text = formatName.isEmpty() ? ImageIO::tr("The picture file is damaged.")
                                        : ImageIO::tr("The %1 file is damaged or truncated.").arg(formatName);
    if (!why.isEmpty())
        text += QLatin1Char(' ') + why;
    return text;
}

QImage To32Bit(const QImage &image)
{
    // Pictures already 32-bit are returned as is; others keep alpha only when they have it.
    if (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32)
        return image;
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

} // namespace detail

} // namespace vistrola
