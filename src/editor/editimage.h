#pragma once
// The picture the photo editor works on: a QImage together with one of the six image formats the
// editor's commands and dialogs speak of.
//
// Storage: true colour is Format_RGB32 (Format_ARGB32 when the picture has transparency); every
// other format is Format_Indexed8 with a colour table of at most 2 (black and white), 16 (16 greys,
// 16 colours) or 256 entries, and every index below the table's size. The grey formats hold grey
// table entries only; which greys is free (a negative of a grey picture inverts its table).

#include <QImage>
#include <QList>
#include <QRgb>
#include <QString>

#include <optional>

namespace vistrola {

// Numbered as the editor's commands and dialogs number them.
enum class PixelFormat {
    BlackWhite = 0,
    Grey16 = 1,
    Grey256 = 2,
    Colour16 = 3,
    Colour256 = 4,
    TrueColour = 5,
};

constexpr int kPixelFormatCount = 6;

// 2, 16, 256, 16, 256 and 0 (no palette) colours.
int PaletteLimit(PixelFormat format);
bool IsGreyFormat(PixelFormat format);
// "bw", "grey16", "grey256", "colour16", "colour256", "truecolour": the names the command line uses.
QString PixelFormatKey(PixelFormat format);
std::optional<PixelFormat> PixelFormatFromKey(const QString &key);

struct EditImage {
    QImage image;
    PixelFormat format = PixelFormat::TrueColour;

    bool isNull() const { return image.isNull(); }
    int width() const { return image.width(); }
    int height() const { return image.height(); }

    // A picture as the readers give it (32-bit), sorted into its format by its content: a
    // picture with transparency or more than 256 colours is true colour; one of only black and
    // white is black and white; greys are 16 greys when every level is one of the 16 steps
    // (0, 17 ... 255), else 256 greys; other pictures are 16 or 256 colours by their count.
    static EditImage fromPicture(const QImage &picture);

    // The pixels as 32-bit colour (Format_RGB32, or ARGB32 for a transparent true-colour one).
    QImage toTrueColour() const;
};

// Luminance 0..255 of a colour (weights 77, 150, 29 of 256).
inline int Luma(QRgb c)
{
    return (qRed(c) * 77 + qGreen(c) * 150 + qBlue(c) * 29 + 128) >> 8;
}

// The colour tables of the fixed formats: 2 entries black, white; 16 greys 0, 17 ... 255;
// 256 greys 0 ... 255.
QList<QRgb> GreyRamp(int levels);

// An Indexed8 picture of the given size and colour table (indices left 0); null when it cannot be
// allocated.
QImage NewIndexedImage(int width, int height, const QList<QRgb> &table);

} // namespace vistrola
