// PNG reader (libpng): any bytes give a picture or an error, never a crash or a read outside them.

#include "fuzz_imaging_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace vistrola;
    fuzz::decodeAndCheck(data, size, detail::DecodePng);
    QSize s;
    QString error;
    (void)detail::PngSize(fuzz::bytes(data, size), s, error);
    // The EXIF orientation found in the file's segments, chunks or directory.
    const int o = detail::StoredOrientation(ImageFormat::Png, fuzz::bytes(data, size));
    if (o < 1 || o > 8)
        __builtin_trap();
    return 0;
}
