// The effect bitmap and its pixel operations.

#include "fx/fx_bitmap.h"

#include <QPainter>
#include <QPicture>

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace vistrola;

namespace {

TkfxBitmap filled(int w, int h, std::uint32_t seed)
{
    TkfxBitmap b(w, h);
    std::mt19937 rng(seed);
    for (std::int64_t i = 0; i < b.PixelCount(); ++i)
        b.Bits()[i] = rng();
    return b;
}

std::uint8_t alphaAt(const TkfxBitmap &b, int x, int y)
{
    return std::uint8_t(*b.PixelAt(x, y) >> 24);
}

} // namespace

TEST(FxBitmap, SetSizeTakesAbsoluteValuesAndIgnoresZeroAndSameSize)
{
    TkfxBitmap b;
    EXPECT_TRUE(b.IsEmpty());
    EXPECT_EQ(b.Width(), 0);
    b.SetSize(-320, 240);
    ASSERT_FALSE(b.IsEmpty());
    EXPECT_EQ(b.Width(), 320);
    EXPECT_EQ(b.Height(), 240);
    EXPECT_EQ(*b.PixelAt(319, 239), 0u); // new pixels are transparent black

    *b.PixelAt(5, 6) = 0x12345678;
    b.SetSize(0, 240);
    EXPECT_EQ(b.Width(), 320);
    b.SetSize(320, 0);
    EXPECT_EQ(b.Height(), 240);
    b.SetSize(320, -240); // the current size: the pixels stay
    EXPECT_EQ(*b.PixelAt(5, 6), 0x12345678u);
    b.SetSize(10, 10);
    EXPECT_EQ(*b.PixelAt(5, 6), 0u);
    EXPECT_EQ(b.PixelAt(3, 2) - b.Bits(), 3 + 2 * 10); // no row padding
}

TEST(FxBitmap, SetSizeFailureLeavesTheBitmapEmptyWithTheDibText)
{
    TkfxBitmap b(4, 4);
    for (auto [w, h] : {std::pair{1 << 20, 1 << 20}, std::pair{INT_MIN, 5}, std::pair{1 << 30, 1}}) {
        try {
            b.SetSize(w, h);
            FAIL() << w << "x" << h << " did not fail";
        } catch (const EkfxError &e) {
            EXPECT_EQ(e.message(), kfxErrDibHandle);
        }
        EXPECT_TRUE(b.IsEmpty());
        EXPECT_EQ(b.Width(), 0);
        b.SetSize(4, 4);
        EXPECT_FALSE(b.IsEmpty());
    }
    EXPECT_EQ(kfxErrDibHandle, QStringLiteral("不能分配 DIB 句柄"));
    EXPECT_EQ(kfxErrCompatibleDc, QStringLiteral("不能创建兼容 DC"));
    EXPECT_EQ(kfxErrSelectObject, QStringLiteral("不能选择一个对象到 DC"));
}

TEST(FxBitmap, AssignGivesAlpha255EverywhereWhateverTheSource)
{
    for (auto [w, h] : {std::pair{1, 1}, std::pair{7, 3}, std::pair{64, 33}}) {
        TkfxBitmap src = filled(w, h, 1);
        TkfxBitmap dst;
        dst.Assign(src);
        ASSERT_EQ(dst.Width(), w);
        ASSERT_EQ(dst.Height(), h);
        EXPECT_EQ(alphaAt(dst, w - 1, h - 1), 255);
        for (std::int64_t i = 0; i < dst.PixelCount(); ++i)
            ASSERT_EQ(dst.Bits()[i], src.Bits()[i] | 0xFF000000u) << i;

        QImage img = src.ConstImageView(QImage::Format_ARGB32).copy();
        TkfxBitmap fromImage;
        fromImage.Assign(img);
        for (std::int64_t i = 0; i < fromImage.PixelCount(); ++i)
            ASSERT_EQ(fromImage.Bits()[i], src.Bits()[i] | 0xFF000000u) << i;
    }
}

