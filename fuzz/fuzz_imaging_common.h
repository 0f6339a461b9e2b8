#pragma once
// Shared by the image fuzz targets: small limits, so a header that promises a huge picture is
// refused instead of exhausting the fuzzer's memory.

#include "imaging/formats_p.h"

#include <cstddef>
#include <cstdint>

namespace vistrola::fuzz {

inline ImageReadOptions smallLimits()
{
    ImageReadOptions o;
    o.maxSide = 4096;
    o.maxPixels = std::int64_t(1) << 18;
    // All pictures of a file together (the multi-image reader): 16 pictures of the largest size.
    o.maxTotalPixels = std::int64_t(1) << 22;
    return o;
}

inline detail::Bytes bytes(const std::uint8_t *data, std::size_t size) { return {data, size}; }

// Runs a decoder and checks what it promises: a picture exactly when there is no error.
template <typename Decode>
void decodeAndCheck(const std::uint8_t *data, std::size_t size, Decode decode)
{
    ImageReadResult r;
    const bool ok = decode(bytes(data, size), smallLimits(), r);
    if (ok && (r.image.isNull() || !r.error.isEmpty()))
        __builtin_trap();
    if (!ok && r.error.isEmpty())
        __builtin_trap();
}

} // namespace vistrola::fuzz
