// The image layer: every format of the photo dialog opens, lossless formats give their pixels
// back, sizes are read from headers, damaged or oversized files give messages.

#include "common/testutil.h"
#include "imaging/imageio.h"
#include "imaging/photofilter.h"
#include "photofixtures.h"
#include "codecs/giflzw.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vistrola;

namespace {

// Channels vary with position: red steps by 37 per column, green by 53 per row, blue is masked
// with 0xF0 to 16 levels; e.g. pixel (2, 3) is qRgb(74, 159, 48).
QImage pattern(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 37) & 0xFF, (y * 53) & 0xFF, ((x + y) * 11) & 0xF0));
    return img;
}

// Encodes with Qt's own writer for formats fileFor does not hand to EncodeImage; a failed write
// returns an empty array, which makes the later read fail.
QByteArray qtEncode(const QImage &img, const char *format)
{
    QByteArray out;
    QBuffer b(&out);
    b.open(QIODevice::WriteOnly);
    QImageWriter w(&b, format);
    return w.write(img) ? out : QByteArray();
}

// An uncompressed 24-bit bottom-up Targa file.
QByteArray targa(const QImage &img)
{
    // 18-byte header: byte 2 = 2 marks an uncompressed true-colour image, bytes 12–15 hold width
    // and height little-endian, byte 16 the bits per pixel; the zero descriptor byte means rows
    // run bottom-up, hence the reversed loop, and pixels are stored blue, green, red.
    QByteArray out(18, '\0');
    out[2] = 2;
    out[12] = char(img.width() & 0xFF);
    out[13] = char(img.width() >> 8);
    out[14] = char(img.height() & 0xFF);
    out[15] = char(img.height() >> 8);
    out[16] = 24;
    for (int y = img.height() - 1; y >= 0; --y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            out.append(char(qBlue(p))).append(char(qGreen(p))).append(char(qRed(p)));
        }
    return out;
}

// A run-length coded 24-bit (three planes) PCX file.
QByteArray pcx24(const QImage &img)
{
    // PCX plane lines must hold an even byte count, so bpl rounds the width up: a 23-pixel image
    // gets 24 bytes per plane line, the extra one written as zero.
    QByteArray out(128, '\0');
    const int w = img.width(), h = img.height(), bpl = w + (w & 1);
    // Manufacturer 0x0A, version 5, encoding 1 (run-length), 8 bits per plane; bytes 8–11 hold the
    // last column and row (width − 1, height − 1), byte 65 the plane count, bytes 66–67 the bytes
    // per line.
    out[0] = 0x0A;
    out[1] = 5;
    out[2] = 1;
    out[3] = 8;
    out[8] = char((w - 1) & 0xFF);
    out[9] = char((w - 1) >> 8);
    out[10] = char((h - 1) & 0xFF);
    out[11] = char((h - 1) >> 8);
    out[65] = 3;
    out[66] = char(bpl & 0xFF);
    out[67] = char(bpl >> 8);
    // Each row is stored as three full plane lines, red then green then blue.
    for (int y = 0; y < h; ++y)
        for (int plane = 0; plane < 3; ++plane)
            for (int x = 0; x < bpl; ++x) {
                const QRgb p = x < w ? img.pixel(x, y) : 0;
                const int v = plane == 0 ? qRed(p) : plane == 1 ? qGreen(p) : qBlue(p);
                // A byte with both top bits set would be read as a run count, so it is written as
                // a run of one: 0xC5 becomes 0xC1 0xC5; equal bytes are never merged into runs.
                if ((v & 0xC0) == 0xC0)
                    out.append(char(0xC1));
                out.append(char(v));
            }
    return out;
}

// Encodes with the program's own encoder; a failure is recorded against the calling test and
// whatever is in out is returned.
QByteArray encoded(const QImage &img, ImageFormat f)
{
    QByteArray out;
    EXPECT_TRUE(EncodeImage(img, f, out));
    return out;
}

