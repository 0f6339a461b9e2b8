// Changing a picture's image format, and bringing a true-colour result back into its source's.

#include "editor/editops.h"
#include "editor/editops_p.h"
#include "editor/quantize.h"

namespace vistrola {

namespace detail {

EditImage MatchFormat(const QImage &trueColour, const EditImage &source, std::optional<PixelFormat> format,
                      ProgressSink *progress)
{
    if (trueColour.isNull())
        return {};
    const PixelFormat target = format.value_or(source.format);
    EditImage out;
    out.format = target;
    if (target == PixelFormat::TrueColour) {
        out.image = trueColour;
        RowProgress(progress, 1).row(0);
        return out;
    }
    const bool ownTable = source.format == target && source.image.format() == QImage::Format_Indexed8
                          && target != PixelFormat::Grey256;
    const QList<QRgb> table = ownTable ? source.image.colorTable() : FixedPalette(target);
    out.image = MapToPalette(OpaqueOverWhite(trueColour), table, false, IsGreyFormat(target), progress);
    if (out.image.isNull())
        return {};
    out.image.setDotsPerMeterX(trueColour.dotsPerMeterX());
    out.image.setDotsPerMeterY(trueColour.dotsPerMeterY());
    return out;
}

} // namespace detail

EditImage ConvertFormat(const EditImage &src, const FormatParams &params, ProgressSink *progress)
{
    if (src.isNull())
        return {};
    const QImage colour = src.toTrueColour();
    if (colour.isNull())
        return {};
    EditImage out;
    out.format = params.format;
    if (params.format == PixelFormat::TrueColour) {
        out.image = colour;
        detail::RowProgress(progress, 1).row(0);
        return out;
    }
    const QImage opaque = OpaqueOverWhite(colour);
    const bool grey = IsGreyFormat(params.format);
    const QList<QRgb> table = !grey && params.quantize ? MedianCutPalette(opaque, PaletteLimit(params.format))
                                                       : FixedPalette(params.format);
    // 256 greys hold every luminance: there is no error to spread.
    const bool dither = params.dither && params.format != PixelFormat::Grey256;
    out.image = MapToPalette(opaque, table, dither, grey, progress);
    if (out.image.isNull())
        return {};
    out.image.setDotsPerMeterX(colour.dotsPerMeterX());
    out.image.setDotsPerMeterY(colour.dotsPerMeterY());
    return out;
}

} // namespace vistrola
