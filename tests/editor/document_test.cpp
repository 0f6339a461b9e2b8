// The editor's document: loading (one picture or several), undo, saving by format through a
// temporary file; the EXIF panel's rows and listing; where a print goes on the page.

#include "common/testutil.h"
#include "codecs/gif.h"
#include "editor/editdocument.h"
#include "editor/editops.h"
#include "editor/editsave.h"
#include "editor/exifinfo.h"
#include "editor/printlayout.h"
#include "editorfixture.h"
#include "imaging/imageio.h"
#include "imaging/multiimage.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <libexif/exif-data.h>
#include <tiffio.h>

using namespace vistrola;
using vistrola::test::readFile;
using vistrola::test::writeFile;

namespace {

QString writePng(const QString &path, QSize size, QRgb colour)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    EXPECT_TRUE(WriteImageFile(path, img));
    return path;
}

} // namespace

TEST(EditDocument, UndoRestoresTheLastChangeOnlyAndLeavesModifiedAlone)
{
    QTemporaryDir dir;
    const QString path = writePng(dir.filePath(QStringLiteral("a.png")), QSize(30, 20), qRgb(10, 20, 200));
    EditDocument doc;
    ASSERT_TRUE(doc.load(path, false).ok());
    EXPECT_FALSE(doc.Modified);
    EXPECT_FALSE(doc.canUndo());
    EXPECT_EQ(doc.SaveFileName, path);
    const QImage loaded = doc.image().toTrueColour();

    doc.change(Rotate90(doc.image()));
    const QImage rotated = doc.image().toTrueColour();
    doc.change(Negative(doc.image()));
    EXPECT_TRUE(doc.Modified);
    doc.undo();
    EXPECT_EQ(doc.image().toTrueColour(), rotated);
    EXPECT_FALSE(doc.canUndo());
    EXPECT_TRUE(doc.Modified);
    doc.undo(); // nothing left: no change
    EXPECT_EQ(doc.image().toTrueColour(), rotated);

    doc.change(Rotate270(doc.image()));
    doc.undo();
    doc.change(Rotate270(doc.image()));
    EXPECT_EQ(doc.image().toTrueColour(), loaded);

    // A damaged file leaves the document as it was.
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("bad.jpg")), QByteArray("\xFF\xD8\xFF\xE0garbage", 11)));
    const OpResult r = doc.load(dir.filePath(QStringLiteral("bad.jpg")), false);
    EXPECT_TRUE(r.isFailed());
    EXPECT_FALSE(r.message.isEmpty());
    EXPECT_EQ(doc.SaveFileName, path);
    EXPECT_EQ(doc.image().toTrueColour(), loaded);
}

TEST(EditDocument, AFileOfSeveralPicturesLoadsOneOrAllAndSaveThenAsksForAName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("three.tif"));
    ASSERT_TRUE(vistrola::test::writeMultiPageTiff(path, 3));
    EXPECT_EQ(CountImages(path), 3);
    EXPECT_EQ(CountImages(writePng(dir.filePath(QStringLiteral("one.png")), QSize(2, 2), 0xFF000000u)), 1);
    EXPECT_EQ(CountImages(dir.filePath(QStringLiteral("missing.png"))), 0);

    EditDocument doc;
    ASSERT_TRUE(doc.load(path, false).ok());
    EXPECT_TRUE(doc.frames().empty());
    EXPECT_TRUE(doc.SaveFileName.isEmpty());
    EXPECT_EQ(doc.MultiImageFileName, path);
    EXPECT_EQ(doc.image().toTrueColour().pixel(0, 0), qRgb(255, 0, 0));

    ASSERT_TRUE(doc.load(path, true).ok());
    ASSERT_EQ(doc.frames().size(), 3u);
    EXPECT_EQ(doc.frames()[1].pixel(3, 3), qRgb(0, 255, 0));
    EXPECT_EQ(doc.frames()[2].pixel(3, 3), qRgb(0, 0, 255));
    EXPECT_EQ(doc.frameDelaysMs().size(), 3u);

    // A GIF of two frames sharing one palette: the second frame's blocks appended to the first.
    const std::vector<std::uint32_t> palette = {0xFFFF0000u, 0xFF0000FFu};
    const std::vector<std::uint8_t> red(16, 0), blue(16, 1);
    const std::vector<std::uint8_t> a = WriteGif(4, 4, palette, red.data());
    const std::vector<std::uint8_t> b = WriteGif(4, 4, palette, blue.data());
    const std::size_t header = 13 + 3 * palette.size();
    QByteArray gif(reinterpret_cast<const char *>(a.data()), qsizetype(a.size() - 1));
    gif.append(reinterpret_cast<const char *>(b.data() + header), qsizetype(b.size() - header));
    const QString gifPath = dir.filePath(QStringLiteral("two.gif"));
    ASSERT_TRUE(writeFile(gifPath, gif));
    EXPECT_EQ(CountImages(gifPath), 2);
    ASSERT_TRUE(doc.load(gifPath, true).ok());
    ASSERT_EQ(doc.frames().size(), 2u);
    EXPECT_EQ(doc.frames()[0].pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(doc.frames()[1].pixel(2, 2), qRgb(0, 0, 255));
    EXPECT_EQ(doc.MultiImageFileName, gifPath);
}

