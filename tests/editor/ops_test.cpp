// The editor's image operations on small pictures: exact pixels where the result is exact,
// properties where it is not.

#include "editor/editoperation.h"
#include "editor/editops.h"
#include "editor/quantize.h"

#include <QColor>

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

using namespace vistrola;

namespace {

// A w x h true-colour picture whose pixel (x, y) is 0xFF000000 | (y << 8) | x.
EditImage numbered(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, 0xFF000000u | std::uint32_t(y << 8) | std::uint32_t(x));
    return {img, PixelFormat::TrueColour};
}

// The same layout as palette indices: index y * w + x.
EditImage numberedIndexed(int w, int h)
{
    QList<QRgb> table;
    for (int i = 0; i < w * h; ++i)
        table.append(qRgb(i * 7 % 256, i * 13 % 256, i * 29 % 256));
    QImage img = NewIndexedImage(w, h, table);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.scanLine(y)[x] = std::uint8_t(y * w + x);
    return {img, PixelFormat::Colour16};
}

// Source coordinates of every target pixel, read back from a numbered picture.
std::vector<std::pair<int, int>> coords(const EditImage &e)
{
    std::vector<std::pair<int, int>> out;
    const bool eight = e.image.format() == QImage::Format_Indexed8;
    for (int y = 0; y < e.height(); ++y)
        for (int x = 0; x < e.width(); ++x) {
            if (eight) {
                const int i = e.image.constScanLine(y)[x];
                out.emplace_back(i % 3, i / 3); // numberedIndexed is always 3 wide here
            } else {
                const QRgb p = e.image.pixel(x, y);
                out.emplace_back(int(p & 0xFF), int((p >> 8) & 0xFF));
            }
        }
    return out;
}

EditImage solid(int w, int h, QRgb colour)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    return {img, PixelFormat::TrueColour};
}

} // namespace

TEST(EditGeometry, QuarterTurnsAndFlipsMovePixelsExactlyInBothStorages)
{
    // The 3 x 2 picture  (0,0) (1,0) (2,0)
    //                    (0,1) (1,1) (2,1)
    using C = std::vector<std::pair<int, int>>;
    struct Case {
        const char *name;
        EditImage (*op)(const EditImage &, ProgressSink *);
        QSize size;
        C expected;
    };
    const Case cases[] = {
        {"rotate90", Rotate90, {2, 3}, {{0, 1}, {0, 0}, {1, 1}, {1, 0}, {2, 1}, {2, 0}}},
        {"rotate180", Rotate180, {3, 2}, {{2, 1}, {1, 1}, {0, 1}, {2, 0}, {1, 0}, {0, 0}}},
        {"rotate270", Rotate270, {2, 3}, {{2, 0}, {2, 1}, {1, 0}, {1, 1}, {0, 0}, {0, 1}}},
        {"flipH", FlipHorizontal, {3, 2}, {{2, 0}, {1, 0}, {0, 0}, {2, 1}, {1, 1}, {0, 1}}},
        {"flipV", FlipVertical, {3, 2}, {{0, 1}, {1, 1}, {2, 1}, {0, 0}, {1, 0}, {2, 0}}},
    };
    for (const Case &c : cases) {
        for (const EditImage &src : {numbered(3, 2), numberedIndexed(3, 2)}) {
            const EditImage out = c.op(src, nullptr);
            EXPECT_EQ(out.image.size(), c.size) << c.name;
            EXPECT_EQ(out.format, src.format) << c.name;
            EXPECT_EQ(out.image.format(), src.image.format()) << c.name;
            EXPECT_EQ(coords(out), c.expected) << c.name;
            if (src.image.format() == QImage::Format_Indexed8) {
                EXPECT_EQ(out.image.colorTable(), src.image.colorTable()) << c.name;
            }
        }
    }
}

