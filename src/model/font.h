#pragma once
// Colours and caption fonts as the project stores them.

#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>

namespace vistrola {

// 32-bit colour in the layout 0x00BBGGRR (low byte red). A set top bit marks a system colour.
using TColor = std::int32_t;

constexpr TColor MakeColor(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }
constexpr int ColorRed(TColor c) { return c & 0xFF; }
constexpr int ColorGreen(TColor c) { return (c >> 8) & 0xFF; }
constexpr int ColorBlue(TColor c) { return (c >> 16) & 0xFF; }

QColor ToQColor(TColor c);
TColor FromQColor(const QColor &c);

enum FontStyleFlag : unsigned {
    fsBold = 1u << 0,
    fsItalic = 1u << 1,
    fsUnderline = 1u << 2,
    fsStrikeOut = 1u << 3,
};

struct TFont {
    QString Name = QStringLiteral("MS Sans Serif");
    int Size = 8;       // points
    TColor Color = 0;   // black
    unsigned Style = 0; // FontStyleFlag bits

    bool operator==(const TFont &) const = default;
};

// Style codes of the project file: 1 none, 2 bold, 3 italic, 4 bold and italic. Only the bold and
// italic parts count; underline and strike-out are not stored.
int FontStyleToCode(const TFont &font);
// Sets the style to exactly what a code 1..4 says; any other code leaves the style as it was.
void CodeToFontStyle(TFont &font, int code);

// A QFont for drawing at 96 dots per inch (the caller's paint device must be set to 96 dpi).
QFont ToQFont(const TFont &font);
TFont FromQFont(const QFont &font, TColor color);

} // namespace vistrola
