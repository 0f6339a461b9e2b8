/*
 * Converts decoded 32-bit pictures and CMYK rows to sRGB with lcms2. ConvertToSrgb opens the
 * embedded profile, returns early for profiles that are neither RGB nor grey or that match sRGB
 * within tolerance, and otherwise transforms each scanline. IccForPrimaries builds a profile from
 * CIE xy primaries and white point with the sRGB tone curve. CmykConverter makes its transform
 * once in the constructor, owns it until destruction, and convertRow falls back to a plain formula
 * when no transform could be made. Profiles and scoped transforms sit in unique_ptr with lcms2
 * deleters, so every early return frees them.
 */
#include "imaging/colour_p.h"

#include <lcms2.h>

#include <cmath>
#include <mutex>

namespace vistrola::detail {

namespace {

struct ProfileClose {
    void operator()(void *p) const { cmsCloseProfile(p); }
};
using Profile = std::unique_ptr<void, ProfileClose>;

struct TransformFree {
    void operator()(void *t) const { cmsDeleteTransform(t); }
};
using Transform = std::unique_ptr<void, TransformFree>;

Profile openProfile(const QByteArray &icc)
{
    // Under 128 bytes cannot hold an ICC header, and anything over 16 MiB is refused; both give a
    // null Profile, which callers treat as no profile.
    if (icc.size() < 128 || icc.size() > (qsizetype(16) << 20))
        return Profile();
    return Profile(cmsOpenProfileFromMem(icc.constData(), cmsUInt32Number(icc.size())));
}

Profile srgb() { return Profile(cmsCreate_sRGBProfile()); }

// sRGB's tone curve as an ICC parametric curve (type 4).
cmsToneCurve *srgbCurve()
{
    // Type 4 evaluates Y = (aX + b)^g for X >= d, else cX, with g, a, b, c, d in that order.
    const cmsFloat64Number params[5] = {2.4, 1.0 / 1.055, 0.055 / 1.055, 1.0 / 12.92, 0.04045};
    return cmsBuildParametricToneCurve(nullptr, 4, params);
}

bool near(double a, double b, double tolerance) { return std::abs(a - b) <= tolerance; }

// True when a matrix/shaper profile has sRGB's colorants and tone curves: converting would change
// nothing visible and costs time on the many photos that embed sRGB's profile.
bool isSrgb(cmsHPROFILE profile)
{
    if (cmsGetColorSpace(profile) != cmsSigRgbData || !cmsIsMatrixShaper(profile))
        return false;
    // Each colorant must lie within 0.003 of lcms2's own sRGB profile in X, Y and Z.
    const Profile reference = srgb();
    const cmsTagSignature colorants[3] = {cmsSigRedColorantTag, cmsSigGreenColorantTag, cmsSigBlueColorantTag};
    for (cmsTagSignature tag : colorants) {
        const auto *a = static_cast<const cmsCIEXYZ *>(cmsReadTag(profile, tag));
        const auto *b = static_cast<const cmsCIEXYZ *>(cmsReadTag(reference.get(), tag));
        if (!a || !b || !near(a->X, b->X, 0.003) || !near(a->Y, b->Y, 0.003) || !near(a->Z, b->Z, 0.003))
            return false;
    }
    const cmsTagSignature curves[3] = {cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag};
    std::unique_ptr<cmsToneCurve, void (*)(cmsToneCurve *)> ideal(srgbCurve(), cmsFreeToneCurve);
    for (cmsTagSignature tag : curves) {
        const auto *c = static_cast<const cmsToneCurve *>(cmsReadTag(profile, tag));
        if (!c || !ideal)
            return false;
        // 0.0625 is exact in float, so the curve is sampled at 17 points from 0 to 1 inclusive,
        // each within 0.004 of the ideal curve.
        for (float v = 0.0f; v <= 1.0f; v += 0.0625f) {
            if (!near(cmsEvalToneCurveFloat(c, v), cmsEvalToneCurveFloat(ideal.get(), v), 0.004))
                return false;
        }
    }
    return true;
}

} // namespace

void ConvertToSrgb(QImage &image, const QByteArray &icc)
{
    // Only these two formats are handled, since both transforms read and write four bytes per
    // pixel as TYPE_BGRA_8.
    if (icc.isEmpty() || image.isNull()
        || (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32))
        return;
    const Profile source = openProfile(icc);
    if (!source)
        return;
    // Any 32-bit value from the profile's header: kept as a number, since a value the enum does
    // not list cannot be held in an enum variable.
    const std::uint32_t space = cmsGetColorSpace(source.get());
    if (space != cmsSigRgbData && space != cmsSigGrayData)
        return;
    if (space == cmsSigRgbData && isSrgb(source.get()))
        return;
    const Profile target = srgb();
    const bool grey = space == cmsSigGrayData;
    // A grey picture's three channels are equal: the blue byte stands for the grey level, read with
    // a stride of four bytes.
    const cmsUInt32Number in = grey ? (COLORSPACE_SH(PT_GRAY) | CHANNELS_SH(1) | BYTES_SH(1) | EXTRA_SH(3)) : TYPE_BGRA_8;
    const Transform transform(cmsCreateTransform(source.get(), in, target.get(), TYPE_BGRA_8, INTENT_PERCEPTUAL,
                                                 grey ? 0 : cmsFLAGS_COPY_ALPHA));
    if (!transform)
        return;
    const bool alpha = image.format() == QImage::Format_ARGB32;
    std::vector<std::uint32_t> row(grey || alpha ? std::size_t(image.width()) : 0);
    for (int y = 0; y < image.height(); ++y) {
        auto *p = reinterpret_cast<std::uint32_t *>(image.scanLine(y));
        if (!grey) {
            // RGB pictures convert in place, and cmsFLAGS_COPY_ALPHA carries the alpha byte
            // through.
            cmsDoTransform(transform.get(), p, p, cmsUInt32Number(image.width()));
            continue;
        }
        // Grey output goes to a separate row; only its low 24 bits are merged back, so the
        // picture's own alpha byte stays.
        cmsDoTransform(transform.get(), p, row.data(), cmsUInt32Number(image.width()));
        for (int x = 0; x < image.width(); ++x)
            p[x] = (p[x] & 0xFF000000u) | (row[std::size_t(x)] & 0x00FFFFFFu);
    }
}

QByteArray IccForPrimaries(float rx, float ry, float gx, float gy, float bx, float by, float wx, float wy)
{
    // Each coordinate must lie strictly between 0 and 1.
    const bool sane = rx > 0 && ry > 0 && gx > 0 && gy > 0 && bx > 0 && by > 0 && wx > 0 && wy > 0 && rx < 1 && ry < 1
                      && gx < 1 && gy < 1 && bx < 1 && by < 1 && wx < 1 && wy < 1;
    // Within 0.002 of BT.709's primaries and D65 white, which sRGB shares, the result is empty, so
    // ConvertToSrgb does nothing with it.
    const bool bt709 = near(rx, 0.64, 0.002) && near(ry, 0.33, 0.002) && near(gx, 0.30, 0.002) && near(gy, 0.60, 0.002)
                       && near(bx, 0.15, 0.002) && near(by, 0.06, 0.002) && near(wx, 0.3127, 0.002) && near(wy, 0.3290, 0.002);
    if (!sane || bt709)
        return {};
    const cmsCIExyY white = {wx, wy, 1.0};
    const cmsCIExyYTRIPLE primaries = {{rx, ry, 1.0}, {gx, gy, 1.0}, {bx, by, 1.0}};
    cmsToneCurve *curve = srgbCurve();
    if (!curve)
        return {};
    // One curve serves all three channels; it is freed right after the profile is built.
    cmsToneCurve *curves[3] = {curve, curve, curve};
    const Profile profile(cmsCreateRGBProfile(&white, &primaries, curves));
    cmsFreeToneCurve(curve);
    cmsUInt32Number size = 0;
    // The first save, with a null buffer, only reports the size; the second fills the array.
    if (!profile || !cmsSaveProfileToMem(profile.get(), nullptr, &size) || size == 0)
        return {};
    QByteArray icc(qsizetype(size), '\0');
    if (!cmsSaveProfileToMem(profile.get(), icc.data(), &size))
        return {};
    return icc;
}

CmykConverter::CmykConverter(const QByteArray &icc, bool inverted) : inverted_(inverted)
{
    const Profile source = openProfile(icc);
    // Without a usable CMYK profile transform_ stays null, colourManaged() is false and convertRow
    // uses the fallback.
    if (!source || cmsGetColorSpace(source.get()) != cmsSigCmykData)
        return;
    const Profile target = srgb();
    // lcms2's CMYK is 0 = no ink; Adobe's inverted samples are its "reversed" flavour.
    transform_ = cmsCreateTransform(source.get(), inverted ? TYPE_CMYK_8_REV : TYPE_CMYK_8, target.get(), TYPE_BGRA_8,
                                    INTENT_PERCEPTUAL, 0);
}

CmykConverter::~CmykConverter()
{
    // Copying is deleted, so this object is the only owner of the transform.
    if (transform_)
        cmsDeleteTransform(transform_);
}

void CmykConverter::convertRow(const std::uint8_t *cmyk, std::uint32_t *out, int count) const
{
    if (transform_) {
        cmsDoTransform(transform_, cmyk, out, cmsUInt32Number(count));
        // The CMYK input carries no alpha, so every output pixel is made opaque.
        for (int x = 0; x < count; ++x)
            out[x] |= 0xFF000000u;
        return;
    }
    for (int x = 0; x < count; ++x) {
        int c = cmyk[4 * x], m = cmyk[4 * x + 1], y = cmyk[4 * x + 2], k = cmyk[4 * x + 3];
        // Stored samples are complemented so that 255 means no ink, as inverted samples already
        // are.
        if (!inverted_) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        // Each channel is scaled by the black level. Example: stored c=255, m=0, y=0, k=0 become
        // 0, 255, 255, 255, giving r=0, g=255, b=255, so 0xFF00FFFF.
        const std::uint32_t r = std::uint32_t(c * k / 255), g = std::uint32_t(m * k / 255), b = std::uint32_t(y * k / 255);
        out[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
    }
}

} // namespace vistrola::detail
