// EXIF orientation: a photo stored in any of the eight ways comes out upright, with upright sizes,
// from every reader the program uses (pictures, sizes, thumbnails, frames, the editor's pages).

#include "common/testutil.h"
#include "imaging/imageio.h"
#include "imaging/multiimage.h"
#include "photofixtures.h"
#include "render/photoframe.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vistrola;

// For each of the eight tags the fixture stores the pixels so that applying the tag gives the
// upright chart; PNG and TIFF are lossless, so the result must equal the chart exactly.
TEST(Orientation, LosslessFilesComeOutExactlyUpright)
{
    const QImage upright = test::ColourChart(40, 24);
    for (int o = 1; o <= 8; ++o) {
        const QImage stored = test::StoredForOrientation(upright, o);
        struct File {
            const char *name;
            QByteArray bytes;
        };
        for (const File &f : {File{"png", test::PngWithOrientation(stored, o)}, File{"tiff", test::TiffWithOrientation(stored, o)}}) {
            SCOPED_TRACE(std::string(f.name) + " orientation " + std::to_string(o));
            const ImageReadResult r = ReadImageData(f.bytes);
            ASSERT_TRUE(r.ok()) << r.error.toStdString();
            EXPECT_EQ(r.orientation, o);
            // Tags 5 to 8 swap the stored axes, yet the reported size is always the upright 40 x
            // 24.
            EXPECT_EQ(r.fullSize, upright.size());
            EXPECT_TRUE(r.image == upright);
            QSize size;
            ASSERT_TRUE(ReadImageDataSize(f.bytes, QString(), size));
            EXPECT_EQ(size, upright.size());
            // The editor reads a TIFF's pages on their own.
            const ImageSequence seq = ReadAllImagesFromData(f.bytes);
            ASSERT_TRUE(seq.ok());
            EXPECT_TRUE(seq.images.front() == upright);
        }
    }
}

// JPEG is lossy and each orientation stores different blocks, so frames are compared with the
// upright file's frames by mean difference, not equality.
TEST(Orientation, EightJpegsGiveEightEqualFramesAndUprightThumbnails)
{
    QTemporaryDir dir;
    const QImage upright = test::ColourChart(480, 320);
    QImage reference;
    ASSERT_TRUE(test::writeFile(dir.filePath("upright.jpg"), test::JpegWithOrientation(upright, 1)));
    ASSERT_TRUE(LoadPhotoFrame(dir.filePath("upright.jpg"), 352, 240, reference, false));
    for (int o = 1; o <= 8; ++o) {
        SCOPED_TRACE("orientation " + std::to_string(o));
        const QString path = dir.filePath(QStringLiteral("o%1.jpg").arg(o));
        ASSERT_TRUE(test::writeFile(path, test::JpegWithOrientation(test::StoredForOrientation(upright, o), o)));
        QSize size;
        ASSERT_TRUE(ReadImageSize(path, size));
        EXPECT_EQ(size, upright.size());
        // Fitted and stretched frames, and a frame small enough for the decoder's reduced scales.
        for (const QSize frameSize : {QSize(352, 240), QSize(120, 80)}) {
            for (const bool stretch : {false, true}) {
                QImage expected, frame;
                ASSERT_TRUE(LoadPhotoFrame(dir.filePath("upright.jpg"), frameSize.width(), frameSize.height(), expected, stretch));
                ASSERT_TRUE(LoadPhotoFrame(path, frameSize.width(), frameSize.height(), frame, stretch));
                EXPECT_LT(test::MeanAbsDifference(frame, expected), 2.5) << frameSize.width() << " stretch " << stretch;
            }
        }
        const QImage thumb = ReadThumbnail(path, QSize(80, 60));
        // 480 x 320 in an 80 x 60 box gives 80 x 53, since 320 × 80 / 480 = 53.3 is rounded down.
        EXPECT_EQ(thumb.size(), QSize(80, 53));
        EXPECT_LT(test::MeanAbsDifference(thumb, ReadThumbnail(dir.filePath("upright.jpg"), QSize(80, 60))), 3.0);
    }
}

TEST(Orientation, DamagedOrMissingTagsLeaveThePixelsAsStored)
{
    const QImage img = test::ColourChart(30, 20);
    QByteArray jpeg;
    ASSERT_TRUE(EncodeImage(img, ImageFormat::Jpeg, jpeg));
    // Values outside 1–8 are ignored: the orientation reads as 1 and the size stays as stored.
    for (int o : {0, 9, 255}) {
        const ImageReadResult r = ReadImageData(test::JpegWithOrientation(img, o));
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.orientation, 1);
        EXPECT_EQ(r.image.size(), img.size());
    }
    // An EXIF block cut short: its IFD points past the end.
    QByteArray cut = test::JpegWithOrientation(img, 6);
    // The index skips the JPEG start marker (2 bytes), the APP1 marker and length (4) and the Exif
    // identifier (6), reaching byte 7 of the TIFF header, the last byte of its IFD offset.
    cut[2 + 4 + 6 + 7] = char(0x7F);
    const ImageReadResult r = ReadImageData(cut);
    ASSERT_TRUE(r.ok());
    // The damaged block does not fail the read, and the pixels keep their stored size.
    EXPECT_EQ(r.image.size(), img.size());
}
