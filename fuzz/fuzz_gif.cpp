// GIF container and LZW decoder: every frame of any bytes, and the picture the image layer makes.

#include "codecs/gif.h"
#include "fuzz_imaging_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace vistrola;
    GifFile gif;
    GifReadOptions options;
    options.maxPixels = std::int64_t(1) << 18;
    QString error;
    if (ReadGif(data, size, gif, &error, options)) {
        for (const GifFrame &f : gif.frames)
            if (f.pixels.size() != std::size_t(f.width) * std::size_t(f.height))
                __builtin_trap();
    }
    fuzz::decodeAndCheck(data, size, detail::DecodeGifImage);
    return 0;
}
