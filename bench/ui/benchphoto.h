#pragma once
// The photo the window benchmarks load: a diagonal gradient crossed by a fan of lines, so that it
// compresses like a photo with detail rather than like a flat colour.

#include <QColor>
#include <QImage>

namespace vistrola::bench {

// width x height, the gradient running from `from` at the top left to yellow at the bottom right,
// a line from every tenth pixel of the top edge to the mirrored point of the bottom edge.
QImage DrawBenchPhoto(int width, int height, const QColor &from);

} // namespace vistrola::bench