// A picture file in the format an extension stands for.
QByteArray fileFor(const QString &ext, const QImage &img)
{
    // The extension arrives lower case from the filter pattern; "fax" is written as TIFF, "dib"
    // and "rle" as BMP.
    if (ext == "tif" || ext == "tiff" || ext == "fax")
        return encoded(img, ImageFormat::Tiff);
    if (ext == "jpg" || ext == "jpeg" || ext == "jpe")
        return encoded(img, ImageFormat::Jpeg);
    if (ext == "png")
        return encoded(img, ImageFormat::Png);
    if (ext == "gif")
        return encoded(img, ImageFormat::Gif);
    if (ext == "bmp" || ext == "dib" || ext == "rle")
        return encoded(img, ImageFormat::Bmp);
    if (ext == "pcx")
        return pcx24(img);
    if (ext == "heic" || ext == "heif" || ext == "hif")
        return test::HeifFile(img, "hevc");
    if (ext == "avif")
        return test::HeifFile(img, "av1");
    if (ext == "webp")
        return test::WebpFile(img, 90);
    if (ext == "ico")
        return qtEncode(img, "ico");
    if (ext == "cur")
        return qtEncode(img, "cur");
    if (ext == "pxm" || ext == "ppm")
        return qtEncode(img, "ppm");
    if (ext == "pgm")
        return qtEncode(img.convertToFormat(QImage::Format_Grayscale8), "pgm");
    if (ext == "pbm")
        return qtEncode(img.convertToFormat(QImage::Format_Mono), "pbm");
    // Every extension not listed above, "tga" among them, gets a Targa file.
    return targa(img);
}

} // namespace

// Every pattern of the "all images" entry gets a file in its format, and both the header-only size
// read and the full read must succeed on it.
TEST(ImageIO, EveryExtensionOfThePhotoDialogOpens)
{
    QTemporaryDir dir;
    const QImage img = pattern(23, 17);
    const auto entries = PhotoFileFilterEntries();
    ASSERT_EQ(entries.front().label, QStringLiteral("所有图像"));
    int n = 0;
    for (const QString &pattern : entries.front().patterns) {
        // Drops the leading "*." of a pattern such as "*.jpg".
        const QString ext = pattern.mid(2);
        SCOPED_TRACE(ext.toStdString());
        // The counter keeps names distinct, and the extension is upper-cased so extension matching
        // is checked without regard to case.
        const QString path = dir.filePath(QStringLiteral("photo%1.%2").arg(n++).arg(ext.toUpper()));
        ASSERT_TRUE(test::writeFile(path, fileFor(ext, img)));
        QSize size;
        QString error;
        ASSERT_TRUE(ReadImageSize(path, size, &error)) << error.toStdString();
        EXPECT_EQ(size, img.size());
        const ImageReadResult r = ReadImageFile(path);
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        EXPECT_EQ(r.image.size(), img.size());
        // Reads give only 32-bit RGB or ARGB, whatever the file's own pixel layout.
        EXPECT_TRUE(r.image.format() == QImage::Format_RGB32 || r.image.format() == QImage::Format_ARGB32);
        EXPECT_TRUE(HasPhotoFileExtension(path));
    }
    // The other entries only hold patterns of the first; metafiles are not offered.
    for (std::size_t i = 1; i < entries.size(); ++i)
        for (const QString &p : entries[i].patterns)
            EXPECT_TRUE(entries.front().patterns.contains(p));
    // Metafile types must not appear in the dialog filter at all.
    EXPECT_FALSE(PhotoFileDialogFilter().contains(QStringLiteral("WMF")));
    // The third filter is the JPEG one, with a Chinese label and the lower-case patterns before
    // the upper-case ones.
    EXPECT_TRUE(PhotoFileDialogFilters()[2].startsWith(QStringLiteral("JPEG 位图 (JPG;JPEG;JPE) (*.jpg *.jpeg *.jpe *.JPG")));
}

TEST(ImageIO, LosslessFormatsKeepEveryPixel)
{
    // The odd width of 61 makes the PCX writer pad each plane line to 62 bytes, so the reader must
    // skip the padding.
    const QImage img = pattern(61, 39);
    for (const char *ext : {"png", "tif", "bmp", "pcx", "tga", "ppm", "gif"}) {
        SCOPED_TRACE(ext);
        const QString e = QString::fromLatin1(ext);
        if (e == "gif") {
            // At most 256 colours survive exactly.
            const QImage few = img.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither).convertToFormat(QImage::Format_RGB32);
            const ImageReadResult r = ReadImageData(fileFor(e, few), QStringLiteral("x.gif"));
            ASSERT_TRUE(r.ok());
            EXPECT_EQ(r.image, few);
            continue;
        }
        const ImageReadResult r = ReadImageData(fileFor(e, img), QStringLiteral("x.") + e);
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        // Lossless formats must give back exactly the same pixels.
        EXPECT_EQ(r.image, img);
    }
    // Transparency survives PNG and TIFF.
    QImage alpha(8, 8, QImage::Format_ARGB32);
    alpha.fill(qRgba(10, 200, 30, 128));
    for (ImageFormat f : {ImageFormat::Png, ImageFormat::Tiff}) {
        // Read without a file name, so the format is found from the bytes alone.
        const ImageReadResult r = ReadImageData(encoded(alpha, f));
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.image.format(), QImage::Format_ARGB32);
        // Alpha must survive exactly; green may differ by one.
        EXPECT_EQ(qAlpha(r.image.pixel(3, 3)), 128);
        EXPECT_NEAR(qGreen(r.image.pixel(3, 3)), 200, 1);
    }
}

