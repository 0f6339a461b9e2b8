// JPEG through libjpeg-turbo. libjpeg reports fatal errors by longjmp, so every call into it sits
// in a small function whose frame holds nothing with a destructor; pictures are allocated outside.

#include "imaging/colour_p.h"
#include "imaging/formats_p.h"

#include <QCoreApplication>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <memory>
#include <cstdio>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace vistrola::detail {

namespace {

// The context of this file's texts in the translation catalogues.
struct Jpeg {
    Q_DECLARE_TR_FUNCTIONS(Jpeg)
};

// Progressive files with absurd scan counts would otherwise take minutes.
constexpr int kMaxScans = 1000;

// pub must stay the first member: libjpeg only holds a pointer to it, and the handlers cast that
// pointer back to the whole struct to reach jump, message and truncated.
struct JpegError {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool truncated;
};

// Replaces libjpeg's default error_exit, which would end the process. It formats the message into
// err->message and jumps back to the setjmp of whichever small wrapper is running, which then
// returns false.
void onError(j_common_ptr cinfo)
{
    auto *err = reinterpret_cast<JpegError *>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Warnings have negative levels and trace messages non-negative ones. Only the
// premature-end-of-data warning is recorded, so DecodeJpeg can refuse a truncated file even though
// libjpeg still delivered every row.
void onMessage(j_common_ptr cinfo, int level)
{
    auto *err = reinterpret_cast<JpegError *>(cinfo->err);
    if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF)
        err->truncated = true;
}

// libjpeg calls this periodically while decoding. Past kMaxScans input scans it aborts through the
// same jump as a fatal error, with its own message.
void onProgress(j_common_ptr cinfo)
{
    if (cinfo->is_decompressor) {
        auto *d = reinterpret_cast<j_decompress_ptr>(cinfo);
        if (d->input_scan_number > kMaxScans) {
            auto *err = reinterpret_cast<JpegError *>(cinfo->err);
            std::snprintf(err->message, sizeof err->message, "too many scans");
            std::longjmp(err->jump, 1);
        }
    }
}

// Lives in the caller's frame, so it outlives the setjmp wrappers. progress must live as long as
// cinfo, which points to it. created keeps the destructor from destroying a struct that
// jpeg_create_decompress never set up.
struct Decoder {
    jpeg_decompress_struct cinfo;
    JpegError err;
    jpeg_progress_mgr progress;
    bool created = false;

