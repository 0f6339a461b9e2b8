// Menu page geometry and drawing helpers.

#include "common/testutil.h"
#include "model/project.h"
#include "model/projectfile.h"
#include "production/menu.h"

#include <QPainter>
#include <QTemporaryDir>

#include "discfixture.h"

#include <gtest/gtest.h>

using namespace vistrola;

TEST(MenuLayout, TheThreeLayouts)
{
    struct Case {
        int k, tw, th;
        std::vector<QPoint> icons;
        QPoint next, previous;
    };
    const Case cases[] = {
        {2, 240, 180, {{124, 88}, {404, 288}}, {606, 144}, {546, 144}},
        {4, 208, 156, {{156, 72}, {156, 288}, {404, 72}, {404, 288}}, {414, 504}, {354, 504}},
        {6, 144, 108, {{200, 44}, {200, 212}, {200, 404}, {384, 44}, {384, 212}, {384, 404}}, {608, 246}, {558, 246}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.k);
        const MenuLayout l = MenuLayoutFor(c.k);
        EXPECT_EQ(l.tw, c.tw);
        EXPECT_EQ(l.th, c.th);
        EXPECT_EQ(std::vector<QPoint>(l.icons.begin(), l.icons.end()), c.icons);
        EXPECT_EQ(l.next, c.next);
        EXPECT_EQ(l.previous, c.previous);
    }
}