TEST(FxBitmap, AssignOfAnEmptySourceKeepsTheSize)
{
    TkfxBitmap b(3, 2);
    b.Assign(QImage());
    EXPECT_EQ(b.Width(), 3);
    TkfxBitmap empty;
    empty.Assign(QImage());
    EXPECT_TRUE(empty.IsEmpty());
    empty.Assign(TkfxBitmap());
    EXPECT_TRUE(empty.IsEmpty());
}

TEST(FxBitmap, AssignConvertsOtherImageFormats)
{
    QImage rgb(4, 2, QImage::Format_RGB888);
    rgb.fill(QColor(10, 20, 30));
    TkfxBitmap b;
    b.Assign(rgb);
    EXPECT_EQ(*b.PixelAt(3, 1), 0xFF0A141Eu);
}

TEST(FxBitmap, MatteRuleSkipsExactMattePixels)
{
    TkfxBitmap b;
    b.AssignGraphic(4, 3, [](QPainter &p, const QRect &r) {
        p.fillRect(r, QColor(255, 0, 255));          // exactly the matte: not copied
        p.fillRect(QRect(0, 0, 2, 3), QColor(1, 2, 3)); // the left half is copied
        p.fillRect(QRect(3, 0, 1, 1), QColor(255, 0, 254));
    });
    ASSERT_EQ(b.Width(), 4);
    EXPECT_EQ(*b.PixelAt(0, 0), 0xFF010203u);
    EXPECT_EQ(*b.PixelAt(1, 2), 0xFF010203u);
    EXPECT_EQ(*b.PixelAt(2, 1), 0xFF000000u); // previous content (zero) with alpha 255
    EXPECT_EQ(*b.PixelAt(3, 0), 0xFFFF00FEu);

    QPicture pic;
    {
        QPainter p(&pic);
        p.fillRect(QRect(0, 0, 6, 4), QColor(9, 9, 9));
    }
    TkfxBitmap fromPicture;
    fromPicture.Assign(pic);
    ASSERT_EQ(fromPicture.Width(), 6);
    EXPECT_EQ(*fromPicture.PixelAt(5, 3), 0xFF090909u);
}

