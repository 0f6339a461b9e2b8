// TIFF through libtiff, with every LZW strip and tile coded by our own LZW coder.
//
// libtiff parses and writes the container. LZW data never go through libtiff's built-in coder:
// reading, the raw strips are decoded by TiffLzwDecode (plus the horizontal predictor) into an
// uncompressed copy of the image in memory, which libtiff's RGBA reader then converts like any
// other TIFF; writing, each strip is coded by TiffLzwEncode and handed to libtiff raw.
// (A codec registered with TIFFRegisterCODEC cannot install its methods through libtiff's public
// interface: that needs the library's private struct layout, which is not installed and changes
// between releases.)

#include "codecs/tiflzw.h"
#include "imaging/colour_p.h"
#include "imaging/formats_p.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include <tiffio.h>

namespace vistrola::detail {

namespace {

// The context of this file's texts in the translation catalogues.
struct Tiff {
    Q_DECLARE_TR_FUNCTIONS(Tiff)
};

// An in-memory file for libtiff's client interface: read-only over the caller's bytes, or a
// growing buffer when writing.
struct MemoryFile {
    const std::uint8_t *data = nullptr;
    std::uint64_t size = 0;
    std::vector<std::uint8_t> *out = nullptr;
    std::uint64_t pos = 0;
    QString error;
};

tmsize_t memRead(thandle_t h, void *buf, tmsize_t n)
{
    auto *f = static_cast<MemoryFile *>(h);
    const std::uint8_t *base = f->out ? f->out->data() : f->data;
    const std::uint64_t size = f->out ? f->out->size() : f->size;
    if (n <= 0 || f->pos >= size)
        return 0;
    const std::uint64_t take = std::min<std::uint64_t>(std::uint64_t(n), size - f->pos);
    std::memcpy(buf, base + f->pos, std::size_t(take));
    f->pos += take;
    return tmsize_t(take);
}

tmsize_t memWrite(thandle_t h, void *buf, tmsize_t n)
{
    auto *f = static_cast<MemoryFile *>(h);
    if (!f->out || n < 0)
        return 0;
    const std::uint64_t end = f->pos + std::uint64_t(n);
    if (end > (std::uint64_t(1) << 32))
        return 0;
    if (f->out->size() < end)
        f->out->resize(std::size_t(end));
    std::memcpy(f->out->data() + f->pos, buf, std::size_t(n));
    f->pos = end;
    return n;
}

toff_t memSeek(thandle_t h, toff_t off, int whence)
{
    auto *f = static_cast<MemoryFile *>(h);
    const std::uint64_t size = f->out ? f->out->size() : f->size;
    std::uint64_t base = 0;
    if (whence == SEEK_CUR)
        base = f->pos;
    else if (whence == SEEK_END)
        base = size;
    const std::uint64_t target = base + off;
    if (target < base && whence != SEEK_SET)
        return toff_t(-1);
    f->pos = whence == SEEK_SET ? off : target;
    return f->pos;
}

int memClose(thandle_t) { return 0; }

toff_t memSize(thandle_t h)
{
    auto *f = static_cast<MemoryFile *>(h);
    return f->out ? f->out->size() : f->size;
}

// Reading, the bytes are already in memory: handing them out as a mapping spares libtiff its own
// strip and tile buffers.
int memMap(thandle_t h, void **base, toff_t *size)
{
    auto *f = static_cast<MemoryFile *>(h);
    if (f->out || !f->data)
        return 0;
    *base = const_cast<std::uint8_t *>(f->data);
    *size = f->size;
    return 1;
}
void memUnmap(thandle_t, void *, toff_t) {}

int onError(TIFF *, void *user, const char *module, const char *fmt, va_list ap)
{
    auto *f = static_cast<MemoryFile *>(user);
    if (f && f->error.isEmpty()) {
        char text[512];
        std::vsnprintf(text, sizeof text, fmt, ap);
        f->error = QString::fromLocal8Bit(text);
        (void)module;
    }
    return 1;
}

int onWarning(TIFF *, void *, const char *, const char *, va_list) { return 1; }

// Opens a TIFF over `file`; mode "r" to read, "w" to write.
TIFF *openMemory(MemoryFile &file, const char *mode, std::int64_t maxAlloc)
{
    TIFFOpenOptions *opts = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(opts, onError, &file);
    TIFFOpenOptionsSetWarningHandlerExtR(opts, onWarning, &file);
    TIFFOpenOptionsSetMaxSingleMemAlloc(opts, tmsize_t(maxAlloc));
    TIFF *tif = TIFFClientOpenExt("memory", mode, &file, memRead, memWrite, memSeek, memClose, memSize, memMap,
                                  memUnmap, opts);
    TIFFOpenOptionsFree(opts);
    return tif;
}

struct TiffCloser {
    TIFF *tif = nullptr;
    ~TiffCloser()
    {
        if (tif)
            TIFFClose(tif);
    }
};

std::int64_t allocationLimit(const ImageReadOptions &options)
{
    return std::max<std::int64_t>(std::int64_t(256) << 20, options.maxPixels * 8);
}

template <typename T>
void copyField(TIFF *in, TIFF *out, ttag_t tag)
{
    T v{};
    if (TIFFGetField(in, tag, &v))
        TIFFSetField(out, tag, v);
}

// Undoes horizontal differencing on one row of samples already in host byte order.
template <typename T>
void accumulateRow(std::uint8_t *row, std::size_t bytes, int stride)
{
    const std::size_t n = bytes / sizeof(T);
    T *v = reinterpret_cast<T *>(row);
    for (std::size_t i = std::size_t(stride); i < n; ++i)
        v[i] = T(v[i] + v[i - std::size_t(stride)]);
}

// Decodes every LZW strip or tile of `in` into an uncompressed TIFF written to `out`.
bool decodeLzwCopy(TIFF *in, std::vector<std::uint8_t> &outBytes, std::uint64_t fileSize, const ImageReadOptions &options,
                   QString &error)
{
    std::uint16_t bps = 1, spp = 1, planar = PLANARCONFIG_CONTIG, predictor = PREDICTOR_NONE, fill = FILLORDER_MSB2LSB;
    TIFFGetFieldDefaulted(in, TIFFTAG_BITSPERSAMPLE, &bps);
    TIFFGetFieldDefaulted(in, TIFFTAG_SAMPLESPERPIXEL, &spp);
    TIFFGetFieldDefaulted(in, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(in, TIFFTAG_PREDICTOR, &predictor);
    TIFFGetFieldDefaulted(in, TIFFTAG_FILLORDER, &fill);
    if (predictor != PREDICTOR_NONE && predictor != PREDICTOR_HORIZONTAL) {
        error = Tiff::tr("This TIFF file uses a predictor that is not supported (%1).").arg(predictor);
        return false;
    }
    if (predictor == PREDICTOR_HORIZONTAL && bps != 8 && bps != 16 && bps != 32) {
        error = Tiff::tr("This TIFF file uses horizontal differencing with %1-bit samples, which is not supported.").arg(bps);
        return false;
    }

    MemoryFile outFile;
    outFile.out = &outBytes;
    TiffCloser out{openMemory(outFile, "w", allocationLimit(options))};
    if (!out.tif) {
        error = outFile.error;
        return false;
    }
    const bool tiled = TIFFIsTiled(in);
    copyField<std::uint32_t>(in, out.tif, TIFFTAG_IMAGEWIDTH);
    copyField<std::uint32_t>(in, out.tif, TIFFTAG_IMAGELENGTH);
    TIFFSetField(out.tif, TIFFTAG_BITSPERSAMPLE, bps);
    TIFFSetField(out.tif, TIFFTAG_SAMPLESPERPIXEL, spp);
    TIFFSetField(out.tif, TIFFTAG_PLANARCONFIG, planar);
    TIFFSetField(out.tif, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    copyField<std::uint16_t>(in, out.tif, TIFFTAG_PHOTOMETRIC);
    copyField<std::uint16_t>(in, out.tif, TIFFTAG_ORIENTATION);
    copyField<std::uint16_t>(in, out.tif, TIFFTAG_SAMPLEFORMAT);
    copyField<std::uint16_t>(in, out.tif, TIFFTAG_INKSET);
    copyField<std::uint16_t>(in, out.tif, TIFFTAG_YCBCRPOSITIONING);
    if (tiled) {
        copyField<std::uint32_t>(in, out.tif, TIFFTAG_TILEWIDTH);
        copyField<std::uint32_t>(in, out.tif, TIFFTAG_TILELENGTH);
    } else {
        std::uint32_t rps = 0;
        TIFFGetFieldDefaulted(in, TIFFTAG_ROWSPERSTRIP, &rps);
        TIFFSetField(out.tif, TIFFTAG_ROWSPERSTRIP, rps);
    }
    {
        std::uint16_t count = 0;
        std::uint16_t *values = nullptr;
        if (TIFFGetField(in, TIFFTAG_EXTRASAMPLES, &count, &values))
            TIFFSetField(out.tif, TIFFTAG_EXTRASAMPLES, count, values);
    }
    {
        std::uint16_t *r = nullptr, *g = nullptr, *b = nullptr;
        if (TIFFGetField(in, TIFFTAG_COLORMAP, &r, &g, &b))
            TIFFSetField(out.tif, TIFFTAG_COLORMAP, r, g, b);
    }
    {
        std::uint16_t h = 0, v = 0;
        if (TIFFGetField(in, TIFFTAG_YCBCRSUBSAMPLING, &h, &v))
            TIFFSetField(out.tif, TIFFTAG_YCBCRSUBSAMPLING, h, v);
        float *coeffs = nullptr;
        if (TIFFGetField(in, TIFFTAG_YCBCRCOEFFICIENTS, &coeffs))
            TIFFSetField(out.tif, TIFFTAG_YCBCRCOEFFICIENTS, coeffs);
        float *ref = nullptr;
        if (TIFFGetField(in, TIFFTAG_REFERENCEBLACKWHITE, &ref))
            TIFFSetField(out.tif, TIFFTAG_REFERENCEBLACKWHITE, ref);
    }

    const std::uint32_t count = tiled ? TIFFNumberOfTiles(in) : TIFFNumberOfStrips(in);
    const std::uint64_t rowSize = tiled ? TIFFTileRowSize64(in) : TIFFScanlineSize64(in);
    const std::uint64_t fullSize = tiled ? TIFFTileSize64(in) : TIFFStripSize64(in);
    if (rowSize == 0 || fullSize == 0 || count == 0 || fullSize > std::uint64_t(allocationLimit(options))) {
        error = outFile.error.isEmpty() ? Tiff::tr("The TIFF file describes no usable picture data.") : outFile.error;
        return false;
    }
    std::uint32_t height = 0, rowsPerStrip = 0;
    TIFFGetField(in, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(in, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    const std::uint64_t rps = rowsPerStrip == 0 ? std::max<std::uint32_t>(height, 1)
                                                : std::min<std::uint64_t>(rowsPerStrip, std::max<std::uint32_t>(height, 1));
    const std::uint64_t stripsPerPlane = tiled ? 1 : std::max<std::uint64_t>(1, (std::uint64_t(height) + rps - 1) / rps);
    const bool swapped = TIFFIsByteSwapped(in);
    const int stride = planar == PLANARCONFIG_SEPARATE ? 1 : spp;

    std::vector<std::uint8_t> raw;
    std::vector<std::uint8_t> decoded(std::size_t(fullSize), 0);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint64_t expected = fullSize;
        if (!tiled) {
            const std::uint64_t row0 = (i % stripsPerPlane) * rps;
            const std::uint64_t rows = row0 < height ? std::min<std::uint64_t>(rps, height - row0) : 0;
            expected = TIFFVStripSize64(in, std::uint32_t(rows));
        }
        const std::uint64_t rawSize = TIFFRawStripSize64(in, i);
        if (rawSize == 0 || rawSize == std::uint64_t(-1) || rawSize > fileSize || expected > fullSize) {
            error = Tiff::tr("The TIFF picture data are damaged.");
            return false;
        }
        raw.resize(std::size_t(rawSize));
        const tmsize_t got = tiled ? TIFFReadRawTile(in, i, raw.data(), tmsize_t(rawSize))
                                   : TIFFReadRawStrip(in, i, raw.data(), tmsize_t(rawSize));
        if (got <= 0) {
            error = Tiff::tr("The TIFF picture data are damaged.");
            return false;
        }
        if (fill == FILLORDER_LSB2MSB)
            TIFFReverseBits(raw.data(), got);
        const std::int64_t n = TiffLzwDecodeStrip(raw.data(), std::size_t(got), std::size_t(rowSize), decoded.data(),
                                                  std::size_t(expected));
        if (n < 0 || std::uint64_t(n) < expected) {
            error = Tiff::tr("The TIFF picture data are damaged.");
            return false;
        }
        if (swapped && bps == 16)
            TIFFSwabArrayOfShort(reinterpret_cast<std::uint16_t *>(decoded.data()), tmsize_t(expected / 2));
        else if (swapped && bps == 32)
            TIFFSwabArrayOfLong(reinterpret_cast<std::uint32_t *>(decoded.data()), tmsize_t(expected / 4));
        if (predictor == PREDICTOR_HORIZONTAL) {
            for (std::uint64_t at = 0; at + rowSize <= expected; at += rowSize) {
                std::uint8_t *row = decoded.data() + at;
                if (bps == 8)
                    accumulateRow<std::uint8_t>(row, std::size_t(rowSize), stride);
                else if (bps == 16)
                    accumulateRow<std::uint16_t>(row, std::size_t(rowSize), stride);
                else
                    accumulateRow<std::uint32_t>(row, std::size_t(rowSize), stride);
            }
        }
        const tmsize_t written = tiled ? TIFFWriteRawTile(out.tif, i, decoded.data(), tmsize_t(expected))
                                       : TIFFWriteRawStrip(out.tif, i, decoded.data(), tmsize_t(expected));
        if (written != tmsize_t(expected)) {
            error = outFile.error.isEmpty() ? Tiff::tr("The TIFF picture data are damaged.") : outFile.error;
            return false;
        }
    }
    if (!TIFFWriteDirectory(out.tif)) {
        error = outFile.error;
        return false;
    }
    return true;
}

// Grey with alpha (two samples, 8 or 16 bits, in strips), which libtiff's RGBA reader gets wrong:
// it drops the alpha of 16-bit pictures and takes unassociated alpha for associated. False when
// the picture is of another kind; `handled` then stays false.
bool readGreyAlpha(TIFF *tif, std::uint32_t w, std::uint32_t h, ImageReadResult &result, const QString &fileError, bool &handled)
{
    handled = false;
    std::uint16_t photometric = 0, samples = 1, bps = 1, planar = PLANARCONFIG_CONTIG, extraCount = 0;
    std::uint16_t *extra = nullptr;
    TIFFGetFieldDefaulted(tif, TIFFTAG_PHOTOMETRIC, &photometric);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bps);
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tif, TIFFTAG_EXTRASAMPLES, &extraCount, &extra);
    if ((photometric != PHOTOMETRIC_MINISBLACK && photometric != PHOTOMETRIC_MINISWHITE) || samples != 2
        || (bps != 8 && bps != 16) || planar != PLANARCONFIG_CONTIG || TIFFIsTiled(tif) || extraCount != 1 || !extra)
        return false;
    handled = true;
    const bool associated = extra[0] == EXTRASAMPLE_ASSOCALPHA;
    const tmsize_t lineSize = TIFFScanlineSize(tif);
    if (lineSize < tmsize_t(w) * 2 * (bps / 8)) {
        result.error = DamagedMessage(QStringLiteral("TIFF"), fileError);
        return false;
    }
    std::vector<std::uint8_t> line(static_cast<std::size_t>(lineSize));
    QImage image(int(w), int(h), QImage::Format_ARGB32);
    if (image.isNull()) {
        result.error = Tiff::tr("Not enough memory to open the picture.");
        return false;
    }
    for (std::uint32_t y = 0; y < h; ++y) {
        if (TIFFReadScanline(tif, line.data(), y, 0) < 0) {
            result.error = DamagedMessage(QStringLiteral("TIFF"), fileError);
            return false;
        }
        auto *out = reinterpret_cast<std::uint32_t *>(image.scanLine(int(y)));
        for (std::uint32_t x = 0; x < w; ++x) {
            std::uint32_t g, a;
            if (bps == 8) {
                g = line[2 * x];
                a = line[2 * x + 1];
            } else {
                // libtiff hands out 16-bit samples in the machine's byte order.
                std::uint16_t v[2];
                std::memcpy(v, line.data() + 4 * std::size_t(x), 4);
                g = (std::uint32_t(v[0]) * 255 + 32767) / 65535;
                a = (std::uint32_t(v[1]) * 255 + 32767) / 65535;
            }
            if (photometric == PHOTOMETRIC_MINISWHITE)
                g = (associated ? a : 255) - std::min<std::uint32_t>(g, associated ? a : 255);
            if (associated)
                g = a == 0 ? 0 : std::min<std::uint32_t>(255, (g * 255 + a / 2) / a);
            out[x] = (a << 24) | (g << 16) | (g << 8) | g;
        }
    }
    result.image = std::move(image);
    return true;
}

bool readRgba(TIFF *tif, const ImageReadOptions &options, ImageReadResult &result, const QString &fileError)
{
    std::uint32_t w = 0, h = 0;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h);
    result.error = CheckImageSize(w, h, options);
    if (!result.error.isEmpty())
        return false;
    std::uint16_t orientation = ORIENTATION_TOPLEFT;
    TIFFGetFieldDefaulted(tif, TIFFTAG_ORIENTATION, &orientation);
    if (orientation < ORIENTATION_TOPLEFT || orientation > ORIENTATION_LEFTBOT)
        orientation = ORIENTATION_TOPLEFT;
    result.orientation = orientation;
    bool greyAlpha = false;
    const bool readGrey = readGreyAlpha(tif, w, h, result, fileError, greyAlpha);
    if (greyAlpha)
        return readGrey;
    char why[1024] = {0};
    if (!TIFFRGBAImageOK(tif, why)) {
        result.error = Tiff::tr("This kind of TIFF picture is not supported: %1").arg(QString::fromLocal8Bit(why));
        return false;
    }
    QImage image(int(w), int(h), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        result.error = Tiff::tr("Not enough memory to open the picture.");
        return false;
    }
    // libtiff fills a packed raster (bytesPerLine is exactly 4 * w for 32-bit pictures).
    auto *raster = reinterpret_cast<std::uint32_t *>(image.bits());
    // The pixels in stored order: the orientation is applied by the caller, the same way for
    // every format. libtiff flips the raster by the file's orientation unless it is asked for that
    // same orientation (it treats 5..8 as their flip 1..4 and never exchanges the sides).
    const int asStored = orientation > ORIENTATION_BOTLEFT ? orientation - 4 : orientation;
    if (!TIFFReadRGBAImageOriented(tif, w, h, raster, asStored, 0)) {
        result.error = DamagedMessage(QStringLiteral("TIFF"), fileError);
        return false;
    }
    // libtiff's pixels are A, B, G, R from the high byte down (associated alpha); ours are A, R, G, B.
    bool opaque = true;
    const std::size_t n = std::size_t(w) * h;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t p = raster[i];
        raster[i] = (p & 0xFF00FF00u) | ((p & 0xFF) << 16) | ((p >> 16) & 0xFF);
        opaque = opaque && (p >> 24) == 0xFF;
    }
    if (opaque) {
        image.reinterpretAsFormat(QImage::Format_RGB32);
        result.image = std::move(image);
    } else {
        result.image = image.convertToFormat(QImage::Format_ARGB32);
    }
    // libtiff's RGBA reader handles CMYK by a plain complement; an RGB or grey profile is honoured.
    std::uint32_t iccLength = 0;
    const void *iccData = nullptr;
    if (TIFFGetField(tif, TIFFTAG_ICCPROFILE, &iccLength, &iccData) && iccData && iccLength > 0)
        ConvertToSrgb(result.image, QByteArray(static_cast<const char *>(iccData), qsizetype(iccLength)));
    return true;
}

} // namespace

