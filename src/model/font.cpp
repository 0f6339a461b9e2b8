/*
 * Converts the project's packed colours and caption fonts to and from Qt's QColor and QFont, and
 * maps bold and italic onto the project's numeric style codes.
 */
#include "model/font.h"

namespace vistrola {

QColor ToQColor(TColor c)
{
    // A negative value is one with the top bit set.
    if (c < 0) {
        // A system colour: its low byte indexes the platform palette. Desktop palettes differ,
        // so map the common ones onto the corresponding Qt palette roles' usual values.
        switch (c & 0xFF) {
        case 5:  return QColor(Qt::white);            // window
        case 8:  return QColor(Qt::black);            // window text
        case 15: return QColor(0xF0, 0xF0, 0xF0);     // button face
        default: return QColor(Qt::black);
        }
    }
    // Low byte is red: 0x00336699 gives red 0x99, green 0x66, blue 0x33.
    return QColor(ColorRed(c), ColorGreen(c), ColorBlue(c));
}

TColor FromQColor(const QColor &c)
{
    // toRgb first, so colours given as HSV or other specs read right; alpha is dropped.
    const QColor rgb = c.toRgb();
    return MakeColor(rgb.red(), rgb.green(), rgb.blue());
}

int FontStyleToCode(const TFont &font)
{
    const bool bold = font.Style & fsBold;
    const bool italic = font.Style & fsItalic;
    // Checked first, so both bits give 4, not 3.
    if (bold && italic)
        return 4;
    if (italic)
        return 3;
    if (bold)
        return 2;
    return 1;
}

void CodeToFontStyle(TFont &font, int code)
{
    unsigned bi = 0;
    switch (code) {
    case 1: bi = 0; break;
    case 2: bi = fsBold; break;
    case 3: bi = fsItalic; break;
    case 4: bi = fsBold | fsItalic; break;
    default: return;
    }
    // The whole style is replaced, so underline and strike-out are cleared.
    font.Style = bi;
}

QFont ToQFont(const TFont &font)
{
    QFont f(font.Name);
    f.setPointSize(font.Size > 0 ? font.Size : 1);
    f.setBold(font.Style & fsBold);
    f.setItalic(font.Style & fsItalic);
    f.setUnderline(font.Style & fsUnderline);
    f.setStrikeOut(font.Style & fsStrikeOut);
    return f;
}

TFont FromQFont(const QFont &f, TColor color)
{
    TFont t;
    t.Name = f.family();
    // pointSize() is -1 for a font not sized in points; the rounded pointSizeF() is used then.
    t.Size = f.pointSize() > 0 ? f.pointSize() : qRound(f.pointSizeF());
    t.Color = color;
    t.Style = (f.bold() ? fsBold : 0u) | (f.italic() ? fsItalic : 0u) | (f.underline() ? fsUnderline : 0u)
              | (f.strikeOut() ? fsStrikeOut : 0u);
    return t;
}

} // namespace vistrola
