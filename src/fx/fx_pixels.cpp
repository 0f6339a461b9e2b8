// Row kernels of the effect bitmap (see fx_pixels.h). Compiled at -O3 (src/fx/CMakeLists.txt) so
// the vectoriser runs with its full cost model; with GCC on x86-64 every kernel is also cloned for
// AVX2 and dispatched at load time. Selects are written without branches so that the loops
// vectorise; the arithmetic is the integer formula of BlendPixel, so every build gives the same
// bytes.

#include "fx/fx_pixels.h"

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define VISTROLA_FX_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define VISTROLA_FX_CLONES
#endif

namespace vistrola::fxpix {

namespace {

inline std::uint32_t blend(std::uint32_t s, std::uint32_t t)
{
    const std::uint32_t a = s >> 24;
    const std::uint32_t ia = 255 - a;
    const std::uint32_t rb = ((((s & 0x00FF00FFu) * a + 0x00800080u) >> 8) & 0x00FF00FFu)
                             + ((((t & 0x00FF00FFu) * ia + 0x00800080u) >> 8) & 0x00FF00FFu);
    const std::uint32_t ag = (((((s >> 8) & 0x00FF00FFu) * a + 0x00800080u) >> 8) & 0x00FF00FFu)
                             + (((((t >> 8) & 0x00FF00FFu) * ia + 0x00800080u) >> 8) & 0x00FF00FFu);
    std::uint32_t r = rb | (ag << 8);
    // a = 0 keeps t and a = 255 takes s; selected with masks so that no branch is left.
    const std::uint32_t none = 0u - std::uint32_t(a == 0);
    const std::uint32_t full = 0u - std::uint32_t(a == 255);
    r = (r & ~none) | (t & none);
    r = (r & ~full) | (s & full);
    return r;
}

} // namespace

VISTROLA_FX_CLONES
void SetAlphaRow(std::uint32_t *__restrict p, std::size_t n, std::uint32_t a)
{
    const std::uint32_t hi = a << 24;
    for (std::size_t i = 0; i < n; ++i)
        p[i] = (p[i] & 0x00FFFFFFu) | hi;
}

VISTROLA_FX_CLONES
void ClearKeyRow(std::uint32_t *__restrict p, std::size_t n, std::uint32_t key24)
{
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t v = p[i];
        p[i] = (v & 0x00FFFFFFu) == key24 ? (v & 0x00FFFFFFu) : v;
    }
}

VISTROLA_FX_CLONES
void MaskToAlphaRow(std::uint32_t *__restrict p, const std::uint8_t *__restrict m, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        p[i] = (p[i] & 0x00FFFFFFu) | (std::uint32_t(m[i]) << 24);
}

VISTROLA_FX_CLONES
void StretchToAlphaRow(std::uint32_t *__restrict p, const std::uint8_t *__restrict m, std::size_t n, std::uint32_t step)
{
    std::uint32_t u = 0;
    for (std::size_t i = 0; i < n; ++i, u += step)
        p[i] = (p[i] & 0x00FFFFFFu) | (std::uint32_t(m[u >> 16]) << 24);
}

VISTROLA_FX_CLONES
void BlendRow(const std::uint32_t *__restrict s, std::uint32_t *__restrict t, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        t[i] = blend(s[i], t[i]);
}

VISTROLA_FX_CLONES
void ComposeRow(const std::uint32_t *__restrict from, std::uint32_t *__restrict to, std::uint32_t *__restrict out,
                const std::uint8_t *__restrict m, std::size_t n, std::uint32_t key24)
{
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t colour = to[i] & 0x00FFFFFFu;
        // Written as arithmetic, not as a conditional load, so the loop stays branch-free.
        const std::uint32_t keep = 0u - std::uint32_t(colour != key24);
        const std::uint32_t a = std::uint32_t(m[i]) & keep;
        const std::uint32_t s = colour | (a << 24);
        to[i] = s;
        out[i] = blend(s, from[i]);
    }
}

VISTROLA_FX_CLONES
void OpaqueCopyRow(const std::uint32_t *__restrict src, std::uint32_t *__restrict dst, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        dst[i] = src[i] | 0xFF000000u;
}

VISTROLA_FX_CLONES
void SelectByRankRow(std::uint8_t *__restrict dst, const std::uint32_t *__restrict rank, std::size_t n, std::uint32_t count,
                     std::uint8_t level)
{
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t pick = std::uint8_t(0u - std::uint32_t(rank[i] < count));
        dst[i] = std::uint8_t((dst[i] & ~pick) | (level & pick));
    }
}

VISTROLA_FX_CLONES
void SelectByRankLevelsRow(std::uint8_t *__restrict dst, const std::uint32_t *__restrict rank,
                           const std::uint8_t *__restrict levels, std::size_t n, std::uint32_t count)
{
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t pick = std::uint8_t(0u - std::uint32_t(rank[i] < count));
        dst[i] = std::uint8_t((dst[i] & ~pick) | (levels[i] & pick));
    }
}

} // namespace vistrola::fxpix
