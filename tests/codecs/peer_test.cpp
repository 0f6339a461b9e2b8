// Cross-checks with other implementations: TIFFs compressed by libtiff's own LZW coder (tiffcp)
// decode through ours to libtiff's pixels, and TIFFs we write open with the libtiff tools; GIFs
// made by ImageMagick and giflib decode to giflib's pixels, and GIFs we write decode with giflib.

#include "common/testutil.h"
#include "imaging/imageio.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

#include <tiffio.h>

using namespace vistrola;
using vistrola::test::run;

namespace {

#define REQUIRE_TOOL(name) VISTROLA_REQUIRE_TOOLS(QStringLiteral(name))

// Pixels through libtiff's own reader (its built-in LZW decoder), as 0xAARRGGBB.
QImage readWithLibtiff(const QString &path)
{
    TIFF *tif = TIFFOpen(QFile::encodeName(path).constData(), "r");
    if (!tif)
        return QImage();
    std::uint32_t w = 0, h = 0;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h);
    QImage img(int(w), int(h), QImage::Format_ARGB32);
    auto *raster = reinterpret_cast<std::uint32_t *>(img.bits());
    const bool ok = TIFFReadRGBAImageOriented(tif, w, h, raster, ORIENTATION_TOPLEFT, 0);
    TIFFClose(tif);
    if (!ok)
        return QImage();
    for (std::size_t i = 0; i < std::size_t(w) * h; ++i) {
        const std::uint32_t p = raster[i];
        raster[i] = (p & 0xFF00FF00u) | ((p & 0xFF) << 16) | ((p >> 16) & 0xFF);
    }
    img.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied); // libtiff associates alpha
    return img;
}

// An uncompressed TIFF written with libtiff: RGB 8-bit, RGBA 8-bit, grey 16-bit or palette 4-bit.
enum class Kind { Rgb8, Rgba8, Gray16, Palette4 };

bool writePlainTiff(const QString &path, Kind kind, int w, int h)
{
    TIFF *tif = TIFFOpen(QFile::encodeName(path).constData(), "w");
    if (!tif)
        return false;
    int spp = 3, bps = 8;
    std::uint16_t photometric = PHOTOMETRIC_RGB;
    if (kind == Kind::Rgba8)
        spp = 4;
    if (kind == Kind::Gray16) {
        spp = 1;
        bps = 16;
        photometric = PHOTOMETRIC_MINISBLACK;
    }
    if (kind == Kind::Palette4) {
        spp = 1;
        bps = 4;
        photometric = PHOTOMETRIC_PALETTE;
    }
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, w);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, h);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, bps);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, spp);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, photometric);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 7);
    if (kind == Kind::Rgba8) {
        const std::uint16_t extra = EXTRASAMPLE_UNASSALPHA;
        TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, &extra);
    }
    std::vector<std::uint16_t> map(16);
    if (kind == Kind::Palette4) {
        for (int i = 0; i < 16; ++i)
            map[std::size_t(i)] = std::uint16_t(i * 4369);
        TIFFSetField(tif, TIFFTAG_COLORMAP, map.data(), map.data(), map.data());
    }
    std::mt19937 rng(unsigned(w * 13 + h));
    const tmsize_t rowBytes = TIFFScanlineSize(tif);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(rowBytes), 0);
    for (int y = 0; y < h; ++y) {
        for (tmsize_t i = 0; i < rowBytes; ++i)
            row[std::size_t(i)] = std::uint8_t((i * 3 + y * 5) & 0xFF) ^ std::uint8_t((rng() % 4 == 0) ? rng() : 0);
        if (TIFFWriteScanline(tif, row.data(), std::uint32_t(y), 0) < 0) {
            TIFFClose(tif);
            return false;
        }
    }
    TIFFClose(tif);
    return true;
}

