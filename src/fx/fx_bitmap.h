#pragma once
// TkfxBitmap: the picture type of the transition engine, and the four pixel operations every
// transition rests on (alpha fill, key colour, mask stretch, blend).
//
// Pixel format: one 32-bit word per pixel, 0xAARRGGBB (bytes in memory: blue, green, red, alpha),
// rows top-down with no padding: pixel (x, y) is Bits()[x + y * Width()]. This is exactly the memory
// layout of QImage::Format_ARGB32 / Format_RGB32 with bytesPerLine == 4 * width, so a bitmap can be
// looked at as a QImage without a copy (ImageView), and a QImage of those formats copies in with
// one memcpy per picture.
//
// Alpha 0 is fully transparent, 255 fully opaque. Drawing a bitmap (Draw, AssignTo) ignores the
// alpha byte: the result is opaque. Of the operations here only BlendBitmapOver reads alpha.

#include "model/trtext.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

class QPainter;
class QPicture;

namespace vistrola {

// Pixels of this exact colour (alpha ignored) in a "to" picture stay transparent in a transition.
inline constexpr std::uint32_t kfxKeyColor = 0x007F007F;   // red 127, green 0, blue 127
// Background on which non-bitmap pictures are drawn by Assign; pixels still showing it are not copied.
inline constexpr std::uint32_t kfxPictureMatte = 0x00FF00FF; // red 255, green 0, blue 255

// The three failure texts of TkfxBitmap::SetSize.
inline const TrText kfxErrDibHandle{"Transition", QT_TRANSLATE_NOOP("Transition", "不能分配 DIB 句柄")};
inline const TrText kfxErrCompatibleDc{"Transition", QT_TRANSLATE_NOOP("Transition", "不能创建兼容 DC")};
inline const TrText kfxErrSelectObject{"Transition", QT_TRANSLATE_NOOP("Transition", "不能选择一个对象到 DC")};

// Raised by the engine; message() is the user-visible text.
class EkfxError : public std::runtime_error {
public:
    explicit EkfxError(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

class TkfxBitmap {
public:
    TkfxBitmap() = default;
    TkfxBitmap(int width, int height) { SetSize(width, height); }
    // Copying makes an exact copy, alpha included (Assign sets alpha 255).
    TkfxBitmap(const TkfxBitmap &other);
    TkfxBitmap &operator=(const TkfxBitmap &other);
    TkfxBitmap(TkfxBitmap &&other) noexcept;
    TkfxBitmap &operator=(TkfxBitmap &&other) noexcept;
    ~TkfxBitmap() = default;

    std::uint32_t *Bits() { return m_bits.get(); }
    const std::uint32_t *Bits() const { return m_bits.get(); }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    std::int64_t PixelCount() const { return std::int64_t(m_width) * m_height; }

    // Both arguments are taken as absolute values. A zero argument, or the current size, changes
    // nothing. Otherwise the storage is replaced by width x height pixels of 0 (transparent black).
    // On failure (no memory, or a size whose bytes do not fit a 32-bit signed count) EkfxError
    // with kfxErrDibHandle is raised and the bitmap is left empty; Width/Height keep their values.
    void SetSize(int width, int height);
    // True when there is no storage.
    bool IsEmpty() const { return !m_bits; }

    // Copies the whole bitmap opaquely (alpha ignored, result opaque) onto `surface` with its
    // top-left corner at (x, y).
    void Draw(QPainter &surface, int x, int y) const;
    // Same onto an image; Format_RGB32/ARGB32/ARGB32_Premultiplied targets get a direct clipped
    // copy with alpha forced to 255, other formats go through QPainter.
    void Draw(QImage &surface, int x, int y) const;
    // Block-copies all four bytes of every pixel into `target` at (x, y), clipped to `target`.
    void CopyOnto(TkfxBitmap &target, int x, int y) const;
    // Sets the alpha byte of every pixel to `a` (nothing when empty).
    void SetAlpha(std::uint8_t a);
    // Address of pixel (x, y); no bounds check.
    std::uint32_t *PixelAt(int x, int y) { return m_bits.get() + x + std::int64_t(y) * m_width; }
    const std::uint32_t *PixelAt(int x, int y) const { return m_bits.get() + x + std::int64_t(y) * m_width; }

    // Copy of another bitmap at its size, then alpha 255.
    void Assign(const TkfxBitmap &source);
    // An ordinary picture: resized to the image, its pixels block-copied (converted to 0xAARRGGBB
    // first when the image has another format; ARGB32 and RGB32 copy as they are), then alpha 255.
    // A null or zero-size image changes nothing.
    void Assign(const QImage &source);
    // Any other graphic, through the matte rule: a picture of `width` x `height` filled with the
    // matte colour, `draw` paints the graphic stretched to (0, 0, width, height) on it, and every
    // pixel that no longer shows exactly the matte colour is copied; then alpha 255.
    void AssignGraphic(int width, int height, const std::function<void(QPainter &, const QRect &)> &draw);
    // A QPicture (vector drawing) through the matte rule, stretched from its bounding rectangle.
    void Assign(const QPicture &source);

    // An opaque Format_RGB32 copy of the bitmap (empty image when the bitmap is empty).
    void AssignTo(QImage &target) const;
    QImage ToImage() const;

    // The bitmap's own memory as a QImage (no copy): valid while the bitmap lives and keeps its
    // size. `format` is Format_ARGB32 (alpha as stored) or Format_RGB32 (for callers that know
    // the alpha bytes are 255). Writing through the view writes the bitmap.
    QImage ImageView(QImage::Format format = QImage::Format_ARGB32);
    // Read-only view; a write through it detaches into a copy.
    QImage ConstImageView(QImage::Format format = QImage::Format_ARGB32) const;

private:
    struct Free {
        void operator()(std::uint32_t *p) const;
    };
    std::unique_ptr<std::uint32_t[], Free> m_bits;
    int m_width = 0;
    int m_height = 0;
};

// Every pixel whose low 24 bits equal those of `key` gets alpha 0; other pixels are untouched.
void ClearKeyAlpha(TkfxBitmap &bitmap, std::uint32_t key = kfxKeyColor);

// Writes the byte mask (maskWidth x maskHeight, byte x + maskWidth * y) stretched to `dest` into
// the alpha bytes of `bitmap`, nearest neighbour with truncating 16.16 steps
// (step = mask size * 65536 div rectangle size). The written area is `dest` clipped to the
// bitmap; mask rows and columns are counted from the rectangle's own top-left corner.
void StretchMaskToAlpha(TkfxBitmap &bitmap, const std::uint8_t *mask, int maskWidth, int maskHeight, const QRect &dest);

// Blends `source` over `target` through the alpha byte a of each source pixel: a = 0 keeps the
// target pixel, a = 255 copies the source pixel (all four bytes), otherwise every byte becomes
// ((s * a + 128) >> 8) + ((t * (255 - a) + 128) >> 8). Both bitmaps must have the same size;
// with different sizes nothing happens.
void BlendBitmapOver(const TkfxBitmap &source, TkfxBitmap &target);

// The blend of one pixel (the formula above); exposed for tests and callers blending by hand.
constexpr std::uint32_t BlendPixel(std::uint32_t s, std::uint32_t t)
{
    const std::uint32_t a = s >> 24;
    if (a == 0)
        return t;
    if (a == 255)
        return s;
    const std::uint32_t ia = 255 - a;
    const std::uint32_t rb = ((((s & 0x00FF00FFu) * a + 0x00800080u) >> 8) & 0x00FF00FFu)
                             + ((((t & 0x00FF00FFu) * ia + 0x00800080u) >> 8) & 0x00FF00FFu);
    const std::uint32_t ag = (((((s >> 8) & 0x00FF00FFu) * a + 0x00800080u) >> 8) & 0x00FF00FFu)
                             + (((((t >> 8) & 0x00FF00FFu) * ia + 0x00800080u) >> 8) & 0x00FF00FFu);
    return rb | (ag << 8);
}

// One transition frame in a single pass, for masks drawn one point per pixel and tiled
// (tile (i, j) at (i * maskWidth, j * maskHeight)): for every pixel, the "to" alpha becomes the
// mask byte of its tile position (0 for key-coloured pixels), and `work` becomes "to" blended
// over "from". Equal to CopyOnto + StretchMaskToAlpha per tile + ClearKeyAlpha + BlendBitmapOver,
// byte for byte. All three bitmaps must have the same size.
void ComposeTiledFrame(const TkfxBitmap &from, TkfxBitmap &to, TkfxBitmap &work, const std::uint8_t *mask,
                       int maskWidth, int maskHeight, std::uint32_t key = kfxKeyColor);

} // namespace vistrola