TEST(EditGeometry, QuarterTurnsOfALargePictureCrossTileEdges)
{
    // Larger than one 64-pixel tile each way, with odd sizes.
    const EditImage src = numbered(131, 70);
    const EditImage r = Rotate90(src);
    ASSERT_EQ(r.image.size(), QSize(70, 131));
    for (int y = 0; y < 70; y += 7)
        for (int x = 0; x < 131; x += 5)
            ASSERT_EQ(r.image.pixel(69 - y, x), src.image.pixel(x, y)) << x << "," << y;
    const EditImage back = Rotate270(r);
    EXPECT_EQ(back.image, src.image);
    EXPECT_EQ(Rotate180(Rotate180(src)).image, src.image);
}

TEST(EditGeometry, AnyAngleTurnsGrowThePictureWithBlackCorners)
{
    const EditImage src = solid(40, 20, qRgb(200, 100, 50));
    // Multiples of 90 degrees are the exact quarter turns, whatever the sign.
    EXPECT_EQ(RotateAngle(numbered(3, 2), 90).image, Rotate90(numbered(3, 2)).image);
    EXPECT_EQ(RotateAngle(numbered(3, 2), -90).image, Rotate270(numbered(3, 2)).image);
    EXPECT_EQ(RotateAngle(numbered(3, 2), 360).image, numbered(3, 2).image);

    const EditImage r = RotateAngle(src, 45);
    // |40 cos 45| + |20 sin 45| = 42.4 both ways.
    EXPECT_EQ(r.image.size(), QSize(43, 43));
    EXPECT_EQ(r.image.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(r.image.pixel(42, 42), qRgb(0, 0, 0));
    EXPECT_EQ(r.image.pixel(21, 21), qRgb(200, 100, 50));

    // Palette pictures take the nearest pixel and the darkest entry for the corners.
    EditImage pal = numberedIndexed(3, 2);
    const EditImage rp = RotateAngle(pal, 30);
    EXPECT_EQ(rp.image.format(), QImage::Format_Indexed8);
    EXPECT_EQ(rp.image.colorTable(), pal.image.colorTable());
}

TEST(EditGeometry, ATurnWhosePictureNoResizeCouldMakeIsRefused)
{
    // 32768 x 8 turned by 45 degrees needs 23177 x 23177 pixels, above the 512 megapixels a
    // resize may make; 30 degrees (28382 x 16391) stays below.
    QImage img = NewIndexedImage(32768, 8, {qRgb(0, 0, 0), qRgb(255, 255, 255)});
    img.fill(1);
    const EditImage src{img, PixelFormat::Colour16};
    EXPECT_EQ(RotatedSize(src.image.size(), 45), QSize(23177, 23177));
    EXPECT_TRUE(RotateAngle(src, 45).isNull());
    EditOperation op;
    op.kind = EditOpKind::Rotate;
    op.angle = 45;
    EditImage out;
    const OpResult r = ApplyOperation(op, src, out);
    ASSERT_TRUE(r.isFailed());
    EXPECT_TRUE(r.message.contains(QStringLiteral("23177"))) << r.message.toStdString();
    EXPECT_TRUE(out.isNull());
    EXPECT_EQ(RotatedSize(src.image.size(), 30), QSize(28382, 16391));
}

TEST(EditGeometry, CropKeepsTheRectangleClipsItAndRefusesAnEmptyOne)
{
    const EditImage src = numbered(5, 4);
    EditImage out;
    ASSERT_TRUE(Crop(src, 1, 1, 4, 3, out).ok());
    ASSERT_EQ(out.image.size(), QSize(3, 2));
    EXPECT_EQ(coords(out), (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}}));

    // Edges past the picture are clipped to it.
    ASSERT_TRUE(Crop(src, -5, 2, 100, 100, out).ok());
    EXPECT_EQ(out.image.size(), QSize(5, 2));

    const EditImage before = out;
    for (const auto &r : {std::array<int, 4>{0, 0, 0, 0}, {3, 1, 2, 3}, {6, 0, 9, 4}, {0, 4, 5, 8}}) {
        const OpResult res = Crop(src, r[0], r[1], r[2], r[3], out);
        EXPECT_TRUE(res.isFailed()) << r[0] << "," << r[1] << "," << r[2] << "," << r[3];
        EXPECT_FALSE(res.message.isEmpty());
        EXPECT_EQ(out.image, before.image);
    }
}

