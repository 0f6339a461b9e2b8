#pragma once
// Colour reduction for the editor's image formats: the palettes (fixed ones and one made for a
// picture by median cut), and mapping 32-bit pixels onto a palette, exactly to the nearest colour
// or with Floyd-Steinberg error diffusion.

#include "editor/editimage.h"
#include "model/progress.h"

#include <QImage>
#include <QList>
#include <QRgb>

namespace vistrola {

// The palette a format uses without optimisation: black and white; the 16 or 256 grey steps;
// the 16 colours of the classic VGA palette; 256 colours as a 6 x 7 x 6 colour cube (252 entries)
// plus 4 greys. Empty for true colour.
QList<QRgb> FixedPalette(PixelFormat format);

// At most `colours` (1..256) colours chosen for an opaque 32-bit picture: its own colours when it
// has no more than that, else the means of the boxes of a median cut over a 5-bit-per-channel
// histogram, each cut made where the box with the largest squared error divides its pixels in half
// along its widest channel.
QList<QRgb> MedianCutPalette(const QImage &picture, int colours);

// Maps an opaque 32-bit picture onto `table` (1..256 entries) as an Indexed8 picture. Without
// dithering every pixel takes the nearest table colour (squared RGB distance). With `byLuma` the
// pixels' luminance is matched against the table's greys (for the grey formats). Null when
// cancelled or when memory runs out.
QImage MapToPalette(const QImage &picture, const QList<QRgb> &table, bool dither, bool byLuma,
                    ProgressSink *progress = nullptr);

// A 32-bit picture made opaque: transparent parts composed over white.
QImage OpaqueOverWhite(const QImage &picture);

} // namespace vistrola
