#pragma once
// The two rounding rules every computation of the program uses.
//
//   Round(x)         nearest integer, halves to even, computed in extended precision.
//   MulDiv(a, b, c)  a * b / c to the nearest integer, halves away from zero, on 64-bit
//                    integers; -1 when c is 0 (the classic Win32 contract callers expect).

#include <cfenv>
#include <cmath>
#include <cstdint>

namespace vistrola {

inline std::int64_t Round(long double x)
{
    // nearbyint honours the current rounding mode; the program never leaves the default
    // (to nearest, ties to even), which is exactly the rule we need.
    return static_cast<std::int64_t>(std::nearbyintl(x));
}

inline std::int64_t MulDiv(std::int64_t a, std::int64_t b, std::int64_t c)
{
    if (c == 0)
        return -1;
    const __int128 p = static_cast<__int128>(a) * b;
    const bool negative = (p < 0) != (c < 0);
    const __int128 ap = p < 0 ? -p : p;
    const __int128 ac = c < 0 ? -static_cast<__int128>(c) : c;
    __int128 q = ap / ac;
    if ((ap % ac) * 2 >= ac)
        ++q;
    return static_cast<std::int64_t>(negative ? -q : q);
}

} // namespace vistrola
