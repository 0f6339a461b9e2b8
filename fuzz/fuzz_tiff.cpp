// TIFF path: libtiff's container parsing, our LZW decoding of strips and tiles with the predictor,
// the uncompressed copy and libtiff's RGBA conversion.

#include "fuzz_imaging_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace vistrola;
    fuzz::decodeAndCheck(data, size, detail::DecodeTiff);
    // The EXIF orientation found in the file's segments, chunks or directory.
    const int o = detail::StoredOrientation(ImageFormat::Tiff, fuzz::bytes(data, size));
    if (o < 1 || o > 8)
        __builtin_trap();
    return 0;
}
