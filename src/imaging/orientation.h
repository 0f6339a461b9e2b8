#pragma once
// EXIF orientation: the tag (0x0112) that says how a camera's stored pixels are turned for
// showing. Phones and cameras store a portrait photo sideways and set the tag instead of turning
// the pixels; every reader of this layer hands out the picture upright.

#include <QImage>
#include <QSize>

namespace vistrola {

// The eight EXIF values: 1 as stored, 2 mirrored left to right, 3 turned half round, 4 mirrored
// top to bottom, 5 mirrored along the main diagonal, 6 turned a quarter clockwise, 7 mirrored along
// the other diagonal, 8 turned a quarter anticlockwise. Anything else counts as 1.
int NormalizedOrientation(int orientation);

// True for 5..8, which exchange width and height.
bool OrientationSwapsSides(int orientation);

// The picture's size once upright (the stored size with its sides exchanged for 5..8).
QSize OrientedSize(QSize stored, int orientation);

// The stored pixels turned upright. A 32-bit picture keeps its format; others are converted to
// 32 bits first. Orientation 1 gives `stored` itself.
QImage ApplyOrientation(const QImage &stored, int orientation);

} // namespace vistrola