TEST(ImageIO, JpegDecodesAtTheSmallestSufficientScale)
{
    // 800 x 600 can be decoded at 1/8, 1/4, 1/2 or full scale: 100 x 75, 200 x 150, 400 x 300 or
    // 800 x 600.
    const QByteArray jpeg = encoded(pattern(800, 600), ImageFormat::Jpeg);
    struct Case {
        QSize atLeast, expected;
    };
    // The smallest scale meeting both sides wins: 101 x 75 fails at 1/8 (100 wide) and takes 1/4;
    // 352 x 288 takes 1/2; 704 x 576 fails at 1/2 (300 high) and takes full size; an empty size
    // means full size.
    for (const Case &c : {Case{QSize(100, 75), QSize(100, 75)}, Case{QSize(101, 75), QSize(200, 150)},
                          Case{QSize(352, 288), QSize(400, 300)}, Case{QSize(704, 576), QSize(800, 600)},
                          Case{QSize(), QSize(800, 600)}}) {
        ImageReadOptions o;
        o.atLeast = c.atLeast;
        const ImageReadResult r = ReadImageData(jpeg, QString(), o);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.image.size(), c.expected);
        // fullSize always reports the stored size, whatever scale was decoded.
        EXPECT_EQ(r.fullSize, QSize(800, 600));
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.jpg"));
    ASSERT_TRUE(test::writeFile(path, jpeg));
    EXPECT_EQ(ReadThumbnail(path, QSize(80, 60)).size(), QSize(80, 60));
    // An 80 x 80 box gives 80 x 60 because the 4:3 proportions are kept.
    EXPECT_EQ(ReadThumbnail(path, QSize(80, 80)).size(), QSize(80, 60)) << "proportions are kept";
}

TEST(ImageIO, RefusesWhatItCannotOpen)
{
    QTemporaryDir dir;
    struct Case {
        QByteArray bytes;
        QString name, message;
    };
    // A zero-filled buffer with " EMF" written into it, read as an EMF metafile and refused as not
    // supported.
    QByteArray emf(64, '\0');
    emf[0] = 1;
    emf.replace(40, 4, " EMF");
    const QByteArray jpeg = encoded(pattern(40, 30), ImageFormat::Jpeg);
    const QByteArray png = encoded(pattern(40, 30), ImageFormat::Png);
    QByteArray hugeJpeg = jpeg;
    // In JPEG the start-of-frame marker is followed by a two-byte length and a one-byte precision,
    // so sof + 5 and sof + 7 begin the big-endian height and width.
    const int sof = int(hugeJpeg.indexOf("\xFF\xC0"));
    ASSERT_GT(sof, 0);
    hugeJpeg[sof + 5] = char(0x9C); // 40000 x 40000
    hugeJpeg[sof + 6] = char(0x40);
    hugeJpeg[sof + 7] = char(0x9C);
    hugeJpeg[sof + 8] = char(0x40);
    // Each case gives bytes, a file name and a word the error must contain, matched
    // case-insensitively; the 40 x 30 PCX has a 128-byte header and at least 3600 bytes of planes,
    // so cutting it to 500 bytes stops inside its fourth row.
    const Case cases[] = {
        {QByteArray::fromHex("d7cdc69a0000"), "a.wmf", "not supported"},
        {emf, "a.emf", "not supported"},
        {QByteArray("hello, world"), "a.jpg", "not a picture"},
        {jpeg.left(jpeg.size() / 2), "a.jpg", "truncated"},
        {png.left(png.size() - 20), "a.png", "PNG"},
        {encoded(pattern(40, 30), ImageFormat::Tiff).left(60), "a.tif", "TIFF"},
        {pcx24(pattern(40, 30)).left(500), "a.pcx", "truncated"},
        {hugeJpeg, "a.jpg", "too large"},
        {QByteArray(), "a.png", "not a picture"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " " + c.message.toStdString());
        const QString path = dir.filePath(c.name);
        ASSERT_TRUE(test::writeFile(path, c.bytes));
        const ImageReadResult r = ReadImageFile(path);
        EXPECT_FALSE(r.ok());
        // A refused file yields no partial picture.
        EXPECT_TRUE(r.image.isNull());
        EXPECT_TRUE(r.error.contains(c.message, Qt::CaseInsensitive)) << r.error.toStdString();
    }
    const ImageReadResult missing = ReadImageFile(dir.filePath(QStringLiteral("none.jpg")));
    EXPECT_TRUE(missing.error.contains(QStringLiteral("does not exist")));

    ImageReadOptions small;
    // With maxSide 30, the 40-pixel width of the PNG makes it too large.
    small.maxSide = 30;
    const ImageReadResult big = ReadImageData(png, QString(), small);
    EXPECT_TRUE(big.error.contains(QStringLiteral("too large"))) << big.error.toStdString();
}