    // The error manager must be in place before jpeg_create_decompress, which reports through it.
    Decoder()
    {
        cinfo.err = jpeg_std_error(&err.pub);
        err.pub.error_exit = onError;
        err.pub.emit_message = onMessage;
        err.message[0] = 0;
        err.truncated = false;
        progress.progress_monitor = onProgress;
    }
    ~Decoder()
    {
        if (created)
            jpeg_destroy_decompress(&cinfo);
    }
};

// The order matters: create, cap memory, attach the progress monitor, set the source, and request
// APP2 saving before the header is read. Markers are only kept when asked for beforehand.
bool readHeader(Decoder *d, const std::uint8_t *data, std::size_t size, long maxMemory)
{
    if (setjmp(d->err.jump))
        return false;
    jpeg_create_decompress(&d->cinfo);
    d->created = true;
    d->cinfo.mem->max_memory_to_use = maxMemory;
    d->cinfo.progress = &d->progress;
    // The source reads only these bytes, which must stay alive until decoding ends.
    jpeg_mem_src(&d->cinfo, data, static_cast<unsigned long>(size));
    // APP2 segments hold the ICC profile.
    jpeg_save_markers(&d->cinfo, JPEG_APP0 + 2, 0xFFFF);
    // TRUE makes a tables-only stream an error instead of a return code this code does not check.
    jpeg_read_header(&d->cinfo, TRUE);
    return true;
}

// The embedded ICC profile (possibly spread over several APP2 segments); false when there is none.
bool readIccProfile(Decoder *d, JOCTET **data, unsigned int *length)
{
    if (setjmp(d->err.jump))
        return false;
    return jpeg_read_icc_profile(&d->cinfo, data, length) != 0;
}

// Sets the output to scaleNum/8 of the stored size. JCS_EXT_BGRA writes four bytes per pixel,
// matching the 32-bit picture's lines.
bool start(Decoder *d, unsigned scaleNum, J_COLOR_SPACE space)
{
    if (setjmp(d->err.jump))
        return false;
    d->cinfo.scale_num = scaleNum;
    d->cinfo.scale_denom = 8;
    d->cinfo.out_color_space = space;
    if (scaleNum < 8) {
        // A reduced picture is resampled further anyway: the simple chroma upsampling and the
        // fast integer transform are good enough and spare a fair part of the work.
        d->cinfo.do_fancy_upsampling = FALSE;
        d->cinfo.dct_method = JDCT_IFAST;
    }
    // Computes output_width and output_height from the scale, so the picture can only be allocated
    // after this.
    jpeg_start_decompress(&d->cinfo);
    return true;
}

// Reads every row into `bits`; CMYK rows go through `cmyk` (one row of 4 bytes per pixel) and
// are converted by `converter`.
bool readRows(Decoder *d, std::uint8_t *bits, std::ptrdiff_t stride, std::uint8_t *cmyk, const CmykConverter *converter)
{
    if (setjmp(d->err.jump))
        return false;
    jpeg_decompress_struct &c = d->cinfo;
    while (c.output_scanline < c.output_height) {
        const JDIMENSION y = c.output_scanline;
        if (!cmyk) {
            // Up to four rows per call, each pointing straight into the picture's own line.
            JSAMPROW rows[4];
            const JDIMENSION n = std::min<JDIMENSION>(4, c.output_height - y);
            for (JDIMENSION i = 0; i < n; ++i)
                rows[i] = bits + std::ptrdiff_t(y + i) * stride;
            if (jpeg_read_scanlines(&c, rows, n) == 0)
                break;
            continue;
        }
        // CMYK goes one row at a time through the scratch row; the converter writes the 32-bit
        // pixels into the picture.
        JSAMPROW row = cmyk;
        if (jpeg_read_scanlines(&c, &row, 1) != 1)
            break;
        converter->convertRow(cmyk, reinterpret_cast<std::uint32_t *>(bits + std::ptrdiff_t(y) * stride), int(c.output_width));
    }
    // Abort rather than finish. jpeg_finish_decompress raises an error when not every scanline was
    // read, which can happen after a break.
    jpeg_abort_decompress(&c);
    return true;
}

// buffer is allocated and grown by jpeg_mem_dest and released here with free.
struct Encoder {
    jpeg_compress_struct cinfo;
    JpegError err;
    bool created = false;
    unsigned char *buffer = nullptr;
    unsigned long size = 0;

    Encoder()
    {
        cinfo.err = jpeg_std_error(&err.pub);
        err.pub.error_exit = onError;
        err.pub.emit_message = onMessage;
        err.message[0] = 0;
        err.truncated = false;
    }
    ~Encoder()
    {
        if (created)
            jpeg_destroy_compress(&cinfo);
        std::free(buffer);
    }
};

bool compress(Encoder *e, const std::uint8_t *bits, std::ptrdiff_t stride, int width, int height, int quality)
{
    if (setjmp(e->err.jump))
        return false;
    jpeg_create_compress(&e->cinfo);
    e->created = true;
    jpeg_mem_dest(&e->cinfo, &e->buffer, &e->size);
    e->cinfo.image_width = JDIMENSION(width);
    e->cinfo.image_height = JDIMENSION(height);
    e->cinfo.input_components = 4;
    e->cinfo.in_color_space = JCS_EXT_BGRA;
    // in_color_space has to be set first: jpeg_set_defaults chooses the stored colour space from
    // it.
    jpeg_set_defaults(&e->cinfo);
    jpeg_set_quality(&e->cinfo, quality, TRUE);
    jpeg_start_compress(&e->cinfo, TRUE);
    while (e->cinfo.next_scanline < e->cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(bits + std::ptrdiff_t(e->cinfo.next_scanline) * stride);
        jpeg_write_scanlines(&e->cinfo, &row, 1);
    }
    jpeg_finish_compress(&e->cinfo);
    return true;
}

// Example: maxPixels 4,000,000 gives 40,000,000 bytes, below the 64 MiB floor, so 64 MiB is used.
long memoryLimit(const ImageReadOptions &options)
{
    // Room for a progressive file's coefficients (2 bytes per sample, up to 4 components).
    return long(std::max<std::int64_t>(std::int64_t(64) << 20, options.maxPixels * 10));
}

} // namespace

// Reads only the header, under a fixed 1 GiB cap, and reports the stored frame dimensions.
bool JpegSize(Bytes in, QSize &size, QString &error)
{
    Decoder d;
    if (!readHeader(&d, in.data, in.size, long(1) << 30)) {
        error = DamagedMessage(QStringLiteral("JPEG"), QString::fromLatin1(d.err.message));
        return false;
    }
    size = QSize(int(d.cinfo.image_width), int(d.cinfo.image_height));
    return true;
}