TEST(EditDocument, LoadingAllPicturesStaysWithinAMemoryBudget)
{
    QTemporaryDir dir;
    // A tiny GIF of 300 one-pixel frames on a 20,000 x 20,000 screen: every frame would be a
    // 1.6 GB picture of the whole screen.
    const std::vector<std::uint32_t> palette = {0xFFFF0000u, 0xFF0000FFu};
    const std::uint8_t one = 1;
    const std::vector<std::uint8_t> a = WriteGif(1, 1, palette, &one);
    const std::size_t header = 13 + 3 * palette.size();
    QByteArray gif(reinterpret_cast<const char *>(a.data()), qsizetype(a.size() - 1));
    const QByteArray frame(reinterpret_cast<const char *>(a.data() + header), qsizetype(a.size() - 1 - header));
    for (int i = 1; i < 300; ++i)
        gif += frame;
    gif += char(0x3B);
    gif[6] = char(0x20); // screen 20000 x 20000
    gif[7] = char(0x4E);
    gif[8] = char(0x20);
    gif[9] = char(0x4E);
    const QString gifPath = dir.filePath(QStringLiteral("huge.gif"));
    ASSERT_TRUE(writeFile(gifPath, gif));
    ASSERT_EQ(CountImages(gifPath), 300);
    EditDocument doc;
    const OpResult r = doc.load(gifPath, true);
    ASSERT_TRUE(r.isFailed());
    EXPECT_TRUE(r.message.contains(QStringLiteral("1024 MB"))) << r.message.toStdString();
    EXPECT_FALSE(doc.hasImage());

    // Pages of a TIFF count together: three 8 x 6 pages do not fit into 100 pixels.
    const QString tiff = dir.filePath(QStringLiteral("three.tif"));
    ASSERT_TRUE(vistrola::test::writeMultiPageTiff(tiff, 3));
    ImageReadOptions small;
    small.maxTotalPixels = 100;
    const ImageSequence pages = ReadAllImages(tiff, small);
    EXPECT_FALSE(pages.ok());
    EXPECT_TRUE(pages.images.empty());
    small.maxTotalPixels = 144;
    EXPECT_EQ(ReadAllImages(tiff, small).images.size(), 3u);
}

TEST(EditSave, SavingWritesByExtensionAndChoosesTheTiffCompressionByFormat)
{
    QTemporaryDir dir;
    QImage photo(24, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x)
            photo.setPixel(x, y, qRgb(x * 10, y * 15, 128));
    const EditImage colour{photo, PixelFormat::TrueColour};
    struct Case {
        PixelFormat format;
        int compression;
    };
    const Case cases[] = {
        {PixelFormat::TrueColour, COMPRESSION_JPEG},     {PixelFormat::BlackWhite, COMPRESSION_CCITTFAX4},
        {PixelFormat::Grey16, COMPRESSION_PACKBITS},     {PixelFormat::Grey256, COMPRESSION_PACKBITS},
        {PixelFormat::Colour16, COMPRESSION_PACKBITS},   {PixelFormat::Colour256, COMPRESSION_PACKBITS},
    };
    for (const Case &c : cases) {
        const EditImage img = ConvertFormat(colour, {c.format, true, false});
        const QString path = dir.filePath(PixelFormatKey(c.format) + QStringLiteral(".tif"));
        const OpResult r = SaveEditImage(path, img);
        ASSERT_TRUE(r.ok()) << r.message.toStdString();
        EXPECT_EQ(vistrola::test::tiffCompression(path), c.compression) << PixelFormatKey(c.format).toStdString();
        // Read back through the program's own reader: exact except for JPEG.
        const ImageReadResult back = ReadImageFile(path);
        ASSERT_TRUE(back.ok()) << back.error.toStdString();
        if (c.format == PixelFormat::TrueColour) {
            EXPECT_EQ(back.image.size(), photo.size());
        } else if (c.format != PixelFormat::Grey16) {
            EXPECT_EQ(back.image, img.toTrueColour()) << PixelFormatKey(c.format).toStdString();
        }
    }
    // A transparent true-colour picture cannot go into JPEG: it keeps its alpha with LZW.
    QImage alpha(4, 4, QImage::Format_ARGB32);
    alpha.fill(qRgba(1, 2, 3, 100));
    ASSERT_TRUE(SaveEditImage(dir.filePath(QStringLiteral("alpha.tif")), {alpha, PixelFormat::TrueColour}).ok());
    EXPECT_EQ(vistrola::test::tiffCompression(dir.filePath(QStringLiteral("alpha.tif"))), COMPRESSION_LZW);

    // Palette pictures keep their exact colours in the other formats too.
    const EditImage pal = ConvertFormat(colour, {PixelFormat::Colour16, true, true});
    for (const char *ext : {"png", "bmp", "gif"}) {
        const QString path = dir.filePath(QStringLiteral("pal.") + QString::fromLatin1(ext));
        ASSERT_TRUE(SaveEditImage(path, pal).ok()) << ext;
        EXPECT_EQ(ReadImageFile(path).image, pal.toTrueColour()) << ext;
    }
}

