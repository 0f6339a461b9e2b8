// TkfxBitmap and the free pixel operations. The per-pixel loops live in fx_pixels.cpp; this file
// does the clipping, the bookkeeping and the conversions to and from Qt's pictures.

#include "fx/fx_bitmap.h"

#include "fx/fx_pixels.h"

#include <QPainter>
#include <QPicture>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>

namespace vistrola {

// Keeps the QString alongside the std::string that what() returns, so message() gives back the
// text exactly as it was passed in.
EkfxError::EkfxError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}

void TkfxBitmap::Free::operator()(std::uint32_t *p) const
{
    // The storage comes from std::calloc in SetSize, so std::free is the matching release.
    std::free(p);
}

// Copy construction goes through copy assignment, which sizes this bitmap to the source and
// block-copies every byte, alpha included.
TkfxBitmap::TkfxBitmap(const TkfxBitmap &other)
{
    *this = other;
}

TkfxBitmap &TkfxBitmap::operator=(const TkfxBitmap &other)
{
    if (this == &other)
        return *this;
    // An empty source empties this bitmap too; going through SetSize instead would leave the old
    // storage, because SetSize ignores a zero size.
    if (other.IsEmpty()) {
        m_bits.reset();
        m_width = m_height = 0;
        return *this;
    }
    // If the size already matches, SetSize keeps the current storage, and CopyOnto then overwrites
    // every pixel because both bitmaps have the same width and height.
    SetSize(other.m_width, other.m_height);
    other.CopyOnto(*this, 0, 0);
    return *this;
}

TkfxBitmap::TkfxBitmap(TkfxBitmap &&other) noexcept
    : m_bits(std::move(other.m_bits))
    , m_width(other.m_width)
    , m_height(other.m_height)
{
    // Zeroing the source's size leaves it consistent with its now-null storage, so IsEmpty and
    // PixelCount on it give an empty, 0-pixel bitmap.
    other.m_width = other.m_height = 0;
}

TkfxBitmap &TkfxBitmap::operator=(TkfxBitmap &&other) noexcept
{
    if (this != &other) {
        // The unique_ptr assignment frees this bitmap's previous storage before taking over the
        // other's.
        m_bits = std::move(other.m_bits);
        m_width = other.m_width;
        m_height = other.m_height;
        other.m_width = other.m_height = 0;
    }
    return *this;
}

void TkfxBitmap::SetSize(int width, int height)
{
    // INT_MIN has no absolute value; such a size can never be allocated anyway.
    if (width == INT_MIN || height == INT_MIN) {
        m_bits.reset();
        m_width = m_height = 0;
        throw EkfxError(kfxErrDibHandle);
    }
    // Negative sizes are mirrored, so SetSize(-10, 5) allocates 10 x 5.
    width = std::abs(width);
    height = std::abs(height);
    // A zero size keeps the current storage and dimensions as they are.
    if (width == 0 || height == 0)
        return;
    // Same size keeps the existing pixels; they are not cleared to zero.
    if (m_bits && width == m_width && height == m_height)
        return;
    // The old storage is released before the checks and the allocation, so every failure below
    // leaves the bitmap empty.
    m_bits.reset();
    // The pixels must stay addressable as one QImage (32-bit signed byte counts per row and a
    // sane total); anything larger is refused like a failed allocation.
    const std::int64_t count = std::int64_t(width) * height;
    // 2^29 pixels of 4 bytes is 2^31 bytes, one past INT_MAX.
    if (std::int64_t(width) * 4 > INT_MAX || count > (std::int64_t(1) << 29)) {
        m_width = m_height = 0;
        throw EkfxError(kfxErrDibHandle);
    }
    // calloc zero-fills, so a fresh bitmap is all transparent black (0x00000000).
    auto *p = static_cast<std::uint32_t *>(std::calloc(std::size_t(count), sizeof(std::uint32_t)));
    if (!p) {
        m_width = m_height = 0;
        throw EkfxError(kfxErrDibHandle);
    }
    m_bits.reset(p);
    m_width = width;
    m_height = height;
}

void TkfxBitmap::Draw(QPainter &surface, int x, int y) const
{
    if (IsEmpty())
        return;
    // The bitmap is first turned into an opaque RGB32 image, so the alpha bytes never reach the
    // painter.
    QImage opaque;
    AssignTo(opaque);
    const QPainter::CompositionMode mode = surface.compositionMode();
    // Source mode makes drawImage replace the destination pixels instead of blending them; the
    // caller's mode is restored afterwards.
    surface.setCompositionMode(QPainter::CompositionMode_Source);
    surface.drawImage(QPoint(x, y), opaque);
    surface.setCompositionMode(mode);
}

