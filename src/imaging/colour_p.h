#pragma once
// Colour management for the readers: pictures with an embedded colour profile are converted to
// sRGB (with lcms2), so that an Adobe RGB camera photo or a Display P3 phone photo shows its true
// colours on a screen and a television that expect sRGB.

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <memory>

namespace vistrola::detail {

// Converts a 32-bit picture (Format_RGB32 or Format_ARGB32) from the colours `icc` describes to
// sRGB, in place; alpha is kept. Nothing happens when `icc` is empty, damaged, not an RGB or grey
// profile, or describes sRGB itself (which is how most photos come), so a broken profile never
// costs a photo.
void ConvertToSrgb(QImage &image, const QByteArray &icc);

// An ICC profile for RGB primaries and white point given as CIE xy, with the sRGB tone curve (what
// HEIF and AVIF files describe with an nclx box); empty for sRGB's own primaries.
QByteArray IccForPrimaries(float rx, float ry, float gx, float gy, float bx, float by, float wx, float wy);

// Converts rows of CMYK samples (JPEG's order, one byte each) to sRGB pixels (0xFFRRGGBB).
// `inverted`: the samples are stored inverted (0 = full ink), as Adobe writes them. With an ICC
// CMYK profile the conversion follows it; without (or with one lcms2 cannot use) a naive
// complement is used.
class CmykConverter {
public:
    CmykConverter(const QByteArray &icc, bool inverted);
    ~CmykConverter();
    CmykConverter(const CmykConverter &) = delete;
    CmykConverter &operator=(const CmykConverter &) = delete;

    void convertRow(const std::uint8_t *cmyk, std::uint32_t *out, int count) const;
    bool colourManaged() const { return transform_ != nullptr; }

private:
    void *transform_ = nullptr;
    bool inverted_;
};

} // namespace vistrola::detail
