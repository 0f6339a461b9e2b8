// Photos from phones and cameras: HEIC, AVIF and WebP, colour profiles (Adobe RGB, Display P3,
// grey), CMYK JPEGs, 16-bit and grey-with-alpha PNG and TIFF all give the chart they were made
// from, as a picture and as a frame.

#include "common/testutil.h"
#include "imaging/imageio.h"
#include "photofixtures.h"
#include "render/photoframe.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <tiffio.h>

#include <gtest/gtest.h>

using namespace vistrola;

namespace {

// Writes a colour chart in each phone and camera format, reads it back through ReadImageFile,
// ReadImageData, ReadImageSize, ReadThumbnail and LoadPhotoFrame, and scores the result by PSNR
// against the chart or against the frame made from a plain PNG of it. Each test builds its own
// bytes in memory or in its own QTemporaryDir, so tests share no state. The 320 x 240 size is used
// for the chart and for every reference frame built from it.
constexpr int kW = 320, kH = 240;

// The frame of the chart itself, for comparing frames made from other files.
QImage chartFrame(QTemporaryDir &dir)
{
    // The reference goes through the same LoadPhotoFrame call (352 x 240, last argument false) as
    // the frames it is compared with, so two frames differ only by what the file format changed.
    const QString path = dir.filePath(QStringLiteral("chart.png"));
    QByteArray png;
    EncodeImage(test::ColourChart(kW, kH), ImageFormat::Png, png);
    test::writeFile(path, png);
    QImage frame;
    // If this load fails the frame stays null, and every later Psnr against it returns 0, so the
    // comparisons fail instead of passing.
    LoadPhotoFrame(path, 352, 240, frame, false);
    return frame;
}

} // namespace

TEST(PhoneFormats, EveryVersionOfTheChartGivesItsFrame)
{
    // Asserted rather than skipped: without the encoder HeifFile returns empty bytes, which the
    // per-case check below would also reject.
    ASSERT_TRUE(test::HaveHeifEncoder("hevc")) << "libheif cannot write HEIC (x265)";
    ASSERT_TRUE(test::HaveHeifEncoder("av1")) << "libheif cannot write AVIF (aom)";
    QTemporaryDir dir;
    const QImage chart = test::ColourChart(kW, kH);
    const QImage reference = chartFrame(dir);
    const QByteArray adobe = test::AdobeRgbProfile();
    const QByteArray p3 = test::DisplayP3Profile();
    // minPsnr is the least PSNR in dB against the chart; 99 is the value Psnr gives for identical
    // pixels, so the lossless WebP must decode exactly.
    struct Case {
        const char *name;
        QByteArray bytes;
        ImageFormat format;
        double minPsnr;
    };
    // HEIC and AVIF carry their colour as an nclx box, the JPEGs and the P3 WebP as ICC profiles,
    // and the two CMYK files differ in Adobe YCCK versus plain CMYK samples.
    const Case cases[] = {
        {"photo.heic", test::HeifFile(chart, "hevc"), ImageFormat::Heif, 30},
        {"photo.avif", test::HeifFile(chart, "av1"), ImageFormat::Avif, 30},
        {"lossy.webp", test::WebpFile(chart, 92), ImageFormat::Webp, 32},
        {"lossless.webp", test::WebpFile(chart, -1), ImageFormat::Webp, 99},
        {"adobe.jpg", test::JpegWithIcc(test::FromSrgb(chart, adobe), adobe), ImageFormat::Jpeg, 32},
        {"p3.jpg", test::JpegWithIcc(test::FromSrgb(chart, p3), p3), ImageFormat::Jpeg, 32},
        {"p3.webp", test::WebpFile(test::FromSrgb(chart, p3), -1, p3), ImageFormat::Webp, 38},
        {"p3.heic", test::HeifFile(test::FromSrgb(chart, p3), "hevc", 92, 1, 0, true), ImageFormat::Heif, 30},
        {"adobe-ycck.jpg", test::CmykJpeg(chart, true), ImageFormat::Jpeg, 34},
        {"plain-cmyk.jpg", test::CmykJpeg(chart, false), ImageFormat::Jpeg, 34},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.bytes.isEmpty());
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(test::writeFile(path, c.bytes));
        const ImageReadResult r = ReadImageFile(path);
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        EXPECT_EQ(r.format, c.format);
        EXPECT_EQ(r.image.size(), chart.size());
        EXPECT_GE(test::Psnr(r.image, chart), c.minPsnr);
        QSize size;
        // The size query must agree with the decoded size for every format.
        ASSERT_TRUE(ReadImageSize(path, size));
        EXPECT_EQ(size, chart.size());
        QImage frame;
        ASSERT_TRUE(LoadPhotoFrame(path, 352, 240, frame, false));
        // The frame threshold is capped at 40 and loosened by 4, since both frames are rescaled:
        // lossless WebP (99) needs 36 dB, HEIC (30) needs 26 dB.
        EXPECT_GE(test::Psnr(frame, reference), std::min(c.minPsnr, 40.0) - 4);
    }
    // Read as sRGB numbers, the Adobe RGB photo is far from the chart: the profile is what counts.
    const QImage adobeNumbers = test::FromSrgb(chart, adobe);
    // Below 25 dB while every Adobe case needs at least 32, so a reader that ignored the profile
    // would fail above.
    EXPECT_LT(test::Psnr(adobeNumbers, chart), 25);
}

