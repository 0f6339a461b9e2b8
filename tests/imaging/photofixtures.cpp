/*
 * Builds test photos in memory: a colour chart, its pixels rearranged for an EXIF orientation, and
 * JPEG, PNG, TIFF, HEIC/AVIF and WebP files carrying an orientation tag, an ICC profile, an nclx
 * box, a thumbnail or CMYK samples. ExifBlockWithOrientation makes the EXIF block, which each
 * container function splices in by hand (JPEG APP1, PNG eXIf, WebP EXIF chunk) or hands to
 * libheif. Pixels are encoded through EncodeImage or directly with libheif, libwebp, libjpeg and
 * lcms2. Psnr and MeanAbsDifference score results after converting both pictures to RGB32.
 */
#include "photofixtures.h"

#include "imaging/imageio.h"

#include <QPainter>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <jpeglib.h>
#include <lcms2.h>
#include <libheif/heif.h>
#include <webp/encode.h>
#include <zlib.h>

namespace vistrola::test {

QImage ColourChart(int width, int height)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(qRgb(128, 128, 128));
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    static const QRgb patches[] = {
        qRgb(200, 30, 30),  qRgb(30, 180, 40),  qRgb(30, 50, 200),  qRgb(230, 210, 20),
        qRgb(20, 190, 200), qRgb(190, 40, 180), qRgb(240, 150, 60), qRgb(90, 150, 60),
        qRgb(250, 200, 190), qRgb(180, 220, 180), qRgb(170, 180, 240), qRgb(120, 80, 50),
    };
    const int cols = 4, rows = 4;
    // A 4 x 4 grid: the twelve patches fill rows 0 to 2 and greys fill row 3. For 320 x 240 each
    // cell is 80 x 60 and each patch 64 x 48, inset by 8 and 6.
    const double cw = width / double(cols), ch = height / double(rows);
    for (int i = 0; i < 12; ++i) {
        const int c = i % cols, r = i / cols;
        p.setBrush(QColor(patches[i]));
        p.drawRect(QRectF(c * cw + cw * 0.1, r * ch + ch * 0.1, cw * 0.8, ch * 0.8));
    }
    for (int i = 0; i < cols; ++i) {
        // Grey levels 20, 90, 160 and 230 from left to right.
        const int v = 20 + i * 70;
        p.setBrush(QColor(v, v, v));
        p.drawRect(QRectF(i * cw + cw * 0.1, 3 * ch + ch * 0.1, cw * 0.8, ch * 0.8));
    }
    // The top-left corner mark: white over black, off-centre so that mirrors show too.
    p.setBrush(Qt::white);
    // Drawn after the patches, so it lies over the first one. The white bar is twice as wide as
    // the black block below it, so a left-right mirror moves the mark to the right edge and an
    // upside-down flip puts black above white.
    p.drawRect(QRectF(0, 0, cw * 0.6, ch * 0.3));
    p.setBrush(Qt::black);
    p.drawRect(QRectF(0, ch * 0.3, cw * 0.3, ch * 0.3));
    p.end();
    return img;
}

QImage StoredForOrientation(const QImage &upright, int o)
{
    const int W = upright.width(), H = upright.height();
    // Where the stored rows and columns begin in the upright picture, per the tag's table.
    enum Side { Top, Bottom, Left, Right };
    // Indexed by the tag value; entry 0 repeats entry 1, so o must be 0..8.
    static const Side rowSide[9] = {Top, Top, Top, Bottom, Bottom, Left, Right, Right, Left};
    static const Side colSide[9] = {Left, Left, Right, Right, Left, Top, Top, Bottom, Bottom};
    const Side row = rowSide[o], col = colSide[o];
    // For 5 to 8 the stored picture has width and height swapped.
    const bool sideways = row == Left || row == Right;
    QImage stored(sideways ? H : W, sideways ? W : H, QImage::Format_RGB32);
    for (int sy = 0; sy < stored.height(); ++sy)
        for (int sx = 0; sx < stored.width(); ++sx) {
            int x, y;
            if (!sideways) {
                y = row == Top ? sy : H - 1 - sy;
                x = col == Left ? sx : W - 1 - sx;
            } else {
                // Example o = 6 (row Right, col Top): stored row sy is upright column W-1-sy read
                // downwards, so the stored first row is the upright right edge, i.e. the picture
                // turned a quarter anticlockwise.
                x = row == Left ? sy : W - 1 - sy;
                y = col == Top ? sx : H - 1 - sx;
            }
            stored.setPixel(sx, sy, upright.pixel(x, y));
        }
    return stored;
}

