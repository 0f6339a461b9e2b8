// WebP reader (libwebp, its demuxer and animation decoder) and the EXIF orientation found in its
// chunks: any bytes give a picture or an error, never a crash or a read outside them.

#include "fuzz_imaging_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace vistrola;
    fuzz::decodeAndCheck(data, size, detail::DecodeWebp);
    QSize s;
    QString error;
    (void)detail::WebpSize(fuzz::bytes(data, size), s, error);
    const int o = detail::StoredOrientation(ImageFormat::Webp, fuzz::bytes(data, size));
    if (o < 1 || o > 8)
        __builtin_trap();
    return 0;
}
