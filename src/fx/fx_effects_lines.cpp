// Effects 1..31: shapes built from straight lines (diagonals, rows, edge bands, crosses,
// rectangles), each in up to three styles: sliding draws 255, plain draws PlainLevel(p), smooth
// draws a ramp over its own count (RampLevel). None of them draws anything at p = 0.

#include "fx/fx_catalogue.h"

#include <algorithm>
#include <cstring>

namespace vistrola::fxcat {

namespace {

using Mask = std::uint8_t *;

// A full-width horizontal line, so MaskLine takes its clipped-fill path. A row outside 0..h - 1
// sets nothing, which lets callers overshoot the mask.
void Row(Mask m, int w, int h, int row, std::uint8_t level)
{
    MaskLine(m, w, h, 0, row, w - 1, row, level);
}

// #22 / #11: the corner triangle at the top-left with legs 2c and 2d.
void DiagonalInOut(Mask m, int w, int h, int p, std::uint8_t level)
{
    // Example: w = 101, h = 51, p = 50 give c = 50 and d = 25. Each line joins (0, min(k, 2d)) to
    // (k, 0), so lines past k = 2d keep their left end at row 2d and lean flatter.
    const int c = MulDivI(w - 1, p, 100), d = MulDivI(h - 1, p, 100);
    // The loop runs over the longer leg, and the shorter leg is capped with min, so the triangle
    // keeps the mask's proportions.
    if (d < c) {
        for (int k = 0; k <= 2 * c; ++k)
            MaskLine(m, w, h, 0, std::min(k, 2 * d), k, 0, level);
    } else {
        for (int k = 0; k <= 2 * d; ++k)
            MaskLine(m, w, h, 0, k, std::min(k, 2 * c), 0, level);
    }
}

// Corner sizes are a fraction p / 100 of the last row and column index, e.g. p = 25 and h = 101
// give ch = 25.
void CornerSizes(int w, int h, int p, int &ch, int &cw)
{
    const long double x = (long double)p / 100;
    ch = RoundI(x * (h - 1));
    cw = RoundI(x * (w - 1));
}

// #23 / #12: the bottom-left and top-right corners grow towards the falling diagonal.
void DiagonalIn(Mask m, int w, int h, int p, std::uint8_t level)
{
    int ch, cw;
    CornerSizes(w, h, p, ch, cw);
    // The bottom-left loop anchors its lines to the bottom edge and the top-right loop to the
    // right edge, one line per step of the longer size.
    if (ch < cw) {
        for (int k = 0; k <= cw; ++k)
            MaskLine(m, w, h, 0, h - 1 - std::min(k, ch), k, h - 1, level);
        for (int k = 0; k <= cw; ++k)
            MaskLine(m, w, h, w - 1 - k, 0, w - 1, std::min(k, ch), level);
    } else {
        for (int k = 0; k <= ch; ++k)
            MaskLine(m, w, h, 0, h - 1 - k, std::min(k, cw), h - 1, level);
        for (int k = 0; k <= ch; ++k) {
            // e equals w - 1 - min(k, cw); the top-right corner thus mirrors the min(k, cw) cap of
            // the bottom-left loop.
            const int e = std::max(w - 1 - k, w - 1 - cw);
            MaskLine(m, w, h, e, 0, w - 1, k, level);
        }
    }
}

// #24 / #13: a band along the falling diagonal widens towards the other two corners.
void DiagonalOut(Mask m, int w, int h, int p, std::uint8_t level)
{
    int ch, cw;
    CornerSizes(w, h, p, ch, cw);
    // Each step draws one line below and one above the falling diagonal, both parallel to it.
    // Their ends move inward by k along the longer size, while the shorter size is capped at its
    // corner size.
    if (ch < cw) {
        for (int k = 0; k <= cw; ++k)
            MaskLine(m, w, h, 0, std::min(k, ch), w - 1 - k, h - 1, level);
        for (int k = 0; k <= cw; ++k)
            MaskLine(m, w, h, k, 0, w, h - std::min(k, ch), level); // ends one column right of the mask
    } else {
        for (int k = 0; k <= ch; ++k)
            MaskLine(m, w, h, std::min(k, cw), 0, w - 1, h - 1 - k, level);
        for (int k = 0; k <= ch; ++k)
            MaskLine(m, w, h, 0, k, w - 1 - std::min(k, cw), h - 1, level);
    }
}

// #25 / #14: rows from the top.
void Downward(Mask m, int w, int h, int p, std::uint8_t level)
{
    // At p = 100, last is h - 1 and every row is covered.
    const int last = MulDivI(p, h - 1, 100);
    for (int row = 0; row <= last; ++row)
        Row(m, w, h, row, level);
}

// #26 / #15: bands from the top and bottom edges meet in the middle.
void EdgeBandsIn(Mask m, int w, int h, int p, std::uint8_t level)
{
    // At p = 100, i = h / 2, so the two bands cover every row. For example, h = 5 gives rows 4, 3,
    // 2 and 0, 1, 2.
    const int i = MulDivI(p, h / 2, 100);
    for (int row = h - 1; row >= h - 1 - i; --row)
        Row(m, w, h, row, level);
    for (int row = 0; row <= i; ++row)
        Row(m, w, h, row, level);
}

// #27 / #16: a band grows from the middle row.
void MiddleBandOut(Mask m, int w, int h, int p, std::uint8_t level)
{
    // At p = 100 the band can reach one row past the bottom (h = 4: cy + n = 4); Row ignores that
    // row.
    const int n = MulDivI(p, h / 2, 100), cy = h / 2;
    for (int k = 0; k <= n; ++k) {
        Row(m, w, h, cy - k, level);
        Row(m, w, h, cy + k, level);
    }
}

// #28 / #17: a plus sign grows from the centre.
void CrossOut(Mask m, int w, int h, int p, std::uint8_t level)
{
    const int cx = w / 2, cy = h / 2;
    // c and d reach 2w and 2h at p = 100. The bars then have half-thickness w / 2 and h / 2 and
    // span the whole mask, so the plus covers every byte.
    const int c = MulDivI(p, 2 * std::int64_t(w), 100), d = MulDivI(p, 2 * std::int64_t(h), 100);
    for (int e = -(c / 4); e <= c / 4; ++e)
        MaskLine(m, w, h, cx + e, cy - d, cx + e, cy + d, level);
    for (int k = -(d / 4); k <= d / 4; ++k)
        MaskLine(m, w, h, cx - c, cy + k, cx + c, cy + k, level);
}

// rx and ry are half sizes about the mask centre, and neighbouring sides share their corner
// points.
void RectOutline(Mask m, int w, int h, int rx, int ry, std::uint8_t level)
{
    const int cx = w / 2, cy = h / 2;
    MaskLine(m, w, h, cx - rx, cy + ry, cx - rx, cy - ry, level);
    MaskLine(m, w, h, cx - rx, cy - ry, cx + rx, cy - ry, level);
    MaskLine(m, w, h, cx + rx, cy - ry, cx + rx, cy + ry, level);
    MaskLine(m, w, h, cx + rx, cy + ry, cx - rx, cy + ry, level);
}

// #30 / #19: a centred rectangle of the mask's proportions grows until it fills the mask.
void RectOut(Mask m, int w, int h, int p, std::uint8_t level)
{
    // Ratios gives 1 on the longer axis and less than 1 on the shorter, so successive outlines
    // differ by one pixel on the longer axis and fill a solid area. Example: w = 200, h = 100, p =
    // 100 give n = 100, rx = 100 and ry = 50.
    const int n = (h < w ? MulDivI(p, w, 100) : MulDivI(p, h, 100)) / 2;
    double sx, sy;
    Ratios(w, h, sx, sy);
    for (int k = 0; k <= n; ++k)
        RectOutline(m, w, h, RoundI((long double)sx * k), RoundI((long double)sy * k), level);
}

// The smooth diagonal corners (#2) and band (#3) differ only in the two lines drawn per step.
template <bool Band>
void SmoothCorners(Mask m, int w, int h, int p)
{
    // c is the rounded diagonal scaled by p, and n = 2c lines are drawn. The per-line step e / 2 =
    // p / c equals the RampLevel step 2p / n for the same n.
    const int c = MulDivI(RoundI(Diagonal(w, h)), p, 100);
    const int n = 2 * c;
    const double e = c == 0 ? double(2 * p) : Dbl((long double)(2 * p) / c);
    // The longer axis advances by 1 per line and the shorter by the side ratio, so the corner
    // lines keep the mask's proportions.
    const double hinc = w < h ? Dbl((long double)w / h) : 1.0;
    const double vinc = w < h ? 1.0 : Dbl((long double)h / w);
    const int longer = std::max(w, h);
    double gx = 0.0, gy = 0.0;
    for (int i = 0; i <= n; ++i) {
        std::int64_t v = MulDiv(Round((long double)(2 * p) - (long double)i * e / 2), 255, 100);
        if (v < 0)
            v = 0;
        // Lines past the longer side would start outside the mask, so they are skipped; gx and gy
        // still advance.
        if (i < longer) {
            const std::uint8_t level = (v > 255 || p == 100) ? 255 : std::uint8_t(v);
            const int g = RoundI(gx), hh = RoundI(gy);
            // The band draws lines that span the mask across its falling diagonal; the corner
            // variant draws short lines that cut off the bottom-left and top-right corners.
            if (Band) {
                MaskLine(m, w, h, 0, h - 1 - hh, w - g, 0, level);
                MaskLine(m, w, h, g, h - 1, w - 1, hh, level);
            } else {
                MaskLine(m, w, h, 0, h - 1 - hh, g, h - 1, level);
                MaskLine(m, w, h, w - g, 0, w - 1, hh, level);
            }
        }
        gx = Dbl((long double)gx + hinc);
        gy = Dbl((long double)gy + vinc);
    }
}

// #7: nested plus-sign outlines, the innermost brightest.
void SmoothCross(Mask m, int w, int h, int p)
{
    const int cx = w / 2, cy = h / 2;
    // The outline count is half of 2.5 times the longer side, scaled by p. Line k = 0 is the
    // centre and gets the highest ramp level.
    const int n = (h < w ? MulDivI(p, RoundI(w * 2.5L), 100) : MulDivI(p, RoundI(h * 2.5L), 100)) / 2;
    double rx, ry;
    Ratios(w, h, rx, ry);
    for (int k = 0; k <= n; ++k) {
        const std::uint8_t level = RampLevel(n, k, p);
        const int tx = RoundI((long double)rx * k), ty = RoundI((long double)ry * k);
        // The arms are half as thick as they are long; the 13 points close the 12-edge outline by
        // repeating the first point.
        const int hx = tx / 2, hy = ty / 2;
        const int pts[13][2] = {
            {cx - hx, cy + ty}, {cx - hx, cy + hy}, {cx - tx, cy + hy}, {cx - tx, cy - hy}, {cx - hx, cy - hy},
            {cx - hx, cy - ty}, {cx + hx, cy - ty}, {cx + hx, cy - hy}, {cx + tx, cy - hy}, {cx + tx, cy + hy},
            {cx + hx, cy + hy}, {cx + hx, cy + ty}, {cx - hx, cy + ty},
        };
        for (int s = 0; s < 12; ++s)
            MaskLine(m, w, h, pts[s][0], pts[s][1], pts[s + 1][0], pts[s + 1][1], level);
    }
}

} // namespace

long double Diagonal(int w, int h)
{
    // The squares are formed in 64 bits so that large sides cannot overflow int before the root is
    // taken.
    return std::sqrt((long double)(std::int64_t(h) * h + std::int64_t(w) * w));
}

void Ratios(int w, int h, double &rx, double &ry)
{
    // The longer axis gets 1 and the shorter the side ratio; a square mask takes the else branch
    // and gets 1 and 1.
    if (h < w) {
        rx = 1;
        ry = Dbl((long double)h / w);
    } else {
        rx = Dbl((long double)w / h);
        ry = 1;
    }
}

void SmoothOutlines(std::uint8_t *m, int w, int h, std::uint8_t p, long double spread, Outline outline)
{
    if (p == 0)
        return;
    // Outline k = 0..n is drawn with RampLevel(n, k, p), so the innermost is brightest. With a
    // spread above 2, the outer outlines run past the mask and are clipped.
    const int n = MulDivI(p, RoundI(std::max(w, h) * spread), 100) / 2;
    double rx, ry;
    Ratios(w, h, rx, ry);
    for (int k = 0; k <= n; ++k)
        outline(m, w, h, RoundI((long double)rx * k), RoundI((long double)ry * k), RampLevel(n, k, p));
}

// ---- smooth style --------------------------------------------------------------------------

void Effect01(Mask m, int w, int h, std::uint8_t p)
{
    if (p == 0)
        return;
    // n lines of 2.5 times the diagonal, scaled by p. Line i joins (0, i * ay) to (i * ax, 0), so
    // the lines move away from the top-left corner, dimmer with each step.
    const int n = MulDivI(p, RoundI(Diagonal(w, h) * 2.5L), 100);
    double ax, ay;
    if (h < w) {
        ax = 1;
        ay = Dbl((long double)h / w);
    } else {
        ax = Dbl((long double)w / h);
        ay = 1;
    }
    for (int i = 0; i <= n; ++i)
        MaskLine(m, w, h, 0, RoundI((long double)i * ay), RoundI((long double)i * ax), 0, RampLevel(n, i, p));
}

void Effect02(Mask m, int w, int h, std::uint8_t p)
{
    if (p == 0)
        return;
    SmoothCorners<false>(m, w, h, p);
}

void Effect03(Mask m, int w, int h, std::uint8_t p)
{
    if (p == 0)
        return;
    SmoothCorners<true>(m, w, h, p);
}

void Effect04(Mask m, int w, int h, std::uint8_t p)
{
    if (p == 0)
        return;
    // The ramp spans up to 1.5h rows; rows past h - 1 set nothing, so at high p the whole mask
    // lies in the brighter part of the ramp.
    const int n = MulDivI(RoundI(h * 1.5L), p, 100);
    for (int f = 0; f <= n; ++f)
        Row(m, w, h, f, RampLevel(n, f, p));
}

void Effect05(Mask m, int w, int h, std::uint8_t p)
{
    if (p == 0)
        return;
    const int n = MulDivI(RoundI(h * 0.8L), p, 100);
    // The i <= h / 2 cap stops the two edges at the middle, and each pair of rows shares one
    // level.
    for (int i = 0; i <= n && i <= h / 2; ++i) {
        const std::uint8_t level = RampLevel(n, i, p);
        Row(m, w, h, h - 1 - i, level);
        Row(m, w, h, i, level);
    }
}

void Effect06(Mask m, int w, int h, std::uint8_t p)
{
    if (p == 0)
        return;
    // Same ramp as Effect05, but it starts at the middle row and runs towards both edges.
    const int n = MulDivI(RoundI(h * 0.8L), p, 100), cy = h / 2;
    for (int i = 0; i <= n && i <= h / 2; ++i) {
        const std::uint8_t level = RampLevel(n, i, p);
        Row(m, w, h, cy - i, level);
        Row(m, w, h, cy + i, level);
    }
}

void Effect07(Mask m, int w, int h, std::uint8_t p)
{
    if (p == 0)
        return;
    SmoothCross(m, w, h, p);
}

void Effect08(Mask m, int w, int h, std::uint8_t p)
{
    // The inverted out ramp of 100 - p; at p = 100 the out effect draws nothing, so the mask
    // becomes all 255.
    MakeInEffect(Effect07, TkfxInRule::Invert, m, w, h, p);
}

void Effect09(Mask m, int w, int h, std::uint8_t p)
{
    MakeInEffect(Effect10, TkfxInRule::Invert, m, w, h, p);
}

void Effect10(Mask m, int w, int h, std::uint8_t p)
{
    // Spread 1.6 over the longer side, so the outermost rectangles run past the mask edges at high
    // p.
    SmoothOutlines(m, w, h, p, 1.6L, RectOutline);
}

// ---- sliding style (level 255) -------------------------------------------------------------

void Effect11(Mask m, int w, int h, std::uint8_t p)
{
    if (p != 0)
        DiagonalInOut(m, w, h, p, 255);
}

void Effect12(Mask m, int w, int h, std::uint8_t p)
{
    if (p != 0)
        DiagonalIn(m, w, h, p, 255);
}

void Effect13(Mask m, int w, int h, std::uint8_t p)
{
    if (p != 0)
        DiagonalOut(m, w, h, p, 255);
}

void Effect14(Mask m, int w, int h, std::uint8_t p)
{
    if (p != 0)
        Downward(m, w, h, p, 255);
}

void Effect15(Mask m, int w, int h, std::uint8_t p)
{
    if (p != 0)
        EdgeBandsIn(m, w, h, p, 255);
}

void Effect16(Mask m, int w, int h, std::uint8_t p)
{
    if (p != 0)
        MiddleBandOut(m, w, h, p, 255);
}

void Effect17(Mask m, int w, int h, std::uint8_t p)
{
    if (p != 0)
        CrossOut(m, w, h, p, 255);
}

void Effect18(Mask m, int w, int h, std::uint8_t p)
{
    // Every byte the plus of 100 - p leaves untouched becomes 255, so the "to" picture shows
    // outside a shrinking cross.
    MakeInEffect(Effect17, TkfxInRule::ComplementTo255, m, w, h, p);
}

void Effect19(Mask m, int w, int h, std::uint8_t p)
{
    if (p != 0)
        RectOut(m, w, h, p, 255);
}

void Effect20(Mask m, int w, int h, std::uint8_t p)
{
    MakeInEffect(Effect19, TkfxInRule::ComplementTo255, m, w, h, p);
}

// ---- uniform -------------------------------------------------------------------------------

void Effect21(Mask m, int w, int h, std::uint8_t p)
{
    if (p == 0)
        return;
    // One level fills every byte, giving a uniform cross-fade; p = 100 gives 255.
    const int level = RoundI((long double)p / 100 * 255);
    std::memset(m, level, std::size_t(w) * std::size_t(h));
}

// ---- plain style (level PlainLevel(p)) -----------------------------------------------------

void Effect22(Mask m, int w, int h, std::uint8_t p)
{
    if (p != 0)
        DiagonalInOut(m, w, h, p, PlainLevel(p));
}

void Effect23(Mask m, int w, int h, std::uint8_t p)
{
    if (p != 0)
        DiagonalIn(m, w, h, p, PlainLevel(p));
}

void Effect24(Mask m, int w, int h, std::uint8_t p)
{
    if (p != 0)
        DiagonalOut(m, w, h, p, PlainLevel(p));
}

void Effect25(Mask m, int w, int h, std::uint8_t p)
{
    if (p != 0)
        Downward(m, w, h, p, PlainLevel(p));
}

void Effect26(Mask m, int w, int h, std::uint8_t p)
{
    if (p != 0)
        EdgeBandsIn(m, w, h, p, PlainLevel(p));
}

void Effect27(Mask m, int w, int h, std::uint8_t p)
{
    if (p != 0)
        MiddleBandOut(m, w, h, p, PlainLevel(p));
}

void Effect28(Mask m, int w, int h, std::uint8_t p)
{
    if (p != 0)
        CrossOut(m, w, h, p, PlainLevel(p));
}

void Effect29(Mask m, int w, int h, std::uint8_t p)
{
    // Same shape as Effect18, but the area uncovered by the cross takes PlainLevel(p) instead of
    // 255.
    MakeInEffect(Effect28, TkfxInRule::ComplementToLevel, m, w, h, p);
}

void Effect30(Mask m, int w, int h, std::uint8_t p)
{
    if (p != 0)
        RectOut(m, w, h, p, PlainLevel(p));
}

void Effect31(Mask m, int w, int h, std::uint8_t p)
{
    MakeInEffect(Effect30, TkfxInRule::ComplementToLevel, m, w, h, p);
}

} // namespace vistrola::fxcat