TEST(EditSave, AFailedSaveLeavesTheOldFileAndTheDocumentAsTheyWere)
{
    QTemporaryDir dir;
    const QString path = writePng(dir.filePath(QStringLiteral("photo.png")), QSize(10, 10), qRgb(1, 2, 3));
    const QByteArray original = readFile(path);
    EditDocument doc;
    ASSERT_TRUE(doc.load(path, false).ok());
    doc.change(Negative(doc.image()));

    // Read-only file, vanished folder, unknown extension.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    for (const QString &target : {path, dir.filePath(QStringLiteral("gone/photo.png")), dir.filePath(QStringLiteral("photo.xyz"))}) {
        const OpResult r = doc.saveTo(target);
        EXPECT_TRUE(r.isFailed()) << target.toStdString();
        EXPECT_FALSE(r.message.isEmpty());
        EXPECT_TRUE(doc.Modified);
        EXPECT_EQ(doc.fileName(), path);
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("photo.xyz"))));
    }
    EXPECT_EQ(readFile(path), original);
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);

    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(doc.saveTo(path).ok());
    EXPECT_FALSE(doc.Modified);
    EXPECT_EQ(ReadImageFile(path).image.pixel(0, 0), qRgb(254, 253, 252));
}

TEST(EditSave, AnEditedJpegKeepsItsExifWithTheNewSizeAndNoStaleThumbnail)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(writeFile(path, vistrola::test::exifPhoto()));
    EditDocument doc;
    ASSERT_TRUE(doc.load(path, false).ok());
    doc.change(Rotate90(doc.image()));
    ASSERT_TRUE(doc.saveTo(path).ok());

    const ExifReport report = ReadExifReport(path);
    EXPECT_EQ(report.values[3], QStringLiteral("2004:07:15 10:20:30"));
    EXPECT_EQ(report.values[5], QStringLiteral("30 X 40"));
    EXPECT_EQ(report.values[11], QStringLiteral("Harbour"));
    ExifData *data = exif_data_new_from_file(QFile::encodeName(path).constData());
    ASSERT_NE(data, nullptr);
    ExifEntry *orientation = exif_content_get_entry(data->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    ASSERT_NE(orientation, nullptr);
    EXPECT_EQ(exif_get_short(orientation->data, exif_data_get_byte_order(data)), 1);
    EXPECT_EQ(data->size, 0u);
    exif_data_unref(data);
    const ImageReadResult back = ReadImageFile(path);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.image.size(), QSize(30, 40));

    // A pasted picture has no EXIF of the photo.
    doc.pasteAsNew(QImage(5, 5, QImage::Format_RGB32));
    ASSERT_TRUE(doc.saveTo(dir.filePath(QStringLiteral("pasted.jpg"))).ok());
    EXPECT_TRUE(ReadExifReport(dir.filePath(QStringLiteral("pasted.jpg"))).values[3].isEmpty());
}