void TkfxBitmap::Draw(QImage &surface, int x, int y) const
{
    if (IsEmpty() || surface.isNull())
        return;
    const QImage::Format f = surface.format();
    // Only these three formats have the 32-bit 0xAARRGGBB word layout that OpaqueCopyRow writes;
    // any other format is drawn through a QPainter.
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied) {
        QPainter painter(&surface);
        Draw(painter, x, y);
        return;
    }
    // Clip the bitmap's rectangle at (x, y) to the surface.
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    // 64-bit sums keep x + width from overflowing. Example: a 100 x 50 bitmap at (-20, 10) on a 64
    // x 64 image clips to columns 0..63 and rows 10..59.
    const int x1 = int(std::min<std::int64_t>(std::int64_t(x) + m_width, surface.width()));
    const int y1 = int(std::min<std::int64_t>(std::int64_t(y) + m_height, surface.height()));
    if (x0 >= x1 || y0 >= y1)
        return;
    for (int row = y0; row < y1; ++row) {
        auto *dst = reinterpret_cast<std::uint32_t *>(surface.scanLine(row)) + x0;
        // With x = -20 and y = 10, surface row 10 starts at bitmap pixel (20, 0).
        fxpix::OpaqueCopyRow(PixelAt(x0 - x, row - y), dst, std::size_t(x1 - x0));
    }
}

void TkfxBitmap::CopyOnto(TkfxBitmap &target, int x, int y) const
{
    if (IsEmpty() || target.IsEmpty() || &target == this)
        return;
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = int(std::min<std::int64_t>(std::int64_t(x) + m_width, target.m_width));
    const int y1 = int(std::min<std::int64_t>(std::int64_t(y) + m_height, target.m_height));
    if (x0 >= x1 || y0 >= y1)
        return;
    // These tests hold only when x = 0, y = 0, the widths are equal and the target has at least as
    // many rows. The source rows are then the target's first rows, laid out contiguously, so one
    // memcpy covers them.
    if (x0 == 0 && x1 == m_width && m_width == target.m_width && y == 0 && y1 - y0 == m_height) {
        std::memcpy(target.m_bits.get(), m_bits.get(), std::size_t(PixelCount()) * 4);
        return;
    }
    // General case: one memcpy per clipped row, reading from the source at the offset the clipping
    // removed.
    for (int row = y0; row < y1; ++row)
        std::memcpy(target.PixelAt(x0, row), PixelAt(x0 - x, row - y), std::size_t(x1 - x0) * 4);
}

void TkfxBitmap::SetAlpha(std::uint8_t a)
{
    if (IsEmpty())
        return;
    fxpix::SetAlphaRow(m_bits.get(), std::size_t(PixelCount()), a);
}

void TkfxBitmap::Assign(const TkfxBitmap &source)
{
    // CopyOnto does nothing when source and target are the same bitmap, so assigning to itself
    // only forces the alpha to 255.
    if (&source == this) {
        SetAlpha(255);
        return;
    }
    SetSize(source.m_width, source.m_height);
    // Covers a zero-size source, which SetSize leaves as is, so this bitmap keeps its old pixels
    // and alpha.
    if (IsEmpty() || source.IsEmpty())
        return;
    source.CopyOnto(*this, 0, 0);
    SetAlpha(255);
}