TEST(ImageIO, NearestNeighbourSamplesCentres)
{
    QImage src(4, 1, QImage::Format_RGB32);
    for (int x = 0; x < 4; ++x)
        src.setPixel(x, 0, qRgb(x, 0, 0));
    // Target pixel i samples the source at (i + 0.5) × 4 / target width: for a width of 2 that is
    // columns 1 and 3; for 8 it is column x / 2.
    const QImage half = ResizeNearest(src, 2, 1);
    EXPECT_EQ(qRed(half.pixel(0, 0)), 1);
    EXPECT_EQ(qRed(half.pixel(1, 0)), 3);
    const QImage wide = ResizeNearest(src, 8, 3);
    ASSERT_EQ(wide.size(), QSize(8, 3));
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(qRed(wide.pixel(x, 2)), x / 2);
    // A zero target side gives a null image.
    EXPECT_TRUE(ResizeNearest(src, 0, 5).isNull());
}

TEST(ImageIO, WritesByExtension)
{
    QTemporaryDir dir;
    const QImage img = pattern(30, 20);
    // Each written file is read back and its detected format must match the one
    // WriteFormatForFileName picks for its name.
    for (const char *ext : {"png", "jpg", "bmp", "tif", "gif"}) {
        const QString path = dir.filePath(QStringLiteral("out.") + QString::fromLatin1(ext));
        QString error;
        ASSERT_TRUE(WriteImageFile(path, img, &error)) << error.toStdString();
        const ImageReadResult r = ReadImageFile(path);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.format, WriteFormatForFileName(path));
    }
    QString error;
    // An unknown extension fails and sets a message.
    EXPECT_FALSE(WriteImageFile(dir.filePath(QStringLiteral("out.xyz")), img, &error));
    EXPECT_FALSE(error.isEmpty());
    const QImage thumb = ReadThumbnail(dir.filePath(QStringLiteral("out.jpg")), QSize(80, 60));
    // The 30 x 20 picture already fits the 80 x 60 box and keeps its own size.
    EXPECT_EQ(thumb.size(), QSize(30, 20)) << "small pictures are not enlarged";
}

TEST(ImageIO, GifFirstImageIsComposedOnItsScreen)
{
    // A 3 x 2 image at (2, 1) on a 4 x 2 screen: it reaches past the screen, which grows to 5 x 3.
    QByteArray f = QByteArray::fromHex("474946383961" "04000200" "800000" "000000" "ff0000");
    // The image sits at (2, 1), so 2 + 3 = 5 columns and 1 + 2 = 3 rows make the grown screen.
    f += QByteArray::fromHex("2c" "02000100" "03000200" "00");
    std::vector<std::uint8_t> data;
    // The image's first pixel, index 1, lands on screen (2, 1) and is expected red; index 0 beside
    // it, at (3, 1), is expected black.
    const std::uint8_t px[6] = {1, 0, 1, 0, 1, 0};
    GifLzwEncode(data, 2, 3, false, px, 1);
    f += QByteArray(reinterpret_cast<const char *>(data.data()), qsizetype(data.size()));
    // Ends the stream with the GIF trailer byte.
    f += char(0x3B);
    QSize size;
    // The header-only size read must already report the grown screen.
    ASSERT_TRUE(ReadImageDataSize(f, QString(), size));
    EXPECT_EQ(size, QSize(5, 3));
    const ImageReadResult r = ReadImageData(f);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    ASSERT_EQ(r.image.size(), QSize(5, 3));
    EXPECT_EQ(r.image.format(), QImage::Format_ARGB32) << "the screen outside the image is transparent";
    EXPECT_EQ(r.image.pixel(2, 1), qRgb(255, 0, 0));
    EXPECT_EQ(r.image.pixel(3, 1), qRgb(0, 0, 0));
    EXPECT_EQ(qAlpha(r.image.pixel(0, 0)), 0);
}