TEST(EditExif, ThePanelShowsTheTwelveRowsInTheirFormats)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    const QByteArray bytes = vistrola::test::exifPhoto();
    ASSERT_TRUE(writeFile(path, bytes));
    const ExifReport r = ReadExifReport(path);
    ASSERT_EQ(r.values.size(), 12);
    EXPECT_EQ(ExifRowLabels().first(), QStringLiteral("文件名:"));
    EXPECT_EQ(ExifRowLabels().last(), QStringLiteral("注释:"));
    EXPECT_EQ(r.values[0], QStringLiteral("photo.jpg"));
    EXPECT_EQ(r.values[1], QString::number(bytes.size()) + QStringLiteral(" 字节"));
    EXPECT_FALSE(r.values[2].isEmpty());
    // The file date in the program's short form, whatever the system's language.
    EXPECT_EQ(r.values[2], QFileInfo(path).lastModified().date().toString(QStringLiteral("yyyy/M/d")));
    EXPECT_EQ(r.values[3], QStringLiteral("2004:07:15 10:20:30"));
    EXPECT_EQ(r.values[4], QStringLiteral("Vistrola Camera Works VC-1"));
    EXPECT_EQ(r.values[5], QStringLiteral("640 X 480"));
    EXPECT_EQ(r.values[6], QStringLiteral("是"));
    EXPECT_EQ(r.values[7], QStringLiteral("5.80 mm"));
    EXPECT_EQ(r.values[8], QStringLiteral("0.01 秒 (1/125)"));
    EXPECT_EQ(r.values[9], QStringLiteral("1.50"));
    EXPECT_EQ(r.values[10], QStringLiteral("16.26")); // 640 px at 1000 per inch
    EXPECT_EQ(r.values[11], QStringLiteral("Harbour"));
    EXPECT_EQ(r.details.first(), QStringLiteral("========EXIF-数据========="));
    EXPECT_TRUE(r.details.contains(QStringLiteral("Model = VC-1")));

    // A file without EXIF: its own rows only.
    const QString png = writePng(dir.filePath(QStringLiteral("plain.png")), QSize(2, 2), 0xFF000000u);
    const ExifReport plain = ReadExifReport(png);
    EXPECT_EQ(plain.values[0], QStringLiteral("plain.png"));
    for (int i = 3; i < 12; ++i)
        EXPECT_TRUE(plain.values[i].isEmpty()) << i;
    EXPECT_TRUE(ReadExifReport(dir.filePath(QStringLiteral("none.jpg"))).values[0].isEmpty());
}

TEST(EditExif, NumberFormats)
{
    EXPECT_EQ(ExposureText(0.008), QStringLiteral("0.01 秒 (1/125)"));
    EXPECT_EQ(ExposureText(1.0), QStringLiteral("1.00 秒"));
    EXPECT_EQ(ExposureText(0.5), QStringLiteral("0.50 秒 (1/2)"));
    EXPECT_EQ(ExposureText(1.0 / 60), QStringLiteral("0.02 秒 (1/60)"));
    EXPECT_EQ(ExposureText(0), QStringLiteral("0.00 秒"));
    EXPECT_EQ(FocalLengthText(123.456), QStringLiteral("123.50 mm"));
    EXPECT_EQ(FocalLengthText(35), QStringLiteral("35.00 mm"));
    EXPECT_EQ(FocalLengthText(7.123), QStringLiteral("7.12 mm"));
    EXPECT_EQ(CameraText(QStringLiteral("A Maker Whose Name Is Rather Long Indeed"), QStringLiteral("X")),
              QStringLiteral("A Maker Whose Name Is Rather LongX")); // the blank is cut with the maker
    EXPECT_EQ(CameraText(QString(), QStringLiteral("Solo")), QStringLiteral("Solo"));
}

TEST(EditPrint, ModesPlaceThePictureAndAPdfPageIsWritten)
{
    QImage img(400, 200, QImage::Format_RGB32);
    img.fill(Qt::blue);
    img.setDotsPerMeterX(3937); // 100 dpi
    img.setDotsPerMeterY(3937);
    const QRectF page(0, 0, 850, 1100); // 8.5 x 11 inches at 100 dpi
    struct Case {
        PrintMode mode;
        QSizeF size;
    };
    const Case cases[] = {
        {PrintMode::ActualSize, {400, 200}},        {PrintMode::FullPage, {850, 425}},
        {PrintMode::GivenWidth, {500, 250}},        {PrintMode::GivenHeight, {600, 300}},
        {PrintMode::GivenWidthHeight, {500, 300}},  {PrintMode::StretchToPage, {850, 1100}},
    };
    for (const Case &c : cases) {
        PrintOptions o;
        o.mode = c.mode;
        const QRectF r = PrintPlacement(o, img, page, 100, 100);
        EXPECT_NEAR(r.width(), c.size.width(), 1) << int(c.mode);
        EXPECT_NEAR(r.height(), c.size.height(), 1) << int(c.mode);
        EXPECT_NEAR(r.center().x(), 425, 1) << int(c.mode);
        EXPECT_NEAR(r.center().y(), 550, 1) << int(c.mode);
    }
    PrintOptions wh;
    wh.mode = PrintMode::GivenWidthHeight;
    wh.widthInches = 3;
    wh.heightInches = 4;
    EXPECT_FALSE(PrintLandscape(wh, img.size()));
    EXPECT_TRUE(PrintLandscape(PrintOptions(), img.size()));
    EXPECT_FALSE(PrintLandscape(PrintOptions(), QSize(10, 20)));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    {
        QPdfWriter writer(pdf);
        QPainter painter(&writer);
        const QRectF area(QPointF(0, 0), QSizeF(writer.width(), writer.height()));
        PaintPrintPage(painter, img, PrintPlacement(PrintOptions(), img, area, writer.logicalDpiX(), writer.logicalDpiY()));
    }
    const QByteArray bytes = readFile(pdf);
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_TRUE(bytes.contains("/Image"));
}