bool TiffSize(Bytes in, QSize &size, QString &error)
{
    MemoryFile file;
    file.data = in.data;
    file.size = in.size;
    TiffCloser tif{openMemory(file, "r", std::int64_t(256) << 20)};
    if (!tif.tif) {
        error = DamagedMessage(QStringLiteral("TIFF"), file.error);
        return false;
    }
    std::uint32_t w = 0, h = 0;
    TIFFGetField(tif.tif, TIFFTAG_IMAGEWIDTH, &w);
    TIFFGetField(tif.tif, TIFFTAG_IMAGELENGTH, &h);
    size = QSize(int(std::min<std::uint32_t>(w, 0x7FFFFFFF)), int(std::min<std::uint32_t>(h, 0x7FFFFFFF)));
    return true;
}

int TiffPageCount(Bytes in)
{
    MemoryFile file;
    file.data = in.data;
    file.size = in.size;
    TiffCloser tif{openMemory(file, "r", std::int64_t(256) << 20)};
    if (!tif.tif)
        return 0;
    // Counting walks the chain of directories; a damaged chain ends the count.
    int pages = 1;
    while (pages < 65536 && TIFFReadDirectory(tif.tif))
        ++pages;
    return pages;
}

bool DecodeTiff(Bytes in, const ImageReadOptions &options, ImageReadResult &result)
{
    return DecodeTiffPage(in, 0, options, result);
}