TEST(FxBitmap, DrawIsOpaqueAndClipped)
{
    TkfxBitmap b(3, 2);
    for (int i = 0; i < 6; ++i)
        b.Bits()[i] = 0x00102030u + std::uint32_t(i);
    QImage target(4, 4, QImage::Format_RGB32);
    target.fill(0xFF000000u);
    b.Draw(target, 2, 3); // only (0, 0) and (1, 0) of the bitmap land
    EXPECT_EQ(target.pixel(2, 3), 0xFF102030u);
    EXPECT_EQ(target.pixel(3, 3), 0xFF102031u);
    EXPECT_EQ(target.pixel(1, 3), 0xFF000000u);
    b.Draw(target, -1, -1); // pixel (1, 1) of the bitmap lands at (0, 0)
    EXPECT_EQ(target.pixel(0, 0), 0xFF102034u);

    QImage painted(3, 2, QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    {
        QPainter p(&painted);
        b.Draw(p, 0, 0);
    }
    EXPECT_EQ(painted.pixel(2, 1), 0xFF102035u);
    EXPECT_EQ(b.ToImage().pixel(1, 1), 0xFF102034u);
    EXPECT_EQ(b.ToImage().format(), QImage::Format_RGB32);
}

TEST(FxBitmap, ImageViewSharesTheMemory)
{
    TkfxBitmap b(5, 4);
    QImage view = b.ImageView();
    ASSERT_EQ(view.bytesPerLine(), 20);
    view.setPixel(2, 3, 0x80AABBCCu);
    EXPECT_EQ(*b.PixelAt(2, 3), 0x80AABBCCu);
    EXPECT_EQ(b.ConstImageView().constBits(), reinterpret_cast<const uchar *>(b.Bits()));
}

TEST(FxBitmap, CopyOntoCopiesAllFourBytesClipped)
{
    TkfxBitmap src = filled(3, 3, 7);
    TkfxBitmap dst(4, 4);
    src.CopyOnto(dst, 2, 2);
    EXPECT_EQ(*dst.PixelAt(2, 2), *src.PixelAt(0, 0));
    EXPECT_EQ(*dst.PixelAt(3, 3), *src.PixelAt(1, 1));
    EXPECT_EQ(*dst.PixelAt(1, 1), 0u);
    src.CopyOnto(dst, -2, -1);
    EXPECT_EQ(*dst.PixelAt(0, 0), *src.PixelAt(2, 1));
}

TEST(FxBitmap, SetAlphaKeepsColours)
{
    TkfxBitmap b = filled(9, 5, 3);
    const std::vector<std::uint32_t> before(b.Bits(), b.Bits() + b.PixelCount());
    b.SetAlpha(0x42);
    for (std::size_t i = 0; i < before.size(); ++i)
        ASSERT_EQ(b.Bits()[i], (before[i] & 0xFFFFFFu) | 0x42000000u);
    TkfxBitmap empty;
    empty.SetAlpha(1); // nothing to do, no crash
}

TEST(FxBitmap, BlendExamplesAndEveryByteCombination)
{
    // The two worked examples, on every channel at once.
    EXPECT_EQ(BlendPixel(0x80FFFFFFu, 0x00000000u), 0x40808080u); // a 128: 255 over 0 gives 128 (alpha: 64 + 0)
    EXPECT_EQ(BlendPixel(0xFEFFFFFFu, 0xFFFFFFFFu) & 0xFFFFFFu, 0xFEFEFEu); // a 254: 253 + 1
    EXPECT_EQ(BlendPixel(0x00123456u, 0xAABBCCDDu), 0xAABBCCDDu);
    EXPECT_EQ(BlendPixel(0xFF123456u, 0xAABBCCDDu), 0xFF123456u);

    // The kernel against the per-byte formula for every (a, source byte, target byte).
    TkfxBitmap src(256, 256), dst(256, 256);
    for (std::uint32_t a = 0; a < 256; ++a) {
        for (std::uint32_t s = 0; s < 256; ++s)
            for (std::uint32_t t = 0; t < 256; ++t) {
                *src.PixelAt(int(t), int(s)) = (a << 24) | (s << 16) | (t << 8) | s;
                *dst.PixelAt(int(t), int(s)) = (t << 24) | (t << 16) | (s << 8) | t;
            }
        BlendBitmapOver(src, dst);
        for (std::uint32_t s = 0; s < 256; ++s)
            for (std::uint32_t t = 0; t < 256; ++t) {
                const std::uint32_t sp = (a << 24) | (s << 16) | (t << 8) | s;
                const std::uint32_t tp = (t << 24) | (t << 16) | (s << 8) | t;
                std::uint32_t want = 0;
                for (int byte = 0; byte < 4; ++byte) {
                    const std::uint32_t sc = (sp >> (8 * byte)) & 0xFF, tc = (tp >> (8 * byte)) & 0xFF;
                    std::uint32_t r;
                    if (a == 0)
                        r = tc;
                    else if (a == 255)
                        r = sc;
                    else
                        r = ((sc * a + 128) >> 8) + ((tc * (255 - a) + 128) >> 8);
                    ASSERT_LE(r, 255u);
                    want |= r << (8 * byte);
                }
                ASSERT_EQ(*dst.PixelAt(int(t), int(s)), want) << "a " << a << " s " << s << " t " << t;
            }
    }
}

TEST(FxBitmap, ClearKeyAlphaTouchesOnlyKeyColouredPixelsInEveryRow)
{
    TkfxBitmap b(5, 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 5; ++x)
            *b.PixelAt(x, y) = (x == y % 5) ? (std::uint32_t(y * 30) << 24) | 0x7F007Fu : 0xC07F007Eu;
    ClearKeyAlpha(b, kfxKeyColor | 0xAB000000u); // the key's alpha byte does not matter
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(*b.PixelAt(x, y), x == y % 5 ? 0x007F007Fu : 0xC07F007Eu) << x << "," << y;
}

TEST(FxBitmap, StretchMaskStepsTruncate)
{
    // 2 x 2 onto 5 x 5: step 26214; columns and rows take mask 0, 0, 0, 1, 1.
    const std::uint8_t m2[4] = {10, 20, 30, 40};
    TkfxBitmap b(5, 5);
    StretchMaskToAlpha(b, m2, 2, 2, QRect(0, 0, 5, 5));
    const int pick[5] = {0, 0, 0, 1, 1};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(alphaAt(b, x, y), m2[pick[x] + 2 * pick[y]]) << x << "," << y;

    // 4 wide onto 12 wide: step 21845, column 3 still takes mask column 0, column 4 takes 1.
    const std::uint8_t m4[4] = {1, 2, 3, 4};
    TkfxBitmap row(12, 1);
    StretchMaskToAlpha(row, m4, 4, 1, QRect(0, 0, 12, 1));
    const std::uint8_t want[12] = {1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4};
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(alphaAt(row, x, 0), want[x]) << x;
}

TEST(FxBitmap, StretchMaskKeepsColoursAndClips)
{
    TkfxBitmap b = filled(6, 4, 11);
    const std::vector<std::uint32_t> before(b.Bits(), b.Bits() + b.PixelCount());
    std::vector<std::uint8_t> mask(16);
    for (int i = 0; i < 16; ++i)
        mask[std::size_t(i)] = std::uint8_t(i * 10 + 1);
    StretchMaskToAlpha(b, mask.data(), 4, 4, QRect(4, 2, 4, 4)); // reaches past the right and bottom
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            const std::uint32_t was = before[std::size_t(x + 6 * y)];
            const std::uint32_t now = *b.PixelAt(x, y);
            EXPECT_EQ(now & 0xFFFFFFu, was & 0xFFFFFFu);
            if (x >= 4 && y >= 2)
                EXPECT_EQ(now >> 24, mask[std::size_t((x - 4) + 4 * (y - 2))]);
            else
                EXPECT_EQ(now >> 24, was >> 24);
        }
    StretchMaskToAlpha(b, mask.data(), 4, 4, QRect(10, 10, 4, 4)); // wholly outside: nothing
    StretchMaskToAlpha(b, mask.data(), 4, 4, QRect(0, 0, 0, 4));   // empty: nothing
}