void TkfxBitmap::Assign(const QImage &source)
{
    if (source.isNull() || source.width() == 0 || source.height() == 0)
        return;
    SetSize(source.width(), source.height());
    if (IsEmpty())
        return;
    QImage converted;
    const QImage *img = &source;
    // Other formats are converted first; with or without an alpha channel, the target format has
    // the same 4-byte layout as the bitmap.
    if (source.format() != QImage::Format_ARGB32 && source.format() != QImage::Format_RGB32) {
        converted = source.convertToFormat(source.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        img = &converted;
    }
    // Copying row by row through constScanLine honours the image's bytesPerLine, whatever the
    // padding.
    for (int row = 0; row < m_height; ++row)
        std::memcpy(PixelAt(0, row), img->constScanLine(row), std::size_t(m_width) * 4);
    SetAlpha(255);
}

void TkfxBitmap::AssignGraphic(int width, int height, const std::function<void(QPainter &, const QRect &)> &draw)
{
    SetSize(width, height);
    if (IsEmpty())
        return;
    // The graphic is painted on a separate RGB32 canvas filled with the matte colour, so pixels it
    // leaves alone can be told apart afterwards.
    QImage canvas(m_width, m_height, QImage::Format_RGB32);
    canvas.fill(QColor(255, 0, 255));
    if (draw) {
        QPainter painter(&canvas);
        draw(painter, QRect(0, 0, m_width, m_height));
    }
    for (int row = 0; row < m_height; ++row) {
        const auto *src = reinterpret_cast<const std::uint32_t *>(canvas.constScanLine(row));
        std::uint32_t *dst = PixelAt(0, row);
        for (int x = 0; x < m_width; ++x) {
            // Skipped pixels keep what the bitmap already held: zeros after a fresh allocation, or
            // the previous contents when SetSize kept the same size.
            if ((src[x] & 0x00FFFFFFu) != kfxPictureMatte)
                dst[x] = src[x];
        }
    }
    SetAlpha(255);
}

void TkfxBitmap::Assign(const QPicture &source)
{
    const QRect bounds = source.boundingRect();
    if (bounds.isEmpty())
        return;
    AssignGraphic(bounds.width(), bounds.height(), [&](QPainter &painter, const QRect &rect) {
        // Window and viewport map the picture's own coordinates onto the canvas. Bounds (10, 20,
        // 100, 50) go to (0, 0, 100, 50): a shift of (-10, -20) at scale 1.
        painter.setWindow(bounds);
        painter.setViewport(rect);
        painter.drawPicture(0, 0, source);
    });
}

void TkfxBitmap::AssignTo(QImage &target) const
{
    if (IsEmpty()) {
        target = QImage();
        return;
    }
    // An image that already has the right size and format is reused instead of being reallocated.
    if (target.width() != m_width || target.height() != m_height || target.format() != QImage::Format_RGB32)
        target = QImage(m_width, m_height, QImage::Format_RGB32);
    for (int row = 0; row < m_height; ++row)
        fxpix::OpaqueCopyRow(PixelAt(0, row), reinterpret_cast<std::uint32_t *>(target.scanLine(row)), std::size_t(m_width));
}

QImage TkfxBitmap::ToImage() const
{
    QImage image;
    AssignTo(image);
    return image;
}

QImage TkfxBitmap::ImageView(QImage::Format format)
{
    if (IsEmpty())
        return QImage();
    // The row stride of width * 4 matches the unpadded storage. The image does not own the memory,
    // so a SetSize that replaces the storage leaves the view dangling.
    return QImage(reinterpret_cast<uchar *>(m_bits.get()), m_width, m_height, qsizetype(m_width) * 4, format);
}

QImage TkfxBitmap::ConstImageView(QImage::Format format) const
{
    if (IsEmpty())
        return QImage();
    return QImage(reinterpret_cast<const uchar *>(m_bits.get()), m_width, m_height, qsizetype(m_width) * 4, format);
}

void ClearKeyAlpha(TkfxBitmap &bitmap, std::uint32_t key)
{
    if (bitmap.IsEmpty())
        return;
    // Only the colour bits of the key are compared, so the key's own alpha byte never matters.
    fxpix::ClearKeyRow(bitmap.Bits(), std::size_t(bitmap.PixelCount()), key & 0x00FFFFFFu);
}

void StretchMaskToAlpha(TkfxBitmap &bitmap, const std::uint8_t *mask, int maskWidth, int maskHeight, const QRect &dest)
{
    if (bitmap.IsEmpty() || !mask || maskWidth <= 0 || maskHeight <= 0 || dest.isEmpty())
        return;
    const QRect area = dest.intersected(QRect(0, 0, bitmap.Width(), bitmap.Height()));
    if (area.isEmpty())
        return;
    // The steps are 16.16 fixed point. A 64-wide mask on a 128-wide rectangle gives sx = 32768, so
    // column i reads mask column i / 2.
    const std::uint64_t sx = std::uint64_t(std::int64_t(maskWidth) * 65536 / dest.width());
    const std::uint64_t sy = std::uint64_t(std::int64_t(maskHeight) * 65536 / dest.height());
    // Positions count from the rectangle's own corner; a rectangle starting left of or above the
    // bitmap starts its clipped rows and columns part-way along the mask. Every rectangle the
    // driver makes starts inside the bitmap, where this offset is 0.
    const std::int64_t skipX = area.left() - dest.left();
    // With dest starting at x = -10 and sx = 32768, skipX = 10 and u0 = 327680, so the first
    // written column reads mask column 5.
    const std::int64_t skipY = area.top() - dest.top();
    const std::size_t n = std::size_t(area.width());
    std::uint64_t v = std::uint64_t(skipY) * sy;
    const std::uint64_t u0 = std::uint64_t(skipX) * sx;
    for (int y = area.top(); y <= area.bottom(); ++y, v += sy) {
        std::int64_t mrow = std::int64_t(v >> 16);
        if (mrow >= maskHeight) // cannot happen with truncating steps; kept as a guard
            mrow = maskHeight - 1;
        const std::uint8_t *m = mask + std::size_t(mrow) * std::size_t(maskWidth) + std::size_t(u0 >> 16);
        std::uint32_t *p = bitmap.PixelAt(area.left(), y);
        // A step of exactly 65536 means a 1:1 copy of mask bytes. The general loop below handles
        // starts with a fractional part.
        if (sx == 65536)
            fxpix::MaskToAlphaRow(p, m, n);
        else if ((u0 & 0xFFFF) == 0 && maskWidth < 65536) // positions stay below 2^32
            fxpix::StretchToAlphaRow(p, m, n, std::uint32_t(sx));
        else {
            std::uint64_t u = u0;
            for (std::size_t i = 0; i < n; ++i, u += sx)
                p[i] = (p[i] & 0x00FFFFFFu) | (std::uint32_t(mask[std::size_t(mrow) * std::size_t(maskWidth) + (u >> 16)]) << 24);
        }
    }
}

void BlendBitmapOver(const TkfxBitmap &source, TkfxBitmap &target)
{
    if (source.IsEmpty() || target.IsEmpty() || source.Width() != target.Width() || source.Height() != target.Height())
        return;
    if (&source == &target) {
        // Blending a picture over itself: the kernel's inputs must not overlap its output.
        const std::size_t n = std::size_t(target.PixelCount());
        std::uint32_t *t = target.Bits();
        for (std::size_t i = 0; i < n; ++i)
            t[i] = BlendPixel(t[i], t[i]);
        return;
    }
    // Equal sizes and unpadded rows make each bitmap one contiguous run of PixelCount pixels,
    // blended in a single call.
    fxpix::BlendRow(source.Bits(), target.Bits(), std::size_t(target.PixelCount()));
}

void ComposeTiledFrame(const TkfxBitmap &from, TkfxBitmap &to, TkfxBitmap &work, const std::uint8_t *mask,
                       int maskWidth, int maskHeight, std::uint32_t key)
{
    const int w = from.Width(), h = from.Height();
    if (from.IsEmpty() || to.IsEmpty() || work.IsEmpty() || !mask || maskWidth <= 0 || maskHeight <= 0
        || to.Width() != w || to.Height() != h || work.Width() != w || work.Height() != h)
        return;
    const std::uint32_t key24 = key & 0x00FFFFFFu;
    if (&from == &to || &from == &work || &to == &work) {
        // Overlapping pictures: the same result step by step.
        from.CopyOnto(work, 0, 0);
        // Each tile rectangle has the mask's own size, so StretchMaskToAlpha steps 1:1 and matches
        // the direct path below.
        for (int ty = 0; ty < h; ty += maskHeight)
            for (int tx = 0; tx < w; tx += maskWidth)
                StretchMaskToAlpha(to, mask, maskWidth, maskHeight, QRect(tx, ty, maskWidth, maskHeight));
        ClearKeyAlpha(to, key24);
        BlendBitmapOver(to, work);
        return;
    }
    for (int y = 0; y < h; ++y) {
        // The mask repeats vertically: row y uses mask row y % maskHeight.
        const std::uint8_t *mrow = mask + std::size_t(y % maskHeight) * std::size_t(maskWidth);
        const std::uint32_t *f = from.PixelAt(0, y);
        std::uint32_t *t = to.PixelAt(0, y);
        std::uint32_t *o = work.PixelAt(0, y);
        for (int x = 0; x < w; x += maskWidth) {
            // The last tile of a row may be cut short. With w = 100 and maskWidth = 32, the chunks
            // are 32, 32, 32 and 4 pixels.
            const std::size_t n = std::size_t(std::min(maskWidth, w - x));
            fxpix::ComposeRow(f + x, t + x, o + x, mrow, n, key24);
        }
    }
}

} // namespace vistrola