bool DecodeTiffPage(Bytes in, int page, const ImageReadOptions &options, ImageReadResult &result)
{
    MemoryFile file;
    file.data = in.data;
    file.size = in.size;
    TiffCloser tif{openMemory(file, "r", allocationLimit(options))};
    if (!tif.tif) {
        result.error = DamagedMessage(QStringLiteral("TIFF"), file.error);
        return false;
    }
    if (page > 0 && !TIFFSetDirectory(tif.tif, tdir_t(page))) {
        result.error = DamagedMessage(QStringLiteral("TIFF"), file.error);
        return false;
    }
    std::uint32_t w = 0, h = 0;
    TIFFGetField(tif.tif, TIFFTAG_IMAGEWIDTH, &w);
    TIFFGetField(tif.tif, TIFFTAG_IMAGELENGTH, &h);
    result.error = CheckImageSize(w, h, options);
    if (!result.error.isEmpty())
        return false;
    result.fullSize = QSize(int(w), int(h));

    std::uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tif.tif, TIFFTAG_COMPRESSION, &compression);
    if (compression != COMPRESSION_LZW)
        return readRgba(tif.tif, options, result, file.error);

    std::vector<std::uint8_t> plain;
    QString why;
    const bool copied = decodeLzwCopy(tif.tif, plain, in.size, options, why);
    if (!copied) {
        result.error = DamagedMessage(QStringLiteral("TIFF"), why);
        return false;
    }
    MemoryFile plainFile;
    plainFile.data = plain.data();
    plainFile.size = plain.size();
    TiffCloser copy{openMemory(plainFile, "r", allocationLimit(options))};
    if (!copy.tif) {
        result.error = DamagedMessage(QStringLiteral("TIFF"), plainFile.error);
        return false;
    }
    return readRgba(copy.tif, options, result, plainFile.error);
}

