// WebP through libwebp: still pictures (lossy and lossless, with or without alpha) decoded straight
// into the picture, reduced by libwebp's own scaler when a smaller picture is enough; animations
// give their first frame as shown on the canvas. The ICCP and EXIF chunks come from the demuxer.

#include "imaging/colour_p.h"
#include "imaging/formats_p.h"

#include <QCoreApplication>

#include <webp/decode.h>
#include <webp/demux.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace vistrola::detail {

namespace {

// The context of this file's texts in the translation catalogues.
struct Webp {
    Q_DECLARE_TR_FUNCTIONS(Webp)
};

// Deleters so std::unique_ptr frees the demuxer and animation decoder on every return path.
struct DemuxFree {
    void operator()(WebPDemuxer *d) const { WebPDemuxDelete(d); }
};
struct AnimFree {
    void operator()(WebPAnimDecoder *d) const { WebPAnimDecoderDelete(d); }
};

// Copies out the first chunk with this four-character code (libwebp numbers chunks from 1), since
// the iterator points into the demuxer's input; empty when there is none.
QByteArray chunk(const WebPDemuxer *demux, const char fourcc[4])
{
    WebPChunkIterator it;
    std::memset(&it, 0, sizeof it);
    QByteArray bytes;
    if (WebPDemuxGetChunk(demux, fourcc, 1, &it))
        bytes = QByteArray(reinterpret_cast<const char *>(it.chunk.bytes), qsizetype(it.chunk.size));
    WebPDemuxReleaseChunkIterator(&it);
    return bytes;
}

// The first frame of an animation, composed on its canvas.
bool decodeAnimation(Bytes in, int w, int h, QImage &image, QString &error)
{
    WebPAnimDecoderOptions opts;
    if (!WebPAnimDecoderOptionsInit(&opts)) {
        error = DamagedMessage(QStringLiteral("WebP"));
        return false;
    }
    // Non-premultiplied BGRA bytes match QImage::Format_ARGB32 on little-endian machines, so rows
    // copy as they are.
    opts.color_mode = MODE_BGRA;
    opts.use_threads = 0;
    const WebPData data = {in.data, in.size};
    std::unique_ptr<WebPAnimDecoder, AnimFree> dec(WebPAnimDecoderNew(&data, &opts));
    WebPAnimInfo info;
    // The canvas must match the size WebPGetFeatures reported, since the image and the row copy
    // below are sized from it.
    if (!dec || !WebPAnimDecoderGetInfo(dec.get(), &info) || int(info.canvas_width) != w || int(info.canvas_height) != h) {
        error = DamagedMessage(QStringLiteral("WebP"));
        return false;
    }
    std::uint8_t *pixels = nullptr;
    int timestamp = 0;
    // A single call takes only the first frame; the buffer belongs to the decoder and lives until
    // it is deleted.
    if (!WebPAnimDecoderGetNext(dec.get(), &pixels, &timestamp) || !pixels) {
        error = DamagedMessage(QStringLiteral("WebP"));
        return false;
    }
    image = QImage(w, h, QImage::Format_ARGB32);
    if (image.isNull()) {
        error = Webp::tr("Not enough memory to open the picture.");
        return false;
    }
    // The decoder's rows are packed at w * 4 bytes and are copied before the decoder is freed on
    // return.
    for (int y = 0; y < h; ++y)
        std::memcpy(image.scanLine(y), pixels + std::size_t(y) * std::size_t(w) * 4, std::size_t(w) * 4);
    return true;
}

} // namespace

bool WebpSize(Bytes in, QSize &size, QString &error)
{
    WebPBitstreamFeatures f;
    if (WebPGetFeatures(in.data, in.size, &f) != VP8_STATUS_OK) {
        error = DamagedMessage(QStringLiteral("WebP"));
        return false;
    }
    size = QSize(f.width, f.height);
    return true;
}

