#pragma once
// Photos as phones and cameras store them, made in code: a colour chart, its pixels stored the
// way each EXIF orientation describes, and JPEG/PNG/TIFF files carrying the orientation tag.

#include <QByteArray>
#include <QImage>

namespace vistrola::test {

// Colour patches (saturated and pastel, a grey ramp) on a mid-grey ground with a marked top-left
// corner, so that any turn or mirror shows.
QImage ColourChart(int width, int height);

// The pixels a camera stores for `upright` when it tags them with EXIF orientation `o` (1..8),
// built from the tag's definition: where the stored first row and first column lie in the
// upright picture.
QImage StoredForOrientation(const QImage &upright, int o);

// An EXIF block ("Exif\0\0", big-endian TIFF structure) holding only the orientation tag.
QByteArray ExifBlockWithOrientation(int o);
// A JPEG (or PNG, TIFF) of `stored` that says its pixels are in orientation `o`.
QByteArray JpegWithOrientation(const QImage &stored, int o, int quality = 95);
QByteArray PngWithOrientation(const QImage &stored, int o);
QByteArray TiffWithOrientation(const QImage &stored, int o);

// Mean absolute difference per channel of two pictures of the same size (255 when they differ
// in size).
double MeanAbsDifference(const QImage &a, const QImage &b);
// Peak signal-to-noise ratio in dB over the three colour channels (99 when equal).
double Psnr(const QImage &a, const QImage &b);

} // namespace vistrola::test