TEST(EditColours, NegativeAndGreyAreExact)
{
    EditImage src = solid(2, 1, qRgb(10, 200, 30));
    src.image.setPixel(1, 0, qRgb(255, 255, 255));
    const EditImage neg = Negative(src);
    EXPECT_EQ(neg.image.pixel(0, 0), qRgb(245, 55, 225));
    EXPECT_EQ(neg.image.pixel(1, 0), qRgb(0, 0, 0));
    EXPECT_EQ(Negative(neg).image, src.image);

    const EditImage grey = ConvertToGrey(src);
    EXPECT_EQ(grey.format, PixelFormat::Grey256);
    // (10·77 + 200·150 + 30·29 + 128) >> 8 = 124
    EXPECT_EQ(grey.image.pixel(0, 0), qRgb(124, 124, 124));
    EXPECT_EQ(grey.image.pixel(1, 0), qRgb(255, 255, 255));
    // Grey stays grey.
    EXPECT_EQ(ConvertToGrey(grey).image, grey.image);

    // A palette picture: only its table changes.
    const EditImage pal = numberedIndexed(3, 2);
    const EditImage npal = Negative(pal);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(npal.image.color(i), qRgb(255 - qRed(pal.image.color(i)), 255 - qGreen(pal.image.color(i)), 255 - qBlue(pal.image.color(i))));
    EXPECT_EQ(coords(npal), coords(pal));

    // Transparency survives grey.
    QImage alpha(1, 1, QImage::Format_ARGB32);
    alpha.setPixel(0, 0, qRgba(10, 200, 30, 77));
    const EditImage ga = ConvertToGrey({alpha, PixelFormat::TrueColour});
    EXPECT_EQ(ga.format, PixelFormat::TrueColour);
    EXPECT_EQ(ga.image.pixel(0, 0), qRgba(124, 124, 124, 77));
}

TEST(EditColours, BrightnessContrastAndGammaClampAndKeepTheOrderOfTones)
{
    // One row of every level.
    QImage ramp(256, 1, QImage::Format_RGB32);
    for (int v = 0; v < 256; ++v)
        ramp.setPixel(v, 0, qRgb(v, v, v));
    const EditImage src{ramp, PixelFormat::TrueColour};
    const auto level = [](const EditImage &e, int v) { return qRed(e.image.pixel(v, 0)); };

    const EditImage up = Brightness(src, 3), down = Brightness(src, -3);
    EXPECT_EQ(level(up, 100), 108); // 3 % of 255, rounded
    EXPECT_EQ(level(down, 100), 92);
    EXPECT_EQ(level(up, 255), 255);
    EXPECT_EQ(level(down, 0), 0);
    EXPECT_EQ(level(Brightness(src, 100), 0), 255);
    EXPECT_EQ(level(Brightness(src, -250), 255), 0); // held within -100

    const EditImage more = Contrast(src, true), less = Contrast(src, false);
    EXPECT_LT(level(more, 60), 60);
    EXPECT_GT(level(more, 200), 200);
    EXPECT_GT(level(less, 60), 60);
    EXPECT_LT(level(less, 200), 200);

    const EditImage light = Gamma(src, 1.8), dark = Gamma(src, 0.5), same = Gamma(src, 1.0);
    EXPECT_EQ(same.image, src.image);
    EXPECT_GT(level(light, 128), 128);
    EXPECT_LT(level(dark, 128), 128);
    // Held within 0.1 ... 7.0.
    EXPECT_EQ(Gamma(src, 9).image, Gamma(src, 7).image);
    EXPECT_EQ(Gamma(src, 0.01).image, Gamma(src, 0.1).image);

    for (const EditImage &e : {up, down, more, less, light, dark, Gamma(src, 7), Gamma(src, 0.1)}) {
        EXPECT_EQ(level(e, 0) <= level(e, 255), true);
        for (int v = 1; v < 256; ++v)
            ASSERT_LE(level(e, v - 1), level(e, v)) << v;
    }
}