TEST(PhoneFormats, HeifIsTurnedUprightOnceAndWebpByItsExif)
{
    const QImage upright = test::ColourChart(kW, kH);
    // Orientation 3 is a half turn, 6 and 8 are quarter turns, whose stored picture is 240 x 320,
    // so a missed turn also fails the size check.
    for (int o : {3, 6, 8}) {
        SCOPED_TRACE(o);
        const QImage stored = test::StoredForOrientation(upright, o);
        // libheif's boxes turn the picture; the EXIF block saying the same must not turn it again.
        const ImageReadResult heif = ReadImageData(test::HeifFile(stored, "hevc", 92, o, o));
        ASSERT_TRUE(heif.ok()) << heif.error.toStdString();
        EXPECT_EQ(heif.image.size(), upright.size());
        EXPECT_GE(test::Psnr(heif.image, upright), 30);
        // Lossless and turned only by EXIF, so the result must equal the upright chart pixel for
        // pixel.
        const ImageReadResult webp = ReadImageData(test::WebpFile(stored, -1, QByteArray(), o));
        ASSERT_TRUE(webp.ok()) << webp.error.toStdString();
        // The reported orientation is the tag as stored, even though the image is already upright.
        EXPECT_EQ(webp.orientation, o);
        EXPECT_TRUE(webp.image == upright);
    }
}

TEST(PhoneFormats, HeifThumbnailPictureServesSmallSizes)
{
    // The stored thumbnail is plainly different from the photo, to see which one was decoded.
    const QImage chart = test::ColourChart(kW, kH);
    QImage plain(kW, kH, QImage::Format_RGB32);
    plain.fill(qRgb(200, 40, 40));
    // The plain red 320 x 240 picture is stored as a thumbnail fitted into 160, so 160 x 120.
    const QByteArray heic = test::HeifFile(chart, "hevc", 92, 1, 0, false, plain);
    ASSERT_FALSE(heic.isEmpty());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("phone.heic"));
    ASSERT_TRUE(test::writeFile(path, heic));
    const QImage thumb = ReadThumbnail(path, QSize(80, 60));
    ASSERT_EQ(thumb.size(), QSize(80, 60));
    // At the centre of the chart lies the mid-grey ground between patches (red 128), so a red near
    // 200 proves the thumbnail was decoded.
    EXPECT_NEAR(qRed(thumb.pixel(40, 30)), 200, 6);
    // A frame needs more than the 160 x 120 thumbnail: the photo itself.
    QImage frame;
    // 352 x 240 exceeds the 160 x 120 thumbnail, so the main picture must be used.
    ASSERT_TRUE(LoadPhotoFrame(path, 352, 240, frame, false));
    EXPECT_GE(test::Psnr(frame, chartFrame(dir)), 30);
    const ImageReadResult full = ReadImageData(heic);
    EXPECT_EQ(full.image.size(), chart.size());
}

TEST(PhoneFormats, ReducedWebpDecodeStillCoversTheFrame)
{
    const QByteArray webp = test::WebpFile(test::ColourChart(800, 600), 90);
    ImageReadOptions o;
    // The smallest scale covering both 100 and 60 is 100/800 = 0.125 (60/600 = 0.1 would leave the
    // width short), giving 100 x 75 with the 4:3 shape kept.
    o.atLeast = QSize(100, 60);
    const ImageReadResult r = ReadImageData(webp, QString(), o);
    ASSERT_TRUE(r.ok());
    // fullSize still reports the stored size, not the reduced decode.
    EXPECT_EQ(r.fullSize, QSize(800, 600));
    EXPECT_EQ(r.image.size(), QSize(100, 75));
}