QByteArray ExifBlockWithOrientation(int o)
{
    // The block is 32 bytes: 6 of header, 8 of TIFF header, 2 of count, 12 of entry, 4 of next-IFD
    // offset.
    QByteArray b("Exif\0\0", 6);
    b += QByteArray("MM\0\x2A\0\0\0\x08", 8); // big-endian, IFD 0 at offset 8
    b += QByteArray("\0\x01", 2);              // one entry
    // Tag 0x0112 (Orientation), type 3 (SHORT), count 1; the SHORT sits left-justified in the
    // 4-byte value field, so big-endian it is 0 then o, then 2 padding bytes. o must fit in one
    // byte.
    b += QByteArray("\x01\x12\0\x03\0\0\0\x01", 8);
    b += char(0);
    b += char(o);
    b += QByteArray(2, '\0');
    b += QByteArray(4, '\0'); // no next IFD
    return b;
}

QByteArray JpegWithOrientation(const QImage &stored, int o, int quality)
{
    QByteArray jpeg;
    EncodeImage(stored, ImageFormat::Jpeg, jpeg, nullptr, quality);
    const QByteArray exif = ExifBlockWithOrientation(o);
    QByteArray app1("\xFF\xE1", 2);
    // The big-endian segment length counts its own two bytes: 32 bytes of EXIF give 34.
    app1 += char((exif.size() + 2) >> 8);
    app1 += char((exif.size() + 2) & 0xFF);
    app1 += exif;
    // Inserted right after the 2-byte SOI marker, ahead of every segment EncodeImage wrote.
    jpeg.insert(2, app1);
    return jpeg;
}

QByteArray PngWithOrientation(const QImage &stored, int o)
{
    QByteArray png;
    EncodeImage(stored, ImageFormat::Png, png);
    // PNG eXIf holds the TIFF structure without the "Exif\0\0" header: 26 bytes.
    const QByteArray data = ExifBlockWithOrientation(o).mid(6);
    QByteArray chunk;
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk += char((data.size() >> shift) & 0xFF);
    const QByteArray typed = QByteArray("eXIf") + data;
    chunk += typed;
    // The CRC covers the chunk type and data, not the length.
    const uLong crc = crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size()));
    for (int shift = 24; shift >= 0; shift -= 8)
        chunk += char((crc >> shift) & 0xFF);
    // Inserted before the first IDAT's 4-byte length field, so eXIf comes ahead of the image data.
    png.insert(png.indexOf("IDAT") - 4, chunk);
    return png;
}

QByteArray TiffWithOrientation(const QImage &stored, int o)
{
    QByteArray tiff;
    EncodeImage(stored, ImageFormat::Tiff, tiff);
    // Our writer stores the tag as top-left; its entry (little-endian) gets the new value.
    const QByteArray entry("\x12\x01\x03\x00\x01\x00\x00\x00\x01\x00", 10);
    const qsizetype at = tiff.indexOf(entry);
    // When no such entry is found the file is returned unchanged.
    if (at >= 0)
        tiff[at + 8] = char(o);
    return tiff;
}