QImage testPicture(int w, int h, bool alpha)
{
    QImage img(w, h, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    std::mt19937 rng(42);
    for (int y = 0; y < h; ++y) {
        auto *p = reinterpret_cast<std::uint32_t *>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            p[x] = (alpha ? std::uint32_t((x * 7) & 0xFF) << 24 : 0xFF000000u) | std::uint32_t((x * 3) & 0xFF) << 16
                   | std::uint32_t((y * 5) & 0xFF) << 8 | std::uint32_t(rng() & 0xFF);
    }
    return img;
}

int maxChannelDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return 256;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *p = reinterpret_cast<const std::uint32_t *>(a.constScanLine(y));
        const auto *q = reinterpret_cast<const std::uint32_t *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            for (int s = 0; s < 32; s += 8)
                worst = std::max(worst, std::abs(int((p[x] >> s) & 0xFF) - int((q[x] >> s) & 0xFF)));
    }
    return worst;
}

QByteArray rgbBytes(const QImage &img)
{
    QByteArray out;
    const QImage rgb = img.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < rgb.height(); ++y)
        out.append(reinterpret_cast<const char *>(rgb.constScanLine(y)), rgb.width() * 3);
    return out;
}

} // namespace

TEST(TiffPeers, LibtiffLzwFilesDecodeToLibtiffsPixels)
{
    REQUIRE_TOOL("tiffcp");
    QTemporaryDir dir;
    struct Case {
        Kind kind;
        const char *options;
    };
    const Case cases[] = {
        {Kind::Rgb8, "lzw"},      {Kind::Rgb8, "lzw:2"},    {Kind::Rgba8, "lzw:2"},
        {Kind::Gray16, "lzw"},    {Kind::Gray16, "lzw:2"},  {Kind::Palette4, "lzw"},
    };
    int n = 0;
    for (const Case &c : cases) {
        for (const QStringList &extra : {QStringList(), QStringList{QStringLiteral("-B")},
                                         QStringList{QStringLiteral("-t"), QStringLiteral("-w"), QStringLiteral("32"),
                                                     QStringLiteral("-l"), QStringLiteral("16")}}) {
            SCOPED_TRACE(testing::Message() << "case " << n << " " << c.options << " " << extra.join(' ').toStdString());
            const QString plain = dir.filePath(QStringLiteral("plain%1.tif").arg(n));
            const QString lzw = dir.filePath(QStringLiteral("lzw%1.tif").arg(n));
            ++n;
            ASSERT_TRUE(writePlainTiff(plain, c.kind, 301, 203));
            const auto r = run(QStringLiteral("tiffcp"), QStringList{QStringLiteral("-c"), QString::fromLatin1(c.options)} + extra
                                                             + QStringList{plain, lzw});
            ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
            const QImage expected = readWithLibtiff(lzw);
            ASSERT_FALSE(expected.isNull());
            const ImageReadResult ours = ReadImageFile(lzw);
            ASSERT_TRUE(ours.ok()) << ours.error.toStdString();
            EXPECT_EQ(ours.image.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
        }
    }
}

TEST(TiffPeers, OurTiffsOpenWithTheLibtiffTools)
{
    REQUIRE_TOOL("tiffinfo");
    REQUIRE_TOOL("tiffcp");
    QTemporaryDir dir;
    for (bool alpha : {false, true}) {
        const QImage src = testPicture(523, 311, alpha);
        const QString ours = dir.filePath(alpha ? QStringLiteral("a.tif") : QStringLiteral("o.tif"));
        QString error;
        ASSERT_TRUE(WriteImageFile(ours, src, &error)) << error.toStdString();
        const auto info = run(QStringLiteral("tiffinfo"), {QStringLiteral("-D"), ours});
        EXPECT_EQ(info.exitCode, 0);
        EXPECT_TRUE(info.err.isEmpty()) << info.err.toStdString();
        EXPECT_TRUE(info.out.contains("LZW")) << info.out.toStdString();
        const QString plain = dir.filePath(QStringLiteral("plain.tif"));
        const auto cp = run(QStringLiteral("tiffcp"), {QStringLiteral("-c"), QStringLiteral("none"), ours, plain});
        ASSERT_EQ(cp.exitCode, 0) << cp.err.toStdString();
        const QImage back = readWithLibtiff(plain);
        if (alpha) {
            // libtiff hands out premultiplied colour; it may round one step away from Qt.
            QImage pre = src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            EXPECT_LE(maxChannelDifference(back, pre), 1);
        } else {
            EXPECT_EQ(back.convertToFormat(QImage::Format_ARGB32), src.convertToFormat(QImage::Format_ARGB32));
        }
        // And our own reader gives the picture back.
        const ImageReadResult r = ReadImageFile(ours);
        ASSERT_TRUE(r.ok());
        if (!alpha) {
            EXPECT_EQ(r.image, src);
        }
    }
}

TEST(GifPeers, ImageMagickAndGiflibGifsDecodeToGiflibsPixels)
{
    REQUIRE_TOOL("convert");
    REQUIRE_TOOL("gif2rgb");
    REQUIRE_TOOL("gifbuild");
    QTemporaryDir dir;
    int n = 0;
    for (int colours : {2, 4, 8, 16, 32, 64, 128, 256}) {
        for (bool interlaced : {false, true}) {
            SCOPED_TRACE(testing::Message() << colours << " colours, interlaced " << interlaced);
            const QString im = dir.filePath(QStringLiteral("im%1.gif").arg(n));
            QStringList args = {QStringLiteral("-size"), QStringLiteral("97x61"), QStringLiteral("-seed"),
                                QString::number(n), QStringLiteral("plasma:fractal"), QStringLiteral("-colors"),
                                QString::number(colours)};
            if (interlaced)
                args << QStringLiteral("-interlace") << QStringLiteral("GIF");
            args << im;
            ASSERT_EQ(run(QStringLiteral("convert"), args).exitCode, 0);

            // The same picture re-encoded by giflib (gifbuild), interlaced the other way round.
            const QString text = dir.filePath(QStringLiteral("t%1.txt").arg(n));
            const QString gb = dir.filePath(QStringLiteral("gb%1.gif").arg(n));
            auto dump = run(QStringLiteral("gifbuild"), {QStringLiteral("-d"), im});
            ASSERT_EQ(dump.exitCode, 0);
            QByteArray desc = dump.out;
            desc.replace("image bits", interlaced ? "image bits" : "image interlaced\nimage bits");
            ASSERT_TRUE(test::writeFile(text, desc));
            const auto built = run(QStringLiteral("gifbuild"), {text});
            ASSERT_EQ(built.exitCode, 0) << built.err.toStdString();
            ASSERT_TRUE(test::writeFile(gb, built.out));

            for (const QString &file : {im, gb}) {
                const QString raw = dir.filePath(QStringLiteral("raw%1").arg(n));
                const auto dec = run(QStringLiteral("gif2rgb"), {QStringLiteral("-1"), QStringLiteral("-o"), raw, file});
                ASSERT_EQ(dec.exitCode, 0) << dec.err.toStdString();
                const ImageReadResult ours = ReadImageFile(file);
                ASSERT_TRUE(ours.ok()) << ours.error.toStdString();
                EXPECT_EQ(rgbBytes(ours.image), test::readFile(raw)) << file.toStdString();
            }
            ++n;
        }
    }
}

TEST(GifPeers, OurGifsDecodeWithGiflib)
{
    REQUIRE_TOOL("gif2rgb");
    QTemporaryDir dir;
    // Few colours (exact palette) and many (dithered palette): giflib must see what we read back.
    QImage few(211, 97, QImage::Format_RGB32);
    for (int y = 0; y < few.height(); ++y)
        for (int x = 0; x < few.width(); ++x)
            few.setPixel(x, y, qRgb((x / 30) * 20, (y / 20) * 25, ((x + y) % 3) * 100));
    const QImage pictures[] = {few, testPicture(300, 200, false)};
    for (int i = 0; i < 2; ++i) {
        const QImage &img = pictures[i];
        const QString gif = dir.filePath(QStringLiteral("ours.gif"));
        QString error;
        ASSERT_TRUE(WriteImageFile(gif, img, &error)) << error.toStdString();
        const QString raw = dir.filePath(QStringLiteral("raw"));
        const auto dec = run(QStringLiteral("gif2rgb"), {QStringLiteral("-1"), QStringLiteral("-o"), raw, gif});
        ASSERT_EQ(dec.exitCode, 0) << dec.err.toStdString();
        const ImageReadResult ours = ReadImageFile(gif);
        ASSERT_TRUE(ours.ok());
        EXPECT_EQ(rgbBytes(ours.image), test::readFile(raw));
        if (i == 0) {
            EXPECT_EQ(ours.image, few) << "up to 256 colours are kept exactly";
        }
    }
}