TEST(EditFilters, FlatAreasStayFlatAndEdgesShowUp)
{
    const EditImage flat = solid(6, 5, qRgb(90, 140, 200));
    EXPECT_EQ(Sharpen(flat).image, flat.image);
    EXPECT_EQ(Smooth(flat).image, flat.image);
    EXPECT_EQ(EdgeDetect(flat).image, solid(6, 5, qRgb(0, 0, 0)).image);
    EXPECT_EQ(Emboss(flat).image, solid(6, 5, qRgb(128, 128, 128)).image);

    // A vertical step from 100 to 160.
    EditImage step = solid(6, 3, qRgb(100, 100, 100));
    for (int y = 0; y < 3; ++y)
        for (int x = 3; x < 6; ++x)
            step.image.setPixel(x, y, qRgb(160, 160, 160));
    const auto at = [](const EditImage &e, int x) { return qRed(e.image.pixel(x, 1)); };
    const EditImage sharp = Sharpen(step), soft = Smooth(step), edges = EdgeDetect(step);
    EXPECT_LT(at(sharp, 2), 100);
    EXPECT_GT(at(sharp, 3), 160);
    EXPECT_GT(at(soft, 2), 100);
    EXPECT_LT(at(soft, 3), 160);
    EXPECT_EQ(at(edges, 0), 0);
    EXPECT_GT(at(edges, 2), 100);

    // A palette picture comes back in its own colours.
    const EditImage pal = numberedIndexed(3, 2);
    const EditImage sp = Sharpen(pal);
    EXPECT_EQ(sp.format, pal.format);
    EXPECT_EQ(sp.image.colorTable(), pal.image.colorTable());
}

TEST(EditResize, NearestIsExactAndEveryFilterKeepsAFlatColour)
{
    EditImage out;
    ResizeParams p;
    p.width = 6;
    p.height = 4;
    ASSERT_TRUE(Resize(numbered(3, 2), p, out).ok());
    EXPECT_EQ(out.image.size(), QSize(6, 4));
    EXPECT_EQ(out.image.pixel(5, 3), numbered(3, 2).image.pixel(2, 1));
    EXPECT_EQ(out.image.pixel(2, 1), numbered(3, 2).image.pixel(1, 0));
    ASSERT_TRUE(Resize(numberedIndexed(3, 2), p, out).ok());
    EXPECT_EQ(out.image.format(), QImage::Format_Indexed8);
    EXPECT_EQ(out.format, PixelFormat::Colour16);

    const EditImage flat = solid(37, 23, qRgb(31, 177, 240));
    for (int f = 0; f < kResizeFilterCount; ++f) {
        for (const QSize size : {QSize(80, 50), QSize(9, 5), QSize(1, 1)}) {
            ResizeParams q;
            q.width = size.width();
            q.height = size.height();
            q.interpolated = true;
            q.filter = ResizeFilter(f);
            ASSERT_TRUE(Resize(flat, q, out).ok());
            EXPECT_EQ(out.image, solid(size.width(), size.height(), qRgb(31, 177, 240)).image)
                << ResizeFilterKey(ResizeFilter(f)).toStdString() << " " << size.width();
        }
    }

    // The target format of an interpolated resize.
    ResizeParams g;
    g.width = 10;
    g.height = 10;
    g.interpolated = true;
    g.destFormat = PixelFormat::Grey16;
    ASSERT_TRUE(Resize(flat, g, out).ok());
    EXPECT_EQ(out.format, PixelFormat::Grey16);
    EXPECT_LE(out.image.colorCount(), 16);

    // Sizes out of range leave the picture alone.
    const EditImage keep = out;
    for (const QSize bad : {QSize(0, 10), QSize(10, -1), QSize(kMaxResizeSide + 1, 10), QSize(30000, 30000)}) {
        ResizeParams b;
        b.width = bad.width();
        b.height = bad.height();
        const OpResult r = Resize(flat, b, out);
        EXPECT_TRUE(r.isFailed()) << bad.width() << "x" << bad.height();
        EXPECT_EQ(out.image, keep.image);
    }
}