bool DecodeWebp(Bytes in, const ImageReadOptions &options, ImageReadResult &result)
{
    WebPBitstreamFeatures f;
    const VP8StatusCode status = WebPGetFeatures(in.data, in.size, &f);
    if (status != VP8_STATUS_OK) {
        // Unsupported features get their own message; any other failure reads as a damaged file.
        result.error = status == VP8_STATUS_UNSUPPORTED_FEATURE ? Webp::tr("This WebP picture uses a feature that cannot be decoded.")
                                                                : DamagedMessage(QStringLiteral("WebP"));
        return false;
    }
    const int w = f.width, h = f.height;
    result.error = CheckImageSize(w, h, options);
    if (!result.error.isEmpty())
        return false;
    // The stored size, even when a smaller picture is decoded below.
    result.fullSize = QSize(w, h);

    const WebPData data = {in.data, in.size};
    std::unique_ptr<WebPDemuxer, DemuxFree> demux(WebPDemux(&data));
    QImage image;
    if (f.has_animation) {
        if (!decodeAnimation(in, w, h, image, result.error))
            return false;
    } else {
        // libwebp's scaler gives exactly the size asked for: the smallest with the picture's
        // proportions that still covers what the caller needs.
        int dw = w, dh = h;
        // A callback, when set, derives the needed size from the full size; otherwise the fixed
        // size is used.
        const QSize atLeast = options.atLeastFor ? options.atLeastFor(result.fullSize) : options.atLeast;
        if (atLeast.isValid() && atLeast.width() > 0 && atLeast.height() > 0 && (atLeast.width() < w || atLeast.height() < h)) {
            // The larger ratio keeps both sides at least as big as asked: 4000x2000 with atLeast
            // 1000x400 gives max(0.25, 0.2) = 0.25, so 1000x500.
            const double scale = std::max(double(atLeast.width()) / w, double(atLeast.height()) / h);
            if (scale < 1) {
                // ceil stops the side that set the ratio from falling below the target; clamp
                // keeps each side between 1 and the stored size.
                dw = std::clamp(int(std::ceil(w * scale)), 1, w);
                dh = std::clamp(int(std::ceil(h * scale)), 1, h);
            }
        }
        // libwebp writes straight into this image, so its format follows the alpha flag now.
        image = QImage(dw, dh, f.has_alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        if (image.isNull()) {
            result.error = Webp::tr("Not enough memory to open the picture.");
            return false;
        }
        WebPDecoderConfig config;
        if (!WebPInitDecoderConfig(&config)) {
            result.error = DamagedMessage(QStringLiteral("WebP"));
            return false;
        }
        if (dw != w || dh != h) {
            config.options.use_scaling = 1;
            config.options.scaled_width = dw;
            config.options.scaled_height = dh;
        }
        config.output.colorspace = MODE_BGRA;
        // libwebp fills the image's own pixels, given their stride and total size, instead of
        // allocating.
        config.output.is_external_memory = 1;
        config.output.u.RGBA.rgba = image.bits();
        config.output.u.RGBA.stride = int(image.bytesPerLine());
        config.output.u.RGBA.size = std::size_t(image.sizeInBytes());
        const VP8StatusCode decoded = WebPDecode(in.data, in.size, &config);
        // Runs before the status check so it also runs on failure; with external memory the pixels
        // stay owned by QImage.
        WebPFreeDecBuffer(&config.output);
        if (decoded != VP8_STATUS_OK) {
            result.error = DamagedMessage(QStringLiteral("WebP"));
            return false;
        }
        if (!f.has_alpha) {
            // MODE_BGRA writes 0xFF alpha for opaque pictures already; RGB32 wants it set anyway.
            for (int y = 0; y < dh; ++y) {
                auto *p = reinterpret_cast<std::uint32_t *>(image.scanLine(y));
                for (int x = 0; x < dw; ++x)
                    p[x] |= 0xFF000000u;
            }
        }
    }
    // Without a demuxer the picture stays as decoded; otherwise its ICCP chunk, empty when absent,
    // goes to ConvertToSrgb.
    if (demux)
        ConvertToSrgb(image, chunk(demux.get(), "ICCP"));
    result.image = std::move(image);
    return true;
}

} // namespace vistrola::detail
