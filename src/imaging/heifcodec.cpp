// HEIC/HEIF and AVIF through libheif (HEVC by libde265, AV1 by dav1d or libaom). libheif applies
// the file's own transformations (rotation, mirroring, cropping) while decoding, so these
// pictures come out upright by themselves: the EXIF orientation some of them also carry describes
// the same turn and is not applied again.

#include "imaging/colour_p.h"
#include "imaging/formats_p.h"

#include <QCoreApplication>

#include <libheif/heif.h>

#include <algorithm>
#include <cstdlib>
#include <vector>
#include <memory>
#include <mutex>

namespace vistrola::detail {

namespace {

// The context of this file's texts in the translation catalogues.
struct Heif {
    Q_DECLARE_TR_FUNCTIONS(Heif)
};

struct ContextFree {
    void operator()(heif_context *c) const { heif_context_free(c); }
};
struct HandleFree {
    void operator()(heif_image_handle *h) const { heif_image_handle_release(h); }
};
struct ImageFree {
    void operator()(heif_image *i) const { heif_image_release(i); }
};
struct OptionsFree {
    void operator()(heif_decoding_options *o) const { heif_decoding_options_free(o); }
};

QString formatName(ImageFormat format) { return ImageFormatName(format); }

// Opens the file and its primary picture; false with `error` set when it is not readable.
bool openPrimary(Bytes in, ImageFormat format, const ImageReadOptions &options, std::unique_ptr<heif_context, ContextFree> &ctx,
                 std::unique_ptr<heif_image_handle, HandleFree> &handle, QString &error)
{
    static std::once_flag initOnce;
    std::call_once(initOnce, [] { heif_init(nullptr); });
    ctx.reset(heif_context_alloc());
    if (!ctx) {
        error = Heif::tr("Not enough memory to open the picture.");
        return false;
    }
    // libheif's own guard while parsing; our size check, with its message, comes before decoding.
    heif_context_set_maximum_image_size_limit(ctx.get(), std::max(options.maxSide, kMaxImageSide));
    heif_error e = heif_context_read_from_memory_without_copy(ctx.get(), in.data, in.size, nullptr);
    if (e.code != heif_error_Ok) {
        error = DamagedMessage(formatName(format), QString::fromUtf8(e.message));
        return false;
    }
    heif_image_handle *h = nullptr;
    e = heif_context_get_primary_image_handle(ctx.get(), &h);
    handle.reset(h);
    if (e.code != heif_error_Ok || !h) {
        error = DamagedMessage(formatName(format), QString::fromUtf8(e.message));
        return false;
    }
    return true;
}

// The picture's colour profile as ICC data; an nclx description (what phones write instead of
// ICC data) becomes a matching ICC profile.
QByteArray colourProfile(heif_image_handle *handle)
{
    const heif_color_profile_type type = heif_image_handle_get_color_profile_type(handle);
    if (type == heif_color_profile_type_prof || type == heif_color_profile_type_rICC) {
        const size_t size = heif_image_handle_get_raw_color_profile_size(handle);
        if (size == 0 || size > (std::size_t(16) << 20))
            return {};
        QByteArray icc(qsizetype(size), '\0');
        if (heif_image_handle_get_raw_color_profile(handle, icc.data()).code != heif_error_Ok)
            return {};
        return icc;
    }
    if (type == heif_color_profile_type_nclx) {
        heif_color_profile_nclx *nclx = nullptr;
        if (heif_image_handle_get_nclx_color_profile(handle, &nclx).code != heif_error_Ok || !nclx)
            return {};
        const QByteArray icc = IccForPrimaries(nclx->color_primary_red_x, nclx->color_primary_red_y, nclx->color_primary_green_x,
                                               nclx->color_primary_green_y, nclx->color_primary_blue_x, nclx->color_primary_blue_y,
                                               nclx->color_primary_white_x, nclx->color_primary_white_y);
        heif_nclx_color_profile_free(nclx);
        return icc;
    }
    return {};
}

} // namespace

bool HeifSize(Bytes in, ImageFormat format, QSize &size, QString &error)
{
    std::unique_ptr<heif_context, ContextFree> ctx;
    std::unique_ptr<heif_image_handle, HandleFree> handle;
    ImageReadOptions options;
    if (!openPrimary(in, format, options, ctx, handle, error))
        return false;
    size = QSize(heif_image_handle_get_width(handle.get()), heif_image_handle_get_height(handle.get()));
    return true;
}

namespace {
std::unique_ptr<heif_image_handle, HandleFree> smallestThumbnail(heif_image_handle *handle, int w, int h, QSize atLeast);
// Decodes one picture of the file (the photo or one of its thumbnails) with libheif's transformations.
bool decodeHandle(heif_image_handle *handle, ImageFormat format, const ImageReadOptions &options, ImageReadResult &result);
} // namespace

bool DecodeHeif(Bytes in, ImageFormat format, const ImageReadOptions &options, ImageReadResult &result)
{
    std::unique_ptr<heif_context, ContextFree> ctx;
    std::unique_ptr<heif_image_handle, HandleFree> handle;
    if (!openPrimary(in, format, options, ctx, handle, result.error))
        return false;
    // The size once libheif's transformations are applied, which is the size decoded.
    const int w = heif_image_handle_get_width(handle.get()), h = heif_image_handle_get_height(handle.get());
    result.error = CheckImageSize(w, h, options);
    if (!result.error.isEmpty())
        return false;
    const int codedW = heif_image_handle_get_ispe_width(handle.get()), codedH = heif_image_handle_get_ispe_height(handle.get());
    result.error = CheckImageSize(std::max(codedW, 1), std::max(codedH, 1), options);
    if (!result.error.isEmpty())
        return false;
    result.fullSize = QSize(w, h);
    // A reduced picture will do: phones store a small thumbnail picture beside the photo, which
    // spares decoding the whole photo for the photo list.
    const QSize atLeast = options.atLeastFor ? options.atLeastFor(result.fullSize) : options.atLeast;
    std::unique_ptr<heif_image_handle, HandleFree> thumbnail = smallestThumbnail(handle.get(), w, h, atLeast);
    return decodeHandle(thumbnail ? thumbnail.get() : handle.get(), format, options, result);
}

namespace {

std::unique_ptr<heif_image_handle, HandleFree> smallestThumbnail(heif_image_handle *handle, int w, int h, QSize atLeast)
{
    std::unique_ptr<heif_image_handle, HandleFree> best;
    if (!atLeast.isValid() || atLeast.width() <= 0 || atLeast.height() <= 0)
        return best;
    const int count = std::min(heif_image_handle_get_number_of_thumbnails(handle), 16);
    if (count <= 0)
        return best;
    std::vector<heif_item_id> ids(std::size_t(count), 0);
    const int listed = heif_image_handle_get_list_of_thumbnail_IDs(handle, ids.data(), count);
    for (int i = 0; i < listed; ++i) {
        heif_image_handle *t = nullptr;
        if (heif_image_handle_get_thumbnail(handle, ids[std::size_t(i)], &t).code != heif_error_Ok || !t)
            continue;
        std::unique_ptr<heif_image_handle, HandleFree> candidate(t);
        const std::int64_t tw = heif_image_handle_get_width(t), th = heif_image_handle_get_height(t);
        // Large enough, and with the photo's proportions (to a pixel), so the fitting is unchanged.
        const bool covers = tw >= atLeast.width() && th >= atLeast.height() && tw < w && th < h;
        const bool sameShape = std::abs(tw * h - th * w) <= std::max(w, h);
        const bool smaller = !best || tw * th < std::int64_t(heif_image_handle_get_width(best.get())) * heif_image_handle_get_height(best.get());
        if (covers && sameShape && smaller)
            best = std::move(candidate);
    }
    return best;
}

bool decodeHandle(heif_image_handle *handle, ImageFormat format, const ImageReadOptions &options, ImageReadResult &result)
{
    const bool alpha = heif_image_handle_has_alpha_channel(handle) != 0;
    std::unique_ptr<heif_decoding_options, OptionsFree> decoding(heif_decoding_options_alloc());
    if (!decoding) {
        result.error = Heif::tr("Not enough memory to open the picture.");
        return false;
    }
    decoding->ignore_transformations = 0;
    if (decoding->version >= 2)
        decoding->convert_hdr_to_8bit = 1;
    heif_image *decoded = nullptr;
    const heif_error e = heif_decode_image(handle, &decoded, heif_colorspace_RGB,
                                           alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, decoding.get());
    std::unique_ptr<heif_image, ImageFree> picture(decoded);
    if (e.code != heif_error_Ok || !picture) {
        result.error = e.code == heif_error_Unsupported_feature || e.code == heif_error_Unsupported_filetype
                           ? Heif::tr("This %1 picture cannot be decoded here: %2").arg(formatName(format), QString::fromUtf8(e.message))
                           : DamagedMessage(formatName(format), QString::fromUtf8(e.message));
        return false;
    }
    const int pw = heif_image_get_width(picture.get(), heif_channel_interleaved);
    const int ph = heif_image_get_height(picture.get(), heif_channel_interleaved);
    int stride = 0;
    const std::uint8_t *plane = heif_image_get_plane_readonly(picture.get(), heif_channel_interleaved, &stride);
    if (!plane || pw <= 0 || ph <= 0 || !CheckImageSize(pw, ph, options).isEmpty()
        || heif_image_get_bits_per_pixel_range(picture.get(), heif_channel_interleaved) != 8) {
        result.error = DamagedMessage(formatName(format));
        return false;
    }
    QImage image(pw, ph, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) {
        result.error = Heif::tr("Not enough memory to open the picture.");
        return false;
    }
    const int channels = alpha ? 4 : 3;
    for (int y = 0; y < ph; ++y) {
        const std::uint8_t *s = plane + std::ptrdiff_t(y) * stride;
        auto *d = reinterpret_cast<std::uint32_t *>(image.scanLine(y));
        for (int x = 0; x < pw; ++x, s += channels)
            d[x] = (std::uint32_t(alpha ? s[3] : 0xFF) << 24) | (std::uint32_t(s[0]) << 16) | (std::uint32_t(s[1]) << 8) | s[2];
    }
    ConvertToSrgb(image, colourProfile(handle));
    result.image = std::move(image);
    return true;
}

} // namespace

} // namespace vistrola::detail
