#pragma once
// LZW coding of TIFF strips and tiles (codes packed most significant bit first, clear code 256,
// end code 257, early change, up to 12-bit codes).
//
// Both coders keep their state between calls in a caller-held pointer: the first call of a strip
// (with an empty pointer) creates it, calls with data continue, and a call without data ends the
// strip and frees the state.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace vistrola {

struct TiffLzwDecoderState;
struct TiffLzwEncoderState;

// Deleters, so the states can stay opaque inside std::unique_ptr.
struct TiffLzwDecoderStateDeleter { void operator()(TiffLzwDecoderState *s) const; };
struct TiffLzwEncoderStateDeleter { void operator()(TiffLzwEncoderState *s) const; };
using TiffLzwDecoderHandle = std::unique_ptr<TiffLzwDecoderState, TiffLzwDecoderStateDeleter>;
using TiffLzwEncoderHandle = std::unique_ptr<TiffLzwEncoderState, TiffLzwEncoderStateDeleter>;

// Decodes the next row of `lineSize` bytes from the strip `data` (`size` bytes). The first call
// takes the strip; later calls only need a non-null `data` to go on (the strip of the first call
// is used throughout). Returns a buffer whose first `lineSize` bytes are the row, with `*valid`
// (when given) the number of them that were decoded: fewer when the end code or the end of the
// data came first. Returns nullptr on a damaged code stream (the strip stays failed) and when
// `data` is nullptr, which ends the strip and frees the state (`state` is then empty). Line sizes
// above 1 GiB are refused (nullptr).
const std::uint8_t *TiffLzwDecode(const std::uint8_t *data, std::size_t size, std::size_t lineSize,
                                  TiffLzwDecoderHandle &state, std::size_t *valid = nullptr);

// Codes `count` more bytes of a strip and appends the output to `out`. A call with `data` nullptr
// writes the last code and the end code, pads the last byte with zero bits and frees the state.
void TiffLzwEncode(const std::uint8_t *data, std::size_t count, std::vector<std::uint8_t> &out,
                   TiffLzwEncoderHandle &state);

// Conveniences over the two calls above for a whole strip.
// Decodes up to `outSize` bytes in rows of `lineSize`; returns the number of bytes decoded, or -1
// when the code stream is damaged.
std::int64_t TiffLzwDecodeStrip(const std::uint8_t *data, std::size_t size, std::size_t lineSize, std::uint8_t *out,
                                std::size_t outSize);
std::vector<std::uint8_t> TiffLzwEncodeStrip(const std::uint8_t *data, std::size_t size, std::size_t lineSize);

} // namespace vistrola
