#pragma once
// The photo editor's image operations. Each takes the picture as it is and gives a new one; the
// source is never changed, so the editor's undo copy is simply the picture before the command.
//
// Every operation reports progress through an optional ProgressSink (begin(100), then percent) and
// stops early, giving a null picture, when the sink reports a cancel. Operations that can fail on
// their parameters (crop, resize) return an OpResult with a message for the user instead.
//
// Pixel loops are plain integer loops over scan lines. Geometry (quarter turns, flips, crop, plain
// resize) works on palette indices and keeps the format; colour mappings (negative, brightness,
// contrast, gamma, grey) change only the colour table of a palette picture; neighbourhood filters
// and interpolated resampling work in true colour and bring the result back into the source's
// format through its own colour table, as a colour reduction without optimisation.

#include "editor/editimage.h"
#include "model/progress.h"
#include "model/result.h"

#include <QRect>

namespace vistrola {

// Quarter turns clockwise (exact).
EditImage Rotate90(const EditImage &src, ProgressSink *progress = nullptr);
EditImage Rotate180(const EditImage &src, ProgressSink *progress = nullptr);
EditImage Rotate270(const EditImage &src, ProgressSink *progress = nullptr);
// Any angle in degrees, clockwise; the picture grows to hold the turned one and the uncovered
// corners are black. Multiples of 90 degrees are the exact quarter turns. True colour is sampled
// bilinearly, palette pictures take the nearest pixel.
EditImage RotateAngle(const EditImage &src, double degrees, ProgressSink *progress = nullptr);
// The size of a picture of `size` turned by `degrees` (its bounding box in whole pixels).
QSize RotatedSize(QSize size, double degrees);

EditImage FlipHorizontal(const EditImage &src, ProgressSink *progress = nullptr);
EditImage FlipVertical(const EditImage &src, ProgressSink *progress = nullptr);

// Cuts the picture down to the rectangle whose edges are left, top (first column and row kept)
// and right, bottom (first column and row no longer kept), clipped to the picture. A rectangle with
// nothing of the picture inside is refused with a message.
OpResult Crop(const EditImage &src, int left, int top, int right, int bottom, EditImage &out,
              ProgressSink *progress = nullptr);

EditImage Negative(const EditImage &src, ProgressSink *progress = nullptr);
// Adds percent of full scale (percent -100 ... 100, held within that range) to every channel.
EditImage Brightness(const EditImage &src, int percent, ProgressSink *progress = nullptr);
// Spreads (increase) or narrows the channels around the middle grey by a factor of 1.1.
EditImage Contrast(const EditImage &src, bool increase, ProgressSink *progress = nullptr);
// Gamma correction out = in ^ (1 / gamma); gamma is held within 0.1 ... 7.0, so values above 1
// lighten the middle tones.
constexpr double kGammaMin = 0.1;
constexpr double kGammaMax = 7.0;
EditImage Gamma(const EditImage &src, double gamma, ProgressSink *progress = nullptr);
// Grey by luminance: 256 greys, except that a picture with transparency stays true colour (grey
// pixels, alpha kept) and a grey picture is returned as it is.
EditImage ConvertToGrey(const EditImage &src, ProgressSink *progress = nullptr);

// 3 x 3 neighbourhood filters; the edge rows and columns use their nearest neighbours.
EditImage Sharpen(const EditImage &src, ProgressSink *progress = nullptr);
EditImage Smooth(const EditImage &src, ProgressSink *progress = nullptr);
EditImage EdgeDetect(const EditImage &src, ProgressSink *progress = nullptr);
EditImage Emboss(const EditImage &src, ProgressSink *progress = nullptr);

// The interpolating filters of the resize dialog, in its list order.
enum class ResizeFilter { Triangle = 0, Hermite, Bell, BSpline, Lanczos3, Mitchell };
constexpr int kResizeFilterCount = 6;
QString ResizeFilterKey(ResizeFilter filter); // "triangle", "hermite", "bell", "bspline", "lanczos3", "mitchell"

struct ResizeParams {
    int width = 0;
    int height = 0;
    bool interpolated = false;                    // false: nearest pixel, format kept
    ResizeFilter filter = ResizeFilter::Triangle; // interpolated only
    std::optional<PixelFormat> destFormat;        // interpolated only: the result's format
};
// Largest side a resize may ask for.
constexpr int kMaxResizeSide = 32768;
OpResult Resize(const EditImage &src, const ResizeParams &params, EditImage &out, ProgressSink *progress = nullptr);

struct FormatParams {
    PixelFormat format = PixelFormat::TrueColour;
    bool quantize = false; // 16/256 colours: a palette made for the picture, else a fixed one
    bool dither = false;   // Floyd-Steinberg error diffusion
};
EditImage ConvertFormat(const EditImage &src, const FormatParams &params, ProgressSink *progress = nullptr);

// Stretches `paste` into `rect` of the picture (clipped to it). A palette picture takes the
// nearest colours of its own table. Null when rect holds nothing of the picture.
EditImage PasteInto(const EditImage &src, const QImage &paste, const QRect &rect, ProgressSink *progress = nullptr);

} // namespace vistrola
