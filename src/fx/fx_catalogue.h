#pragma once
// The 54 effect procedures, by table number. Internal to src/fx: everyone else reaches them
// through the registry (fx_effect.h).

#include "fx/fx_effect.h"

#include "model/numeric.h"

namespace vistrola::fxcat {

// Shared arithmetic of the procedures. Real values are computed in long double in the order the
// formulas are written; a value called a double is rounded to double when stored.
inline double Dbl(long double v)
{
    return static_cast<double>(v);
}
inline int RoundI(long double v)
{
    return static_cast<int>(Round(v));
}
inline int MulDivI(std::int64_t a, std::int64_t b, std::int64_t c)
{
    return static_cast<int>(MulDiv(a, b, c));
}
// sqrt(H^2 + W^2) in long double: the mask's diagonal.
long double Diagonal(int width, int height);
// Ratios of the growing centred shapes: 1 along the longer side, the aspect ratio along the
// shorter one.
void Ratios(int width, int height, double &rx, double &ry);
// A shape's outline centred in the mask, reaching rx to the sides and ry up and down.
using Outline = void (*)(std::uint8_t *m, int w, int h, int rx, int ry, std::uint8_t level);
// The smooth outward ramp of outlines (#10 rectangles, #49 diamonds): outlines k = 0..n with
// n = MulDiv(p, Round(longer side * spread), 100) / 2, reaching Round(ratio * k), at
// RampLevel(n, k, p). Nothing at p = 0.
void SmoothOutlines(std::uint8_t *m, int w, int h, std::uint8_t p, long double spread, Outline outline);

// Lines part: table numbers 1..31.
void Effect01(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect02(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect03(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect04(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect05(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect06(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect07(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect08(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect09(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect10(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect11(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect12(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect13(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect14(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect15(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect16(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect17(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect18(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect19(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect20(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect21(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect22(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect23(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect24(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect25(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect26(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect27(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect28(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect29(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect30(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect31(std::uint8_t *m, int w, int h, std::uint8_t p);
// Shapes part: table numbers 32..54.
void Effect32(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect33(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect34(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect35(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect36(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect37(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect38(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect39(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect40(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect41(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect42(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect43(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect44(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect45(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect46(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect47(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect48(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect49(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect50(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect51(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect52(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect53(std::uint8_t *m, int w, int h, std::uint8_t p);
void Effect54(std::uint8_t *m, int w, int h, std::uint8_t p);

} // namespace vistrola::fxcat
