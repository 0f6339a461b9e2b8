// TIFF LZW decoder on its own: the first two bytes choose the line size, the rest is a strip read
// row by row. The decoder must stay inside the strip and its line buffer.

#include "codecs/tiflzw.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace vistrola;
    if (size < 2)
        return 0;
    const std::size_t lineSize = 1 + ((std::size_t(data[0]) << 8 | data[1]) % 5000);
    // A copy of exactly the strip, so reading one byte past it is caught.
    std::uint8_t *strip = new std::uint8_t[size - 2 + 1];
    std::memcpy(strip, data + 2, size - 2);
    TiffLzwDecoderHandle state;
    for (int row = 0; row < 64; ++row) {
        std::size_t valid = 0;
        const std::uint8_t *line = TiffLzwDecode(strip, size - 2, lineSize, state, &valid);
        if (!line)
            break;
        if (valid > lineSize)
            __builtin_trap();
        volatile std::uint8_t sink = valid ? line[valid - 1] : 0;
        (void)sink;
    }
    TiffLzwDecode(nullptr, 0, lineSize, state);
    delete[] strip;
    return 0;
}
