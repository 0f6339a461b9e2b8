// Frame composition, captions and album timing.

#include "common/testutil.h"
#include "imaging/imageio.h"
#include "model/font.h"
#include "model/project.h"
#include "render/albumtiming.h"
#include "render/caption.h"
#include "render/photoframe.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vistrola;

namespace {

QString writeSolid(const QTemporaryDir &dir, const QString &name, int w, int h, QRgb colour,
                   QImage::Format format = QImage::Format_RGB32)
{
    QImage img(w, h, format);
    img.fill(colour);
    const QString path = dir.filePath(name);
    EXPECT_TRUE(WriteImageFile(path, img));
    return path;
}

QImage blackFrame(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::black);
    return img;
}

} // namespace

TEST(PhotoFrame, FitPlacementExamples)
{
    struct Case {
        int iw, ih, W, H, x, y, w, h;
        QSize screen = QSize(4, 3);
    };
    const Case cases[] = {
        {1600, 1200, 352, 288, 0, 0, 352, 288},  // a 4:3 photo fills a TV frame
        {1200, 1600, 352, 288, 77, 0, 198, 288}, // portrait: bars of 77 pixels
        {3000, 1000, 704, 576, 0, 160, 704, 256}, // panorama
        {1600, 1200, 704, 480, 0, 0, 704, 480},
        {100, 100, 352, 288, 44, 0, 264, 288}, // w' = Round(100 * 2.88 * 0.9166...)
        // Square-pixel video frames keep the photo's own proportions.
        {4000, 3000, 1920, 1080, 240, 0, 1440, 1080, QSize(1920, 1080)},
        {1600, 900, 1920, 1080, 0, 0, 1920, 1080, QSize(1920, 1080)},
        {3000, 1000, 854, 480, 0, 98, 854, 285, QSize(854, 480)},
    };
    for (const Case &c : cases) {
        const FitPlacement f = FitPhotoPlacement(c.iw, c.ih, c.W, c.H, c.screen);
        EXPECT_EQ(f.x, c.x) << c.iw << "x" << c.ih;
        EXPECT_EQ(f.y, c.y) << c.iw << "x" << c.ih;
        EXPECT_EQ(f.width, c.w) << c.iw << "x" << c.ih;
        EXPECT_EQ(f.height, c.h) << c.iw << "x" << c.ih;
    }
}

