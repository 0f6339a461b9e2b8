#pragma once
// LZW coding of GIF image data (GIF89a: codes packed least significant bit first, no early
// change, up to 12-bit codes, data in length-prefixed sub-blocks).
//
// Pixel buffers hold one palette index per byte, rows of exactly `width` bytes, top row first.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vistrola {

// A read position over bytes that stay the caller's. Readers never look at data[size] or beyond.
struct ByteStream {
    const std::uint8_t *data = nullptr;
    std::size_t size = 0;
    std::size_t pos = 0;

    std::size_t remaining() const { return pos < size ? size - pos : 0; }
};

// Decodes one image's data. `stream` stands on the minimum-code-size byte (just after the image
// descriptor and any local colour table); `pixels` holds at least height x width bytes and keeps
// whatever it held where the data do not reach.
//
// Nothing is reported: a minimum code size outside 2..9, a code above the next free code, a code
// other than clear once the table is full, and an end code directly after a clear code while data
// remain all put the stream back on the minimum-code-size byte and keep the pixels decoded so far.
// Otherwise the stream is left after the image's last sub-block (the zero-length terminator).
void GifLzwDecode(ByteStream &stream, int height, int width, bool interlaced, std::uint8_t *pixels,
                  std::size_t pixelsSize);

// Appends the coded image data to `out`: the minimum code size (bitsPerPixel, at least 2), the
// codes in sub-blocks of at most 254 bytes, and the zero-length terminator. Every pixel value must
// be below 2^bitsPerPixel. Interlaced images are coded in the four-pass row order.
void GifLzwEncode(std::vector<std::uint8_t> &out, int height, int width, bool interlaced, const std::uint8_t *pixels,
                  int bitsPerPixel);

// The order in which the rows of an image are stored: 0, 1, 2, ... or, interlaced, the rows of the
// passes starting at 0, 4, 2, 1 with steps 8, 8, 4, 2.
std::vector<int> GifRowOrder(int height, bool interlaced);

} // namespace vistrola