TEST(PhoneFormats, DeepAndGreyAlphaPngAndTiff)
{
    // 16-bit RGB and grey with alpha, written by Qt (PNG) and libtiff (TIFF).
    QImage deep(40, 30, QImage::Format_RGBA64);
    // Eight-bit reads divide by 257: 40000 gives 156, 20000 gives 78, 65535 gives 255.
    deep.fill(QColor::fromRgba64(qRgba64(40000, 20000, 65535, 65535)));
    QImage greyAlpha(40, 30, QImage::Format_ARGB32);
    greyAlpha.fill(qRgba(90, 90, 90, 128));
    const QByteArray deepPng = [&] {
        QByteArray b;
        QBuffer buf(&b);
        buf.open(QIODevice::WriteOnly);
        deep.save(&buf, "png");
        return b;
    }();
    ImageReadResult r = ReadImageData(deepPng);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    // Exact equality needs rounding to nearest; truncation would give 155 and 77.
    EXPECT_EQ(r.image.pixel(5, 5), qRgb(156, 78, 255));

    QTemporaryDir dir;
    struct Tiff {
        const char *name;
        int bits, samples, photometric;
        QRgb expected;
    };
    // Grey uses only the first sample, 40000, so 156; alpha 32896 is 128 x 257, so 128.
    for (const Tiff &t : {Tiff{"rgb16.tif", 16, 3, PHOTOMETRIC_RGB, qRgb(156, 78, 255)},
                          Tiff{"grey16.tif", 16, 1, PHOTOMETRIC_MINISBLACK, qRgb(156, 156, 156)},
                          Tiff{"greyalpha8.tif", 8, 2, PHOTOMETRIC_MINISBLACK, qRgba(90, 90, 90, 128)},
                          Tiff{"greyalpha16.tif", 16, 2, PHOTOMETRIC_MINISBLACK, qRgba(156, 156, 156, 128)}}) {
        SCOPED_TRACE(t.name);
        const QString path = dir.filePath(QString::fromLatin1(t.name));
        TIFF *tif = TIFFOpen(path.toLocal8Bit().constData(), "w");
        ASSERT_TRUE(tif);
        TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, 8);
        TIFFSetField(tif, TIFFTAG_IMAGELENGTH, 4);
        TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, t.bits);
        TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, t.samples);
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, t.photometric);
        TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        // Four rows per strip puts the whole 8 x 4 picture in one strip.
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 4);
        if (t.samples == 2) {
            // Unassociated alpha means the grey samples are not premultiplied, so grey 90 at alpha
            // 128 must read back as 90.
            const std::uint16_t extra = EXTRASAMPLE_UNASSALPHA;
            TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, &extra);
        }
        std::vector<std::uint16_t> row16;
        std::vector<std::uint8_t> row8;
        // Builds one row of eight pixels in both widths; only the vector matching t.bits is
        // written. Non-alpha 8-bit samples are all 90, used only by greyalpha8.
        for (int x = 0; x < 8; ++x) {
            const int values16[3] = {40000, 20000, 65535};
            for (int s = 0; s < t.samples; ++s) {
                const bool alpha = t.samples == 2 && s == 1;
                row16.push_back(std::uint16_t(alpha ? 32896 : values16[s]));
                row8.push_back(std::uint8_t(alpha ? 128 : 90));
            }
        }
        for (std::uint32_t y = 0; y < 4; ++y)
            ASSERT_EQ(TIFFWriteScanline(tif, t.bits == 16 ? static_cast<void *>(row16.data()) : row8.data(), y, 0), 1);
        TIFFClose(tif);
        const ImageReadResult tr = ReadImageFile(path);
        ASSERT_TRUE(tr.ok()) << tr.error.toStdString();
        const QRgb p = tr.image.pixel(3, 2);
        // One step of tolerance on each channel covers rounding of 16-bit samples and of alpha.
        EXPECT_NEAR(qRed(p), qRed(t.expected), 1);
        EXPECT_NEAR(qGreen(p), qGreen(t.expected), 1);
        EXPECT_NEAR(qBlue(p), qBlue(t.expected), 1);
        EXPECT_NEAR(qAlpha(p), qAlpha(t.expected), 1);
    }

    QByteArray greyAlphaPng;
    {
        QBuffer buf(&greyAlphaPng);
        buf.open(QIODevice::WriteOnly);
        // Qt writes a grey picture with alpha as PNG colour type 4.
        greyAlpha.convertToFormat(QImage::Format_ARGB32).save(&buf, "png");
    }
    r = ReadImageData(greyAlphaPng);
    ASSERT_TRUE(r.ok());
    // Alpha must come back exact and grey within one step.
    EXPECT_EQ(qAlpha(r.image.pixel(1, 1)), 128);
    EXPECT_NEAR(qGreen(r.image.pixel(1, 1)), 90, 1);
}

TEST(PhoneFormats, DamagedPhoneFilesGiveMessages)
{
    const QImage chart = test::ColourChart(64, 48);
    const QByteArray heic = test::HeifFile(chart, "hevc");
    const QByteArray webp = test::WebpFile(chart, 80);
    ASSERT_FALSE(heic.isEmpty());
    // Half files and short prefixes (40 bytes of HEIC, 20 of WebP); each must fail with a null
    // image and a non-empty message rather than a partial picture.
    for (const QByteArray &bytes : {heic.left(heic.size() / 2), heic.left(40), webp.left(webp.size() / 2), webp.left(20)}) {
        const ImageReadResult r = ReadImageData(bytes);
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.image.isNull());
        EXPECT_FALSE(r.error.isEmpty());
    }
    ImageReadOptions small;
    // The 64 x 48 chart is wider than 32, so both formats must be refused with a message
    // containing "too large".
    small.maxSide = 32;
    for (const QByteArray &bytes : {heic, webp})
        EXPECT_TRUE(ReadImageData(bytes, QString(), small).error.contains(QStringLiteral("too large")));
}
