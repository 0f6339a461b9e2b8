#pragma once
// Row kernels of the effect bitmap's pixel operations. They are plain integer loops written so the
// compiler vectorises them; fx_pixels.cpp builds each one twice (AVX2 and the baseline) and the
// loader picks one at run time. Both builds give the same bytes: the arithmetic is integer.
// Internal to src/fx.

#include <cstddef>
#include <cstdint>

namespace vistrola::fxpix {

// p[i] = (p[i] & 0x00FFFFFF) | (a << 24)
void SetAlphaRow(std::uint32_t *p, std::size_t n, std::uint32_t a);
// alpha of p[i] = 0 where (p[i] & 0x00FFFFFF) == key24
void ClearKeyRow(std::uint32_t *p, std::size_t n, std::uint32_t key24);
// alpha of p[i] = m[i] (mask one byte per pixel)
void MaskToAlphaRow(std::uint32_t *p, const std::uint8_t *m, std::size_t n);
// alpha of p[i] = m[(u0 + i * step) >> 16]
void StretchToAlphaRow(std::uint32_t *p, const std::uint8_t *m, std::size_t n, std::uint32_t step);
// t[i] = BlendPixel(s[i], t[i])
void BlendRow(const std::uint32_t *s, std::uint32_t *t, std::size_t n);
// The fused transition pass over one run of pixels that share a mask row:
//   a = (to[i] low 24 bits == key24) ? 0 : m[i]; to[i] = to colour | a << 24;
//   out[i] = BlendPixel(to[i], from[i])
void ComposeRow(const std::uint32_t *from, std::uint32_t *to, std::uint32_t *out, const std::uint8_t *m,
                std::size_t n, std::uint32_t key24);
// dst[i] = src[i] | 0xFF000000
void OpaqueCopyRow(const std::uint32_t *src, std::uint32_t *dst, std::size_t n);
// dst[i] = rank[i] < count ? level : dst[i]   (the dissolves' marking pass)
void SelectByRankRow(std::uint8_t *dst, const std::uint32_t *rank, std::size_t n, std::uint32_t count, std::uint8_t level);
// dst[i] = rank[i] < count ? levels[i] : dst[i]
void SelectByRankLevelsRow(std::uint8_t *dst, const std::uint32_t *rank, const std::uint8_t *levels, std::size_t n,
                           std::uint32_t count);

} // namespace vistrola::fxpix