TEST(FxBitmap, ComposeTiledFrameEqualsTheStepByStepOperations)
{
    struct Case {
        int w, h, mw, mh;
    };
    for (const Case c : {Case{37, 29, 38, 30}, Case{37, 29, 13, 10}, Case{64, 48, 7, 5}, Case{1, 1, 2, 2}}) {
        TkfxBitmap from = filled(c.w, c.h, 21), to = filled(c.w, c.h, 22);
        from.SetAlpha(255);
        for (int i = 0; i < c.w * c.h; i += 5)
            to.Bits()[i] = (to.Bits()[i] & 0xFF000000u) | kfxKeyColor; // some key pixels
        std::vector<std::uint8_t> mask(std::size_t(c.mw * c.mh));
        std::mt19937 rng(5);
        for (auto &m : mask)
            m = std::uint8_t(rng() % 4 == 0 ? (rng() % 2 ? 0 : 255) : rng());

        TkfxBitmap toRef = to, workRef = from; // exact copies, alpha included
        for (int ty = 0; ty < c.h; ty += c.mh)
            for (int tx = 0; tx < c.w; tx += c.mw)
                StretchMaskToAlpha(toRef, mask.data(), c.mw, c.mh, QRect(tx, ty, c.mw, c.mh));
        ClearKeyAlpha(toRef);
        BlendBitmapOver(toRef, workRef);

        TkfxBitmap work(c.w, c.h);
        ComposeTiledFrame(from, to, work, mask.data(), c.mw, c.mh);
        for (std::int64_t i = 0; i < work.PixelCount(); ++i) {
            ASSERT_EQ(work.Bits()[i], workRef.Bits()[i]) << c.w << "x" << c.h << " pixel " << i;
            ASSERT_EQ(to.Bits()[i], toRef.Bits()[i]) << c.w << "x" << c.h << " pixel " << i;
        }
    }
}