namespace {

// One row of TIFF samples, packed as the file stores them.
using RowPacker = std::function<void(int y, std::uint8_t *row)>;

// Writes an image of `h` rows of `lineSize` bytes each, made by `pack`, into `out`: LZW through our
// own coder (raw strips), everything else through libtiff's coders one scan line at a time.
// `setFields` sets the directory's fields other than compression and rows per strip.
bool writeRows(std::uint32_t h, std::size_t lineSize, const TiffWriteOptions &options,
               const std::function<void(TIFF *)> &setFields, const RowPacker &pack, QByteArray &out, QString &error)
{
    std::vector<std::uint8_t> bytes;
    MemoryFile file;
    file.out = &bytes;
    {
        TiffCloser tif{openMemory(file, "w", std::int64_t(1) << 32)};
        if (!tif.tif) {
            error = Tiff::tr("Cannot write the TIFF file: %1").arg(file.error);
            return false;
        }
        setFields(tif.tif);
        std::uint32_t rps = std::max<std::uint32_t>(1, std::uint32_t((64 * 1024) / std::max<std::size_t>(lineSize, 1)));
        std::vector<std::uint8_t> row(lineSize);
        switch (options.compression) {
        case TiffCompression::Lzw: {
            TIFFSetField(tif.tif, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
            TIFFSetField(tif.tif, TIFFTAG_ROWSPERSTRIP, rps);
            std::uint32_t strip = 0;
            for (std::uint32_t y = 0; y < h; y += rps, ++strip) {
                const std::uint32_t rows = std::min(rps, h - y);
                std::vector<std::uint8_t> coded;
                TiffLzwEncoderHandle state;
                for (std::uint32_t r = 0; r < rows; ++r) {
                    pack(int(y + r), row.data());
                    TiffLzwEncode(row.data(), lineSize, coded, state);
                }
                TiffLzwEncode(nullptr, 0, coded, state);
                if (TIFFWriteRawStrip(tif.tif, strip, coded.data(), tmsize_t(coded.size())) != tmsize_t(coded.size())) {
                    error = Tiff::tr("Cannot write the TIFF file: %1").arg(file.error);
                    return false;
                }
            }
            break;
        }
        case TiffCompression::PackBits:
        case TiffCompression::Jpeg:
        case TiffCompression::CcittGroup4: {
            if (options.compression == TiffCompression::Jpeg) {
                TIFFSetField(tif.tif, TIFFTAG_COMPRESSION, COMPRESSION_JPEG);
                TIFFSetField(tif.tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_YCBCR);
                TIFFSetField(tif.tif, TIFFTAG_JPEGQUALITY, std::clamp(options.jpegQuality, 1, 100));
                TIFFSetField(tif.tif, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
                rps = std::max<std::uint32_t>(16, (rps + 15) / 16 * 16); // whole blocks of subsampled rows
            } else if (options.compression == TiffCompression::CcittGroup4) {
                TIFFSetField(tif.tif, TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX4);
            } else {
                TIFFSetField(tif.tif, TIFFTAG_COMPRESSION, COMPRESSION_PACKBITS);
            }
            TIFFSetField(tif.tif, TIFFTAG_ROWSPERSTRIP, rps);
            for (std::uint32_t y = 0; y < h; ++y) {
                pack(int(y), row.data());
                if (TIFFWriteScanline(tif.tif, row.data(), y, 0) < 0) {
                    error = Tiff::tr("Cannot write the TIFF file: %1").arg(file.error);
                    return false;
                }
            }
            break;
        }
        }
        if (!TIFFWriteDirectory(tif.tif)) {
            error = Tiff::tr("Cannot write the TIFF file: %1").arg(file.error);
            return false;
        }
    }
    out = QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
    return true;
}

// A true-colour picture as 8-bit RGB, or RGBA when it has an alpha channel.
bool encodeTrueColour(const QImage &image, const TiffWriteOptions &options, QByteArray &out, QString &error)
{
    const std::uint32_t w = std::uint32_t(image.width()), h = std::uint32_t(image.height());
    if (options.compression == TiffCompression::CcittGroup4) {
        error = Tiff::tr("CCITT Group 4 compression is for black-and-white pictures only.");
        return false;
    }
    const bool alpha = image.hasAlphaChannel();
    if (alpha && options.compression == TiffCompression::Jpeg) {
        error = Tiff::tr("JPEG compression cannot keep the picture's transparency.");
        return false;
    }
    const QImage src = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const int spp = alpha ? 4 : 3;
    const std::size_t lineSize = std::size_t(w) * std::size_t(spp);
    const auto fields = [&](TIFF *tif) {
        TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, w);
        TIFFSetField(tif, TIFFTAG_IMAGELENGTH, h);
        TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, spp);
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
        TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
        if (alpha) {
            const std::uint16_t extra = EXTRASAMPLE_UNASSALPHA;
            TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, &extra);
        }
    };
    return writeRows(h, lineSize, options, fields,
                     [&](int y, std::uint8_t *row) { std::memcpy(row, src.constScanLine(y), lineSize); }, out, error);
}

} // namespace