TEST(MenuLabel, ShortenedByGrowingSteps)
{
    // Ten pixels per character makes the widths easy to follow.
    auto width = [](const QString &s) { return int(s.toUcs4().size()) * 10; };
    struct Case {
        int i;
        const char *name;
        int tw;
        const char *label;
    };
    const Case cases[] = {
        {1, "Trip", 100, "1.Trip"},
        {3, "  padded  ", 100, "3.  padded"},
        // 12 characters, 120 wide, 50 allowed: drop 1 (110), 2 more (90), 3 more (60, still > 54),
        // 4 more (20).
        {1, "abcdefghij", 50, "1...."},
        // 12 characters for 100: 120 - 4 > 100, drop 1, then 110 - 4 > 100, drop 2 more: 9 left.
        {1, "abcdefghij", 100, "1.abcdefg..."},
        // Wider than the thumbnail but within its 4-pixel allowance: nothing dropped, "..." added.
        {1, "abcdefghij", 118, "1.abcdefghij..."},
        // Characters, not bytes or UTF-16 units: a Chinese name and one outside the BMP.
        {2, "春天的山谷和河流", 60, "2.春天..."},
        {2, "𝄞𝄞𝄞𝄞𝄞𝄞𝄞𝄞", 60, "2.𝄞𝄞..."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MenuLabel(c.i, QString::fromUtf8(c.name), c.tw, width), QString::fromUtf8(c.label)) << c.name << " " << c.tw;

    // Nothing fits: the loop ends once it has counted up to the label's length.
    EXPECT_EQ(MenuLabel(1, QStringLiteral("ab"), 0, width), QStringLiteral("..."));
}

TEST(MenuDrawing, PageArrows)
{
    QImage canvas(100, 60, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    DrawPageArrow(canvas, 80, 30, true, false);  // next, disabled: points right from x 60..80
    DrawPageArrow(canvas, 20, 30, false, true);  // previous, enabled: points left from x 20..40
    const QRgb silver = qRgb(0xC0, 0xC0, 0xC0), green = qRgb(0x00, 0x80, 0x00), white = qRgb(255, 255, 255),
               grey = qRgb(0x80, 0x80, 0x80);
    EXPECT_EQ(canvas.pixel(75, 30), silver);       // first chevron of "next"
    EXPECT_EQ(canvas.pixel(65, 30), silver);       // second chevron
    EXPECT_EQ(canvas.pixel(80, 25), white);        // the bar at its point
    EXPECT_EQ(canvas.pixel(25, 30), green);        // first chevron of "previous"
    EXPECT_EQ(canvas.pixel(35, 30), green);
    EXPECT_EQ(canvas.pixel(20, 35), white);
    EXPECT_EQ(canvas.pixel(81, 41), grey);         // shadow below the bar of "next"
    EXPECT_EQ(canvas.pixel(20, 41), grey);         // a "previous" bar's shadow stays on x
    EXPECT_EQ(canvas.pixel(50, 30), qRgb(0, 0, 0)); // nothing between them
    EXPECT_EQ(canvas.pixel(83, 30), qRgb(0, 0, 0)); // "next" ends at its point
    EXPECT_EQ(canvas.pixel(17, 30), qRgb(0, 0, 0));
}

TEST(MenuDrawing, AlbumIcon)
{
    QImage canvas(kMenuCanvasWidth, kMenuCanvasHeight, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QImage thumb(240, 180, QImage::Format_RGB32);
    thumb.fill(qRgb(10, 20, 30));
    const TColor frame = MakeColor(0xB0, 0xDB, 0x57), text = MakeColor(255, 255, 0);
    DrawAlbumIcon(thumb, canvas, 124, 88, 1, QStringLiteral("春天 & \"城市\""), frame, text);
    const QRgb frameRgb = qRgb(0xB0, 0xDB, 0x57);
    EXPECT_EQ(canvas.pixel(124, 88), frameRgb);
    EXPECT_EQ(canvas.pixel(124 + 259, 88 + 199), frameRgb);
    EXPECT_EQ(canvas.pixel(124 + 260, 88 + 100), qRgb(0, 0, 0));
    EXPECT_EQ(canvas.pixel(124 + 9, 88 + 9), frameRgb);
    EXPECT_EQ(canvas.pixel(124 + 10, 88 + 10), qRgb(10, 20, 30));
    EXPECT_EQ(canvas.pixel(124 + 249, 88 + 189), qRgb(10, 20, 30));
    EXPECT_EQ(canvas.pixel(124 + 250, 88 + 190), frameRgb);
    // The label below the frame, left-aligned at x + 2, in the text colour.
    int textPixels = 0, minX = 10000;
    for (int y = 88 + 200; y < 88 + 240; ++y)
        for (int x = 0; x < kMenuCanvasWidth; ++x)
            if (canvas.pixel(x, y) == qRgb(255, 255, 0)) {
                ++textPixels;
                minX = std::min(minX, x);
            }
    EXPECT_GT(textPixels, 50);
    EXPECT_GE(minX, 126);
    EXPECT_LT(minX, 140);
}

namespace {

// Albums named "Album 1" ... with the sample photos; album `noPhotos` (if any) has none.
std::unique_ptr<Project> menuProject(int albums, int perPage, int noPhotos = -1)
{
    auto p = std::make_unique<Project>();
    p->DiscMenuPageIcons = perPage;
    p->DiscMenuBGImage.clear();
    p->DiscMenuBGColor = MakeColor(0x10, 0x20, 0x30);
    p->DiscMenuFrameColor = MakeColor(0xB0, 0xDB, 0x57);
    p->DiscMenuTextColor = MakeColor(255, 255, 0);
    const QString photo = QStringLiteral(VISTROLA_SOURCE_DIR) + QStringLiteral("/data/sample/spring_1.jpg");
    for (int a = 0; a < albums; ++a) {
        TAlbum *album = p->AddAlbum(QStringLiteral("Album %1").arg(a + 1));
        if (a != noPhotos) {
            auto ph = std::make_unique<TPhoto>();
            ph->FileName = photo;
            album->AddPhoto(std::move(ph));
        }
    }
    return p;
}

const QRgb kBackground = qRgb(0x10, 0x20, 0x30);
const QRgb kFrame = qRgb(0xB0, 0xDB, 0x57);
const QRgb kSilver = qRgb(0xC0, 0xC0, 0xC0);
const QRgb kGreen = qRgb(0x00, 0x80, 0x00);

} // namespace

TEST(MenuPage, LastPageOfFiveAlbumsTwoPerPage)
{
    const auto project = menuProject(5, 2);
    QImage page;
    QString error;
    ASSERT_TRUE(RenderMenuPage(*project, 3, page, &error)) << error.toStdString();
    EXPECT_EQ(page.size(), QSize(768, 576));
    EXPECT_EQ(page.pixel(124, 88), kFrame);            // the one icon, at the first place
    EXPECT_NE(page.pixel(124 + 130, 88 + 100), kBackground);
    EXPECT_EQ(page.pixel(404 + 5, 288 + 5), kBackground); // no second icon
    EXPECT_EQ(page.pixel(606 - 4, 144), kSilver);      // "next" disabled on the last page
    EXPECT_EQ(page.pixel(546 + 4, 144), kGreen);       // "previous" enabled

    ASSERT_TRUE(RenderMenuPage(*project, 1, page, &error));
    EXPECT_EQ(page.pixel(606 - 4, 144), kGreen);
    EXPECT_EQ(page.pixel(546 + 4, 144), kSilver);
    EXPECT_EQ(page.pixel(404 + 5, 288 + 5), kFrame);
}

TEST(MenuPage, OnePageHasNoArrowsAndAlbumsWithoutPhotosShowTheSample)
{
    const auto project = menuProject(4, 4, 3);
    QImage page;
    ASSERT_TRUE(RenderMenuPage(*project, 1, page));
    for (QPoint at : {QPoint(414 - 4, 504), QPoint(354 + 4, 504)})
        EXPECT_EQ(page.pixel(at), kBackground);
    // Album 4 (icon 4 at 404, 288) has no photos: the stand-in picture's sky fills its top.
    const QImage sample = MenuSamplePicture();
    const QRgb sky = sample.pixel(sample.width() / 2, 2);
    const QRgb shown = page.pixel(404 + 10 + 104, 288 + 10 + 1);
    EXPECT_LE(std::abs(qRed(shown) - qRed(sky)) + std::abs(qGreen(shown) - qGreen(sky)) + std::abs(qBlue(shown) - qBlue(sky)), 12);
}

TEST(MenuPage, BackgroundPictureReplacesTheColourAndSizeIsKept)
{
    auto project = menuProject(1, 6);
    project->DiscMenuBGColor = MakeColor(255, 0, 0);
    project->DiscMenuBGImage = QStringLiteral(VISTROLA_SOURCE_DIR) + QStringLiteral("/data/bg_images/default.jpg");
    QImage page(352, 240, QImage::Format_RGB32);
    ASSERT_TRUE(RenderMenuPage(*project, 1, page));
    EXPECT_EQ(page.size(), QSize(352, 240));
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            ASSERT_NE(page.pixel(x, y), qRgb(255, 0, 0)) << x << "," << y;

    // A background picture that cannot be read fails the page and leaves the picture alone.
    QTemporaryDir dir;
    project->DiscMenuBGImage = dir.filePath(QStringLiteral("broken.jpg"));
    ASSERT_TRUE(vistrola::test::writeFile(project->DiscMenuBGImage, "not a picture"));
    QImage untouched = page;
    QString error;
    EXPECT_FALSE(RenderMenuPage(*project, 1, page, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("broken.jpg"))) << error.toStdString();
    EXPECT_EQ(page, untouched);
}

TEST(MenuPage, PagesOutsideTheMenu)
{
    const auto project = menuProject(3, 2);
    QImage page(10, 10, QImage::Format_RGB32);
    page.fill(Qt::white);
    QString error;
    EXPECT_FALSE(RenderMenuPage(*project, 0, page, &error));
    EXPECT_FALSE(RenderMenuPage(*project, 3, page, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("no page 3"))) << error.toStdString();
    EXPECT_EQ(page.pixel(0, 0), qRgb(255, 255, 255));
    // A project without albums still has a first page to show.
    EXPECT_TRUE(RenderMenuPage(*menuProject(0, 2), 1, page));
    EXPECT_EQ(page.pixel(5, 5), kBackground);
}

TEST(MenuCommand, WritesThePage)
{
    QTemporaryDir dir;
    const auto project = menuProject(5, 2);
    const QString vsa = dir.filePath(QStringLiteral("menu 菜单.vsa"));
    ASSERT_TRUE(SaveProject(*project, vsa).ok());
    const QString png = dir.filePath(QStringLiteral("page 3.png"));
    const auto r = vistrola::test::runMake({QStringLiteral("menu"), vsa, QStringLiteral("--page"), QStringLiteral("3"),
                                            QStringLiteral("--out"), png});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(r.out).contains(QStringLiteral("page 3 of 3"))) << r.out.toStdString();
    const QImage page(png);
    ASSERT_EQ(page.size(), QSize(768, 576));
    EXPECT_EQ(page.pixel(124, 88), kFrame);
    EXPECT_EQ(page.pixel(606 - 4, 144), kSilver);
    EXPECT_EQ(page.pixel(546 + 4, 144), kGreen);

    // In a Chinese locale the program's own message, as written.
    const auto bad = vistrola::test::runMakeWithLocale({QStringLiteral("LANG=zh_CN.UTF-8")}, {QStringLiteral("menu"), vsa, QStringLiteral("--page"), QStringLiteral("4"),
                                              QStringLiteral("--out"), png});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_TRUE(QString::fromUtf8(bad.err).contains(QStringLiteral("创建菜单图片时发生错误。"))) << bad.err.toStdString();
}
