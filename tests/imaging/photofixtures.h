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

// Phone formats made with libheif and libwebp: `compression` is "hevc" (HEIC) or "av1" (AVIF).
// `heifOrientation` (1..8) is written as libheif's own rotation and mirror boxes; `exifOrientation`
// (0 = none) as an EXIF block, which readers must not apply a second time. `p3` marks the pixels
// as Display P3 (an nclx box). `thumbnail`, when given, is stored as the photo's thumbnail
// picture, fitted into 160 x 160 (as phones do). Empty when the encoder is missing.
QByteArray HeifFile(const QImage &image, const char *compression, int quality = 92, int heifOrientation = 1,
                    int exifOrientation = 0, bool p3 = false, const QImage &thumbnail = QImage());
bool HaveHeifEncoder(const char *compression);
// A lossy (quality 0..100) or lossless (quality < 0) WebP; `icc` and `exifOrientation` (0 = none)
// go into ICCP and EXIF chunks.
QByteArray WebpFile(const QImage &image, int quality, const QByteArray &icc = QByteArray(), int exifOrientation = 0);

// Colour profiles made with lcms2: Adobe RGB (1998) and Display P3.
QByteArray AdobeRgbProfile();
QByteArray DisplayP3Profile();
// Converts an sRGB picture to the colours of `icc` (so that a colour-managed reader gives it back).
QImage FromSrgb(const QImage &srgb, const QByteArray &icc);
// A JPEG carrying `icc` in APP2 segments.
QByteArray JpegWithIcc(const QImage &pixels, const QByteArray &icc, int quality = 95);
// A CMYK JPEG of an sRGB picture by plain complement (K = 0): Adobe's inverted samples in YCCK
// (what Photoshop writes) or plain CMYK samples without the Adobe marker.
QByteArray CmykJpeg(const QImage &srgb, bool adobe, int quality = 95);

// Mean absolute difference per channel of two pictures of the same size (255 when they differ
// in size).
double MeanAbsDifference(const QImage &a, const QImage &b);
// Peak signal-to-noise ratio in dB over the three colour channels (99 when equal).
double Psnr(const QImage &a, const QImage &b);

} // namespace vistrola::test