namespace {

heif_compression_format heifFormat(const char *compression)
{
    // Any string other than "av1" selects HEVC.
    return std::strcmp(compression, "av1") == 0 ? heif_compression_AV1 : heif_compression_HEVC;
}

// libheif writer callback: appends each piece to the QByteArray given as userdata and reports
// success.
heif_error writeToByteArray(heif_context *, const void *data, size_t size, void *userdata)
{
    static_cast<QByteArray *>(userdata)->append(static_cast<const char *>(data), qsizetype(size));
    return heif_error{heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

void appendLe32(QByteArray &b, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b += char((v >> (8 * i)) & 0xFF);
}

// The size field counts only the data; an odd size gets one pad byte that the size leaves out.
QByteArray riffChunk(const char *fourcc, const QByteArray &data)
{
    QByteArray c(fourcc, 4);
    appendLe32(c, quint32(data.size()));
    c += data;
    if (data.size() & 1)
        c += '\0';
    return c;
}

} // namespace

bool HaveHeifEncoder(const char *compression)
{
    return heif_have_encoder_for_format(heifFormat(compression)) != 0;
}

QByteArray HeifFile(const QImage &image, const char *compression, int quality, int heifOrientation, int exifOrientation, bool p3,
                    const QImage &thumbnail)
{
    // Empty bytes tell the caller the encoder is missing.
    if (!HaveHeifEncoder(compression))
        return {};
    // The unique_ptrs release the context, encoder and images on every early return.
    std::unique_ptr<heif_context, void (*)(heif_context *)> ctx(heif_context_alloc(), heif_context_free);
    heif_encoder *encoder = nullptr;
    if (heif_context_get_encoder_for_format(ctx.get(), heifFormat(compression), &encoder).code != heif_error_Ok)
        return {};
    std::unique_ptr<heif_encoder, void (*)(heif_encoder *)> enc(encoder, heif_encoder_release);
    heif_encoder_set_lossy_quality(encoder, quality);
    if (heifFormat(compression) == heif_compression_AV1)
        heif_encoder_set_parameter(encoder, "speed", "8");
    // RGB888 gives three bytes per pixel; rows are copied one by one because libheif's stride and
    // Qt's padded scanline may differ.
    const QImage src = image.convertToFormat(QImage::Format_RGB888);
    heif_image *raw = nullptr;
    heif_image_create(src.width(), src.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &raw);
    std::unique_ptr<heif_image, void (*)(const heif_image *)> img(raw, heif_image_release);
    heif_image_add_plane(raw, heif_channel_interleaved, src.width(), src.height(), 8);
    int stride = 0;
    std::uint8_t *plane = heif_image_get_plane(raw, heif_channel_interleaved, &stride);
    for (int y = 0; y < src.height(); ++y)
        std::memcpy(plane + std::ptrdiff_t(y) * stride, src.constScanLine(y), std::size_t(src.width()) * 3);
    heif_color_profile_nclx *nclx = heif_nclx_color_profile_alloc();
    // BT.709 primaries are sRGB's, SMPTE EG 432-1 are Display P3's; both use the sRGB transfer
    // curve, BT.601 matrix and full range.
    nclx->color_primaries = p3 ? heif_color_primaries_SMPTE_EG_432_1 : heif_color_primaries_ITU_R_BT_709_5;
    nclx->transfer_characteristics = heif_transfer_characteristic_IEC_61966_2_1;
    nclx->matrix_coefficients = heif_matrix_coefficients_ITU_R_BT_601_6;
    nclx->full_range_flag = 1;
    heif_image_set_nclx_color_profile(raw, nclx);
    std::unique_ptr<heif_encoding_options, void (*)(heif_encoding_options *)> options(heif_encoding_options_alloc(),
                                                                                      heif_encoding_options_free);
    options->output_nclx_profile = nclx;
    // That field exists only from options version 4; setting it to 0 keeps the nclx box in the
    // file.
    if (options->version >= 4)
        options->macOS_compatibility_workaround_no_nclx_profile = 0;
    // Written as libheif's rotation and mirror boxes.
    options->image_orientation = heif_orientation(heifOrientation);
    heif_image_handle *handle = nullptr;
    const heif_error e = heif_context_encode_image(ctx.get(), raw, encoder, options.get(), &handle);
    heif_nclx_color_profile_free(nclx);
    if (e.code != heif_error_Ok)
        return {};
    // Stored as a thumbnail of the main image, fitted into 160: 320 x 240 becomes 160 x 120.
    if (!thumbnail.isNull()) {
        const QImage t = thumbnail.convertToFormat(QImage::Format_RGB888);
        heif_image *traw = nullptr;
        heif_image_create(t.width(), t.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &traw);
        std::unique_ptr<heif_image, void (*)(const heif_image *)> timg(traw, heif_image_release);
        heif_image_add_plane(traw, heif_channel_interleaved, t.width(), t.height(), 8);
        int tstride = 0;
        std::uint8_t *tplane = heif_image_get_plane(traw, heif_channel_interleaved, &tstride);
        for (int y = 0; y < t.height(); ++y)
            std::memcpy(tplane + std::ptrdiff_t(y) * tstride, t.constScanLine(y), std::size_t(t.width()) * 3);
        heif_image_handle *thumbHandle = nullptr;
        if (heif_context_encode_thumbnail(ctx.get(), traw, handle, encoder, options.get(), 160, &thumbHandle).code != heif_error_Ok)
            return {};
        heif_image_handle_release(thumbHandle);
    }
    if (exifOrientation > 0) {
        // libheif wants the EXIF block without "Exif\0\0" but with a 4-byte offset to the header.
        QByteArray exif = ExifBlockWithOrientation(exifOrientation).mid(6);
        // Four zero bytes: the TIFF header starts right after the offset field.
        exif.prepend(QByteArray(4, '\0'));
        heif_context_add_exif_metadata(ctx.get(), handle, exif.constData(), int(exif.size()));
    }
    // The handle is released before writing, once the thumbnail and EXIF that refer to it are
    // added.
    heif_image_handle_release(handle);
    QByteArray out;
    heif_writer writer;
    writer.writer_api_version = 1;
    writer.write = writeToByteArray;
    if (heif_context_write(ctx.get(), &writer, &out).code != heif_error_Ok)
        return {};
    return out;
}

QByteArray WebpFile(const QImage &image, int quality, const QByteArray &icc, int exifOrientation)
{
    const bool alpha = image.hasAlphaChannel();
    // On little-endian machines RGB32 and ARGB32 lie in memory as B, G, R, A, the order the BGRA
    // encoders read.
    const QImage src = image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    std::uint8_t *encoded = nullptr;
    const size_t size = quality < 0
                            ? WebPEncodeLosslessBGRA(src.constBits(), src.width(), src.height(), int(src.bytesPerLine()), &encoded)
                            : WebPEncodeBGRA(src.constBits(), src.width(), src.height(), int(src.bytesPerLine()), float(quality), &encoded);
    const QByteArray simple(reinterpret_cast<const char *>(encoded), qsizetype(size));
    WebPFree(encoded);
    // Without ICC or EXIF, or when encoding gave under 20 bytes (0 on failure), the simple file is
    // returned as is.
    if (simple.size() < 20 || (icc.isEmpty() && exifOrientation == 0))
        return simple;
    // The extended form: VP8X with its flags, ICCP, the picture's chunks, EXIF.
    QByteArray vp8x(10, '\0');
    // VP8X flags: 0x20 ICC, 0x10 alpha, 0x08 EXIF.
    vp8x[0] = char((icc.isEmpty() ? 0 : 0x20) | (alpha ? 0x10 : 0) | (exifOrientation ? 0x08 : 0));
    for (int i = 0; i < 3; ++i) {
        // Canvas width and height minus one as 24-bit little-endian numbers: 320 x 240 gives 3F 01
        // 00 and EF 00 00.
        vp8x[4 + i] = char(((src.width() - 1) >> (8 * i)) & 0xFF);
        vp8x[7 + i] = char(((src.height() - 1) >> (8 * i)) & 0xFF);
    }
    QByteArray body("WEBP");
    body += riffChunk("VP8X", vp8x);
    if (!icc.isEmpty())
        body += riffChunk("ICCP", icc);
    // Dropping the 12-byte "RIFF", size and "WEBP" header leaves the encoder's image chunks,
    // placed after VP8X and ICCP and before EXIF.
    body += simple.mid(12);
    if (exifOrientation)
        body += riffChunk("EXIF", ExifBlockWithOrientation(exifOrientation).mid(6));
    QByteArray out("RIFF");
    // The RIFF size counts everything from "WEBP" on.
    appendLe32(out, quint32(body.size()));
    return out + body;
}

namespace {

// An RGB matrix profile of D65 white, `primaries` and one tone curve for all three channels, as
// ICC bytes; the curve is freed.
QByteArray rgbProfile(const cmsCIExyYTRIPLE &primaries, cmsToneCurve *curve)
{
    const cmsCIExyY white = {0.3127, 0.3290, 1.0};
    cmsToneCurve *curves[3] = {curve, curve, curve};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
    // The curve is freed once the profile is built, so each caller passes a new curve.
    cmsFreeToneCurve(curve);
    cmsUInt32Number size = 0;
    // The first call with a null buffer only reports the size; the second fills the buffer.
    cmsSaveProfileToMem(profile, nullptr, &size);
    QByteArray icc(qsizetype(size), '\0');
    cmsSaveProfileToMem(profile, icc.data(), &size);
    cmsCloseProfile(profile);
    return icc;
}

} // namespace

QByteArray AdobeRgbProfile()
{
    // Adobe RGB's gamma of 563/256, about 2.199, with its red, green and blue primaries.
    return rgbProfile({{0.64, 0.33, 1.0}, {0.21, 0.71, 1.0}, {0.15, 0.06, 1.0}}, cmsBuildGamma(nullptr, 563.0 / 256.0));
}

QByteArray DisplayP3Profile()
{
    // The sRGB curve: linear near black, then a 2.4 power.
    const cmsFloat64Number srgb[5] = {2.4, 1.0 / 1.055, 0.055 / 1.055, 1.0 / 12.92, 0.04045};
    // Type 4 gives Y = (aX + b)^2.4 above X = 0.04045 and X/12.92 below; X = 0.5 gives about
    // 0.214.
    return rgbProfile({{0.680, 0.320, 1.0}, {0.265, 0.690, 1.0}, {0.150, 0.060, 1.0}},
                      cmsBuildParametricToneCurve(nullptr, 4, srgb));
}

QImage FromSrgb(const QImage &srgb, const QByteArray &icc)
{
    QImage out = srgb.convertToFormat(QImage::Format_RGB32);
    cmsHPROFILE from = cmsCreate_sRGBProfile();
    cmsHPROFILE to = cmsOpenProfileFromMem(icc.constData(), cmsUInt32Number(icc.size()));
    // Relative colorimetric from sRGB to the profile, four bytes per pixel to match RGB32's
    // layout.
    cmsHTRANSFORM t = cmsCreateTransform(from, TYPE_BGRA_8, to, TYPE_BGRA_8, INTENT_RELATIVE_COLORIMETRIC, 0);
    for (int y = 0; y < out.height(); ++y)
        cmsDoTransform(t, out.constScanLine(y), out.scanLine(y), cmsUInt32Number(out.width()));
    cmsDeleteTransform(t);
    cmsCloseProfile(from);
    cmsCloseProfile(to);
    // Every pixel is made opaque whatever the transform left in the fourth byte.
    for (int y = 0; y < out.height(); ++y) {
        auto *p = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            p[x] |= 0xFF000000u;
    }
    return out;
}

namespace {

// Wraps a libjpeg compressor writing to memory: the constructor sets size, input colour space and
// quality; the caller starts compression and writes rows; finish copies the bytes out and frees
// everything.
struct JpegOut {
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    JpegOut(int w, int h, int components, J_COLOR_SPACE in, int quality)
    {
        c.err = jpeg_std_error(&err);
        jpeg_create_compress(&c);
        jpeg_mem_dest(&c, &buffer, &size);
        c.image_width = JDIMENSION(w);
        c.image_height = JDIMENSION(h);
        c.input_components = components;
        c.in_color_space = in;
        // jpeg_set_defaults must come after in_color_space, since the defaults are chosen from it.
        jpeg_set_defaults(&c);
        jpeg_set_quality(&c, quality, TRUE);
    }
    QByteArray finish()
    {
        jpeg_finish_compress(&c);
        QByteArray out(reinterpret_cast<const char *>(buffer), qsizetype(size));
        jpeg_destroy_compress(&c);
        // Frees the buffer libjpeg allocated for the memory destination.
        std::free(buffer);
        return out;
    }
};

} // namespace

QByteArray JpegWithIcc(const QImage &pixels, const QByteArray &icc, int quality)
{
    const QImage src = pixels.convertToFormat(QImage::Format_RGB888);
    JpegOut j(src.width(), src.height(), 3, JCS_RGB, quality);
    jpeg_start_compress(&j.c, TRUE);
    // Written after jpeg_start_compress and before any row, as the APP2 markers must precede the
    // image data.
    jpeg_write_icc_profile(&j.c, reinterpret_cast<const JOCTET *>(icc.constData()), unsigned(icc.size()));
    while (j.c.next_scanline < j.c.image_height) {
        // The const_cast only satisfies libjpeg's row type; the rows are read, not changed.
        JSAMPROW row = const_cast<JSAMPROW>(src.constScanLine(int(j.c.next_scanline)));
        jpeg_write_scanlines(&j.c, &row, 1);
    }
    return j.finish();
}

QByteArray CmykJpeg(const QImage &srgb, bool adobe, int quality)
{
    const QImage src = srgb.convertToFormat(QImage::Format_RGB32);
    JpegOut j(src.width(), src.height(), 4, JCS_CMYK, quality);
    if (adobe) {
        // YCCK output keeps the Adobe marker, which tells readers the samples are inverted.
        jpeg_set_colorspace(&j.c, JCS_YCCK);
    } else {
        jpeg_set_colorspace(&j.c, JCS_CMYK);
        j.c.write_Adobe_marker = FALSE;
    }
    jpeg_start_compress(&j.c, TRUE);
    std::vector<std::uint8_t> row(std::size_t(src.width()) * 4);
    while (j.c.next_scanline < j.c.image_height) {
        const auto *p = reinterpret_cast<const QRgb *>(src.constScanLine(int(j.c.next_scanline)));
        for (int x = 0; x < src.width(); ++x) {
            // Ink amounts C = 255 - R ..., K = 0; Adobe stores them inverted.
            const int v[4] = {255 - qRed(p[x]), 255 - qGreen(p[x]), 255 - qBlue(p[x]), 0};
            for (int i = 0; i < 4; ++i)
                row[std::size_t(x) * 4 + std::size_t(i)] = std::uint8_t(adobe ? 255 - v[i] : v[i]);
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&j.c, &r, 1);
    }
    return j.finish();
}

double MeanAbsDifference(const QImage &a, const QImage &b)
{
    // 255 is the largest possible mean, so a size mismatch or null picture scores as worst.
    if (a.size() != b.size() || a.isNull())
        return 255;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c) {
            const QRgb p = x.pixel(c, r), q = y.pixel(c, r);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    // Divides by three channels per pixel: one channel off by 3 in every pixel gives 1.0.
    return sum / (3.0 * x.width() * x.height());
}

double Psnr(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double se = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c) {
            const QRgb p = x.pixel(c, r), q = y.pixel(c, r);
            const int d[3] = {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)};
            for (int v : d)
                se += double(v) * v;
        }
    if (se == 0)
        return 99;
    const double mse = se / (3.0 * x.width() * x.height());
    // Every channel off by 1 gives MSE 1 and about 48.1 dB; off by 5 gives MSE 25 and about 34.2
    // dB.
    return 10 * std::log10(255.0 * 255.0 / mse);
}

} // namespace vistrola::test