TEST(PhotoFrame, FitsStretchesAndFails)
{
    QTemporaryDir dir;
    const QString portrait = writeSolid(dir, QStringLiteral("p.png"), 1200, 1600, qRgb(255, 255, 255));
    QImage frame;
    QString error;
    ASSERT_TRUE(LoadPhotoFrame(portrait, 352, 288, frame, false, &error));
    ASSERT_EQ(frame.size(), QSize(352, 288));
    EXPECT_EQ(frame.format(), QImage::Format_RGB32);
    EXPECT_EQ(frame.pixel(76, 100), qRgb(0, 0, 0));
    EXPECT_EQ(frame.pixel(77, 100), qRgb(255, 255, 255));
    EXPECT_EQ(frame.pixel(274, 100), qRgb(255, 255, 255));
    EXPECT_EQ(frame.pixel(275, 100), qRgb(0, 0, 0));
    EXPECT_EQ(frame.logicalDpiX(), 96);

    ASSERT_TRUE(LoadPhotoFrame(portrait, 352, 288, frame, true, &error));
    EXPECT_EQ(frame.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(frame.pixel(351, 287), qRgb(255, 255, 255));

    // Transparent photos show black.
    const QString clear = writeSolid(dir, QStringLiteral("c.png"), 40, 30, qRgba(255, 0, 0, 0), QImage::Format_ARGB32);
    ASSERT_TRUE(LoadPhotoFrame(clear, 40, 30, frame, true, &error));
    EXPECT_EQ(frame.pixel(5, 5), qRgb(0, 0, 0));

    // Missing file, empty target, damaged file: false and the picture untouched.
    const QImage before = blackFrame(10, 10);
    frame = before;
    EXPECT_FALSE(LoadPhotoFrame(dir.filePath(QStringLiteral("none.jpg")), 352, 288, frame, false, &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(LoadPhotoFrame(portrait, 0, 0, frame, false, &error));
    EXPECT_TRUE(error.isEmpty());
    ASSERT_TRUE(test::writeFile(dir.filePath(QStringLiteral("bad.jpg")), QByteArray("\xFF\xD8\xFF\xE0 broken")));
    EXPECT_FALSE(LoadPhotoFrame(dir.filePath(QStringLiteral("bad.jpg")), 352, 288, frame, false, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(frame, before);
}

TEST(PhotoFrame, JpegAtReducedScaleKeepsTheGeometry)
{
    QTemporaryDir dir;
    QImage img(1600, 1200, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter(&img).fillRect(0, 0, 800, 1200, Qt::black); // left half black
    const QString path = dir.filePath(QStringLiteral("half.jpg"));
    ASSERT_TRUE(WriteImageFile(path, img));
    QImage frame;
    ASSERT_TRUE(LoadPhotoFrame(path, 352, 288, frame, false));
    EXPECT_LT(qRed(frame.pixel(170, 144)), 40);
    EXPECT_GT(qRed(frame.pixel(182, 144)), 215);
}

TEST(Caption, TrimShortenAndPosition)
{
    EXPECT_EQ(TrimCaption(QStringLiteral(" \t 照片\r\n ")), QStringLiteral("照片"));
    EXPECT_TRUE(TrimCaption(QStringLiteral("   ")).isEmpty());

    // Ten pixels a character: 50 characters lose 1, 3, 6, 10, 15, 21 in total until they fit.
    auto measure = [](const QString &t) { return int(t.toUcs4().size()) * 10; };
    const QString fifty(50, QLatin1Char('x'));
    EXPECT_EQ(ShortenCaption(fifty, 352, measure), QString(29, QLatin1Char('x')) + QStringLiteral("..."));
    EXPECT_EQ(ShortenCaption(QStringLiteral("abc"), 352, measure), QStringLiteral("abc"));
    // Characters outside the basic plane are never cut in half.
    QString wide;
    for (int i = 0; i < 50; ++i)
        wide += QString::fromUcs4(U"\U00020000");
    const QString shortened = ShortenCaption(wide, 352, measure);
    EXPECT_EQ(shortened, wide.left(29 * 2) + QStringLiteral("..."));
    EXPECT_EQ(ShortenCaption(fifty, 5, measure), QStringLiteral("...")) << "a tiny picture ends the loop";

    struct Case {
        int position, W, H, w, h, margin, x, y;
    };
    for (const Case &c : {Case{5, 352, 288, 100, 16, 20, 232, 252}, Case{5, 704, 576, 200, 32, 40, 464, 504},
                          Case{4, 352, 288, 101, 16, 20, 126, 252}, Case{1, 352, 288, 100, 16, 20, 126, 20},
                          Case{0, 352, 288, 100, 16, 20, 20, 20}, Case{2, 352, 288, 100, 16, 20, 232, 20},
                          Case{3, 352, 288, 100, 16, 20, 20, 252}, Case{9, 704, 576, 100, 16, 40, 20, 20}}) {
        int x = 0, y = 0;
        CaptionPosition(c.position, c.W, c.H, c.w, c.h, c.margin, x, y);
        EXPECT_EQ(x, c.x) << c.position;
        EXPECT_EQ(y, c.y) << c.position;
    }
}

TEST(Caption, DrawsTheChosenTextWhereItBelongs)
{
    TAlbum album;
    TPhoto photo;
    photo.FileName = QStringLiteral("/photos/IMG_0001.JPG");
    photo.PhotoText = QStringLiteral("   ");
    photo.PhotoText_Font.Size = 12;
    photo.PhotoText_Font.Color = MakeColor(255, 255, 255);
    photo.PhotoText_Position = 5;

    QImage frame = blackFrame(352, 288);
    album.PhotoTextType = ptkText;
    DrawPhotoCaption(true, album, frame, photo);
    EXPECT_EQ(frame, blackFrame(352, 288)) << "a blank caption draws nothing";

    // Kind 4 draws the file name up to its first dot: the same pixels as drawing "IMG_0001" at the
    // bottom-right position by hand.
    for (bool video : {true, false}) {
        album.PhotoTextType = ptkFileNameNoExt;
        QImage drawn = blackFrame(video ? 352 : 704, video ? 288 : 576);
        DrawPhotoCaption(video, album, drawn, photo);

        QImage expected = blackFrame(drawn.width(), drawn.height());
        expected.setDotsPerMeterX(3780);
        expected.setDotsPerMeterY(3780);
        QPainter p(&expected);
        TFont f = photo.PhotoText_Font;
        if (!video)
            f.Size *= 2;
        p.setFont(ToQFont(f));
        const QFontMetrics m = p.fontMetrics();
        const int margin = video ? 20 : 40;
        const int x = expected.width() - m.horizontalAdvance(QStringLiteral("IMG_0001")) - margin;
        const int y = expected.height() - m.height() - margin;
        p.setPen(Qt::white);
        p.drawText(x, y + m.ascent(), QStringLiteral("IMG_0001"));
        p.end();
        EXPECT_EQ(drawn, expected) << "video frame " << video;
    }
}

TEST(Caption, ChineseTextIsDrawn)
{
    TAlbum album;
    album.PhotoTextType = ptkText;
    TPhoto photo;
    photo.PhotoText = QStringLiteral("山谷里的春天");
    photo.PhotoText_Font.Size = 14; // the default face, "MS Sans Serif", falls back to a CJK font
    photo.PhotoText_Font.Color = MakeColor(255, 255, 255);
    photo.PhotoText_Position = 0;
    QImage frame = blackFrame(352, 288);
    DrawPhotoCaption(true, album, frame, photo);
    int lit = 0, right = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (qRed(frame.pixel(x, y)) > 128) {
                ++lit;
                right = std::max(right, x);
                EXPECT_GE(y, 20);
                EXPECT_GE(x, 20);
            }
    EXPECT_GT(lit, 150) << "six CJK glyphs leave many lit pixels";
    EXPECT_GT(right, 20 + 6 * 12) << "each glyph is about as wide as the font size";
}

TEST(AlbumTiming, TransitionFramesTable)
{
    const int expected[] = {100, 50, 34, 25, 20, 17, 15, 13, 12, 10};
    for (int speed = 1; speed <= 10; ++speed)
        EXPECT_EQ(TransitionFrames(speed), expected[speed - 1]) << speed;
}

TEST(AlbumTiming, VideoLengthAndAutoSync)
{
    TAlbum album;
    for (int i = 0; i < 3; ++i) {
        auto p = std::make_unique<TPhoto>();
        p->PhotoDelay = 2;
        p->TransitionSpeed = 3;
        album.AddPhoto(std::move(p));
    }
    EXPECT_EQ(AlbumVideoLength(album, false, false), 10); // 6 + Round(102 / 25)
    EXPECT_EQ(AlbumVideoLength(album, false, true), 6);
    EXPECT_EQ(AlbumVideoLength(album, true, false), 9); // 6 + Round(102 / 30)

    struct Case {
        int photos;
        std::int64_t audio;
        bool ntsc;
        int s, t;
    };
    for (const Case &c : {Case{10, 60, false, 79, 79}, Case{10, 180, false, 374, 100}, Case{10, 180, true, 468, 100},
                          Case{10, 5, false, 4, 10}, Case{10, 3, false, 1, 10}, Case{1, 20, true, 1098, 100},
                          Case{0, 20, false, 1, 10}}) {
        TAlbum a;
        for (int i = 0; i < c.photos; ++i)
            a.AddPhoto(std::make_unique<TPhoto>());
        a.TotalAudioLength = c.audio;
        a.AutoSynchronize = true;
        const AutoSyncResult r = AutoSyncFrames(a, c.ntsc);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.stillFrames, c.s) << c.photos << " photos, " << c.audio << " s";
        EXPECT_EQ(r.transitionFrames, c.t) << c.photos << " photos, " << c.audio << " s";
        EXPECT_TRUE(a.AutoSynchronize);
    }
    TAlbum silent;
    silent.AddPhoto(std::make_unique<TPhoto>());
    silent.AutoSynchronize = true;
    EXPECT_FALSE(AutoSyncFrames(silent, false).ok);
    EXPECT_FALSE(silent.AutoSynchronize);
}

TEST(Caption, ScalesWithTheFrame)
{
    // A frame three times the disc frame with scale 3 shows the caption where, and as large as,
    // the disc frame does.
    TAlbum album;
    album.PhotoTextType = ptkText;
    TPhoto photo;
    photo.PhotoText = QStringLiteral("Holiday 2024");
    photo.PhotoText_Font.Size = 12;
    photo.PhotoText_Font.Color = MakeColor(255, 255, 255);
    photo.PhotoText_Position = 5;
    auto box = [](const QImage &img) {
        QRect r;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qRed(img.pixel(x, y)) > 128)
                    r |= QRect(x, y, 1, 1);
        return r;
    };
    QImage disc = blackFrame(352, 288), big = blackFrame(3 * 352, 3 * 288);
    DrawPhotoCaption(true, album, disc, photo);
    DrawPhotoCaption(true, album, big, photo, 3.0);
    const QRect a = box(disc), b = box(big);
    ASSERT_FALSE(a.isEmpty());
    EXPECT_NEAR(b.right(), 3 * a.right(), 6);
    EXPECT_NEAR(b.bottom(), 3 * a.bottom(), 9);
    EXPECT_NEAR(b.width(), 3.0 * a.width(), 0.15 * 3 * a.width());
    EXPECT_NEAR(b.height(), 3.0 * a.height(), 0.2 * 3 * a.height());
}