TEST(EditFormats, ConversionGivesEachFormatWithinItsPaletteDitheredOrNot)
{
    // A smooth colour gradient with far more than 256 colours.
    QImage grad(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            grad.setPixel(x, y, qRgb(x * 4, y * 5, (x + y) * 2));
    const EditImage src{grad, PixelFormat::TrueColour};
    for (int f = 0; f < kPixelFormatCount; ++f) {
        for (const bool quantize : {false, true}) {
            for (const bool dither : {false, true}) {
                const EditImage out = ConvertFormat(src, {PixelFormat(f), quantize, dither});
                const std::string what = PixelFormatKey(PixelFormat(f)).toStdString() + (quantize ? " q" : "") + (dither ? " d" : "");
                ASSERT_FALSE(out.isNull()) << what;
                EXPECT_EQ(out.format, PixelFormat(f)) << what;
                EXPECT_EQ(out.image.size(), grad.size()) << what;
                if (f == int(PixelFormat::TrueColour)) {
                    EXPECT_EQ(out.image, grad) << what;
                    continue;
                }
                ASSERT_EQ(out.image.format(), QImage::Format_Indexed8) << what;
                EXPECT_LE(out.image.colorCount(), PaletteLimit(PixelFormat(f))) << what;
                if (!quantize || IsGreyFormat(PixelFormat(f))) {
                    EXPECT_EQ(out.image.colorTable(), FixedPalette(PixelFormat(f))) << what;
                }
                for (int y = 0; y < out.height(); ++y)
                    for (int x = 0; x < out.width(); ++x)
                        ASSERT_LT(out.image.constScanLine(y)[x], out.image.colorCount()) << what;
            }
        }
    }
}

TEST(EditFormats, DitheringKeepsTheAverageAndQuantizingKeepsFewColoursExactly)
{
    // Mid grey dithered to black and white is about half white; without dithering all one side.
    const EditImage grey = solid(40, 40, qRgb(128, 128, 128));
    const EditImage d = ConvertFormat(grey, {PixelFormat::BlackWhite, false, true});
    int white = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            white += qRed(d.image.pixel(x, y)) == 255;
    EXPECT_NEAR(white, 800, 40);
    const EditImage plain = ConvertFormat(grey, {PixelFormat::BlackWhite, false, false});
    EXPECT_EQ(plain.image.pixel(0, 0), plain.image.pixel(39, 39));

    // A picture of 5 colours quantized to 16 keeps its colours exactly, dithered or not.
    EditImage five = solid(10, 10, qRgb(1, 2, 3));
    const QRgb colours[] = {qRgb(250, 0, 0), qRgb(0, 251, 0), qRgb(0, 0, 252), qRgb(120, 121, 122)};
    for (int i = 0; i < 4; ++i)
        five.image.setPixel(i * 2, i * 2, colours[i]);
    for (const bool dither : {false, true}) {
        const EditImage q = ConvertFormat(five, {PixelFormat::Colour16, true, dither});
        EXPECT_EQ(q.toTrueColour(), five.image);
    }

    // Median cut: a picture of two colour families gets colours from both.
    QImage two(32, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            two.setPixel(x, y, x < 16 ? qRgb(200 + (x + y) % 40, 10, 10) : qRgb(10, 10, 200 + (x * y) % 50));
    const QList<QRgb> pal = MedianCutPalette(two, 4);
    EXPECT_LE(pal.size(), 4);
    bool red = false, blue = false;
    for (QRgb c : pal) {
        red = red || qRed(c) > 150;
        blue = blue || qBlue(c) > 150;
    }
    EXPECT_TRUE(red && blue);
}

TEST(EditFormats, LoadedPicturesAreSortedIntoTheirFormat)
{
    struct Case {
        std::vector<QRgb> colours;
        PixelFormat format;
    };
    const Case cases[] = {
        {{qRgb(0, 0, 0), qRgb(255, 255, 255)}, PixelFormat::BlackWhite},
        {{qRgb(0, 0, 0), qRgb(17, 17, 17), qRgb(255, 255, 255)}, PixelFormat::Grey16},
        {{qRgb(0, 0, 0), qRgb(18, 18, 18)}, PixelFormat::Grey256},
        {{qRgb(1, 2, 3), qRgb(4, 5, 6)}, PixelFormat::Colour16},
    };
    for (const Case &c : cases) {
        QImage img(int(c.colours.size()), 1, QImage::Format_RGB32);
        for (int i = 0; i < img.width(); ++i)
            img.setPixel(i, 0, c.colours[std::size_t(i)]);
        const EditImage e = EditImage::fromPicture(img);
        EXPECT_EQ(e.format, c.format);
        EXPECT_EQ(e.toTrueColour(), img);
    }
    QImage many(300, 1, QImage::Format_RGB32);
    for (int i = 0; i < 300; ++i)
        many.setPixel(i, 0, qRgb(i % 256, i / 256, 7));
    EXPECT_EQ(EditImage::fromPicture(many).format, PixelFormat::TrueColour);
    EXPECT_EQ(EditImage::fromPicture(many.copy(0, 0, 200, 1)).format, PixelFormat::Colour256);
}

TEST(EditOperationText, ParsesEveryOperationAndRefusesBadArguments)
{
    const char *good[] = {"rotate:90", "rotate:-12.5", "flip:horizontal", "flip:vertical", "negative",
                          "crop:1,2,30,40", "sharpen", "smooth", "brightness:-3", "contrast:up", "contrast:down",
                          "edges", "emboss", "gamma:1.8", "grey", "resize:640,480", "resize:64,48,lanczos3",
                          "resize:64,48,mitchell,colour256", "format:colour16,quantize,dither", "format:bw"};
    for (const char *g : good) {
        QString why;
        const auto op = ParseEditOperation(QString::fromLatin1(g), &why);
        ASSERT_TRUE(op.has_value()) << g << ": " << why.toStdString();
        EXPECT_EQ(op->text(), QString::fromLatin1(g));
    }
    EXPECT_EQ(ParseEditOperation(QStringLiteral("gray"))->kind, EditOpKind::Grey);
    EXPECT_EQ(ParseEditOperation(QStringLiteral("flip:h"))->kind, EditOpKind::FlipHorizontal);

    const char *bad[] = {"spin", "rotate", "rotate:abc", "negative:1", "crop:1,2,3", "brightness:101",
                         "brightness:x", "contrast:sideways", "gamma:9", "gamma:0.05", "resize:0,10",
                         "resize:10", "resize:10,10,box", "resize:10,10,nearest,bw", "format:hicolour",
                         "format:bw,sparkle"};
    for (const char *b : bad) {
        QString why;
        EXPECT_FALSE(ParseEditOperation(QString::fromLatin1(b), &why).has_value()) << b;
        EXPECT_FALSE(why.isEmpty()) << b;
    }
    EXPECT_EQ(EditOperationHelp().size(), 14);
}

TEST(EditProgress, OperationsReportPercentAndStopWhenCancelled)
{
    struct Sink : ProgressSink {
        int last = -1;
        bool cancel = false;
        bool ordered = true;
        void setPosition(std::int64_t p) override
        {
            ordered = ordered && p >= last && p <= 100;
            last = int(p);
        }
        bool isCancelled() override { return cancel; }
    };
    const EditImage src = solid(300, 300, qRgb(1, 2, 3));
    for (const char *text : {"rotate:90", "rotate:33", "sharpen", "resize:100,90,lanczos3,colour256", "format:colour256,quantize,dither"}) {
        Sink s;
        EditImage out;
        ASSERT_TRUE(ApplyOperation(*ParseEditOperation(QString::fromLatin1(text)), src, out, &s).ok()) << text;
        EXPECT_TRUE(s.ordered) << text;
        EXPECT_EQ(s.last, 100) << text;

        Sink c;
        c.cancel = true;
        EditImage untouched;
        EXPECT_TRUE(ApplyOperation(*ParseEditOperation(QString::fromLatin1(text)), src, untouched, &c).isCancelled()) << text;
        EXPECT_TRUE(untouched.isNull()) << text;
    }
}