bool DecodeJpeg(Bytes in, const ImageReadOptions &options, ImageReadResult &result)
{
    Decoder d;
    if (!readHeader(&d, in.data, in.size, memoryLimit(options))) {
        result.error = DamagedMessage(QStringLiteral("JPEG"), QString::fromLatin1(d.err.message));
        return false;
    }
    // Kept 64-bit so that the products in the scale search cannot overflow.
    const std::int64_t w = d.cinfo.image_width, h = d.cinfo.image_height;
    result.error = CheckImageSize(w, h, options);
    if (!result.error.isEmpty())
        return false;
    result.fullSize = QSize(int(w), int(h));

    // The smallest DCT scale M/8 whose output still covers the requested size.
    unsigned scale = 8;
    // atLeastFor, when set, takes precedence over atLeast.
    const QSize atLeast = options.atLeastFor ? options.atLeastFor(result.fullSize) : options.atLeast;
    if (atLeast.isValid()) {
        for (unsigned m = 1; m < 8; ++m) {
            // The rounding up matches libjpeg's output size. Example: 4000 x 3000 asked for at
            // least 800 x 600. m=1 gives 500 x 375, too small; m=2 gives 1000 x 750, so the scale
            // is 2/8.
            const std::int64_t sw = (w * m + 7) / 8, sh = (h * m + 7) / 8;
            if (sw >= atLeast.width() && sh >= atLeast.height()) {
                scale = m;
                break;
            }
        }
    }
    QByteArray icc;
    JOCTET *iccData = nullptr;
    unsigned int iccLength = 0;
    // The profile buffer is allocated by libjpeg; it is copied into icc and then freed.
    if (readIccProfile(&d, &iccData, &iccLength) && iccData)
        icc = QByteArray(reinterpret_cast<const char *>(iccData), qsizetype(iccLength));
    std::free(iccData);
    // CMYK and YCCK are decoded as CMYK and turned into RGB by the converter using the profile.
    // All other files are decoded as BGRA and then go through ConvertToSrgb.
    const bool cmykSource = d.cinfo.jpeg_color_space == JCS_CMYK || d.cinfo.jpeg_color_space == JCS_YCCK;
    // Adobe's writers (and libjpeg for YCCK) store CMYK inverted and say so with their APP14 marker.
    std::unique_ptr<CmykConverter> converter(cmykSource ? new CmykConverter(icc, d.cinfo.saw_Adobe_marker) : nullptr);
    if (!start(&d, scale, cmykSource ? JCS_CMYK : JCS_EXT_BGRA)) {
        result.error = DamagedMessage(QStringLiteral("JPEG"), QString::fromLatin1(d.err.message));
        return false;
    }
    // Allocated outside every setjmp wrapper, so a longjmp never skips its destructor.
    QImage image(int(d.cinfo.output_width), int(d.cinfo.output_height), QImage::Format_RGB32);
    if (image.isNull()) {
        result.error = Jpeg::tr("Not enough memory to open the picture.");
        return false;
    }
    std::vector<std::uint8_t> cmykRow(cmykSource ? std::size_t(d.cinfo.output_width) * 4 : 0);
    if (!readRows(&d, image.bits(), image.bytesPerLine(), cmykSource ? cmykRow.data() : nullptr, converter.get())) {
        result.error = DamagedMessage(QStringLiteral("JPEG"), QString::fromLatin1(d.err.message));
        return false;
    }
    // A file that ended early is refused even though a full picture was produced.
    if (d.err.truncated) {
        result.error = Jpeg::tr("The JPEG file is truncated.");
        return false;
    }
    if (!cmykSource)
        ConvertToSrgb(image, icc);
    result.image = std::move(image);
    return true;
}

// Converting to Format_RGB32 gives the four-byte pixel lines that compress feeds as BGRA.
bool EncodeJpeg(const QImage &image, int quality, QByteArray &out, QString &error)
{
    const QImage src = image.convertToFormat(QImage::Format_RGB32);
    Encoder e;
    if (!compress(&e, src.constBits(), src.bytesPerLine(), src.width(), src.height(), quality)) {
        error = Jpeg::tr("Cannot write the JPEG file: %1").arg(QString::fromLatin1(e.err.message));
        return false;
    }
    // Copied out before the Encoder's destructor frees the buffer.
    out = QByteArray(reinterpret_cast<const char *>(e.buffer), qsizetype(e.size));
    return true;
}

} // namespace vistrola::detail