bool EncodeTiff(const QImage &image, QByteArray &out, QString &error)
{
    return encodeTrueColour(image, TiffWriteOptions{}, out, error);
}

bool EncodeTiffWith(const QImage &image, const TiffWriteOptions &options, QByteArray &out, QString &error)
{
    if (image.format() != QImage::Format_Indexed8)
        return encodeTrueColour(image, options, out, error);

    const std::uint32_t w = std::uint32_t(image.width()), h = std::uint32_t(image.height());
    const int bits = options.bits;
    const QList<QRgb> table = image.colorTable();
    if ((bits != 1 && bits != 4 && bits != 8) || table.isEmpty() || table.size() > (1 << bits)) {
        error = Tiff::tr("A picture of %1 colours cannot be written with %2 bits per pixel.").arg(table.size()).arg(bits);
        return false;
    }
    if (options.compression == TiffCompression::Jpeg) {
        error = Tiff::tr("JPEG compression is for true-colour pictures only.");
        return false;
    }
    if (options.compression == TiffCompression::CcittGroup4 && bits != 1) {
        error = Tiff::tr("CCITT Group 4 compression is for black-and-white pictures only.");
        return false;
    }
    // The sample each index is written as.
    std::uint8_t sample[256] = {};
    for (int i = 0; i < table.size(); ++i) {
        const QRgb c = table[i];
        const int luma = (qRed(c) * 77 + qGreen(c) * 150 + qBlue(c) * 29 + 128) >> 8;
        if (bits == 1)
            sample[i] = luma < 128 ? 1 : 0; // min-is-white: 1 is black
        else if (options.grey)
            sample[i] = std::uint8_t((luma * ((1 << bits) - 1) + 127) / 255);
        else
            sample[i] = std::uint8_t(i);
    }
    const std::size_t lineSize = (std::size_t(w) * std::size_t(bits) + 7) / 8;
    const auto fields = [&](TIFF *tif) {
        TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, w);
        TIFFSetField(tif, TIFFTAG_IMAGELENGTH, h);
        TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, bits);
        TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
        TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
        if (bits == 1) {
            TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
        } else if (options.grey) {
            TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
        } else {
            TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_PALETTE);
            std::vector<std::uint16_t> r(std::size_t(1) << bits, 0), g(r.size(), 0), b(r.size(), 0);
            for (int i = 0; i < table.size(); ++i) {
                r[std::size_t(i)] = std::uint16_t(qRed(table[i]) * 257);
                g[std::size_t(i)] = std::uint16_t(qGreen(table[i]) * 257);
                b[std::size_t(i)] = std::uint16_t(qBlue(table[i]) * 257);
            }
            TIFFSetField(tif, TIFFTAG_COLORMAP, r.data(), g.data(), b.data());
        }
    };
    const auto pack = [&](int y, std::uint8_t *row) {
        const std::uint8_t *s = image.constScanLine(y);
        if (bits == 8) {
            for (std::uint32_t x = 0; x < w; ++x)
                row[x] = sample[s[x]];
            return;
        }
        std::memset(row, 0, lineSize);
        for (std::uint32_t x = 0; x < w; ++x) {
            const std::uint32_t bit = x * std::uint32_t(bits);
            row[bit / 8] |= std::uint8_t(sample[s[x]] << (8 - bits - int(bit % 8)));
        }
    };
    return writeRows(h, lineSize, options, fields, pack, out, error);
}

} // namespace vistrola::detail
