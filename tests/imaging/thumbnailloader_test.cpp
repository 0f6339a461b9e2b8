// Thumbnails made on worker threads: the order they come in and what is kept between requests.

#include "common/testutil.h"
#include "imaging/thumbnailloader.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

using namespace vistrola;
using namespace vistrola::test;

namespace {

// A photo whose whole picture is one colour (hue i * 29), so a thumbnail shows whose it is.
QColor colourOf(int i)
{
    return QColor::fromHsv((i * 29) % 360, 255, 220);
}

bool sameColour(const QImage &image, const QColor &c)
{
    if (image.isNull())
        return false;
    const QColor got = image.pixelColor(image.width() / 2, image.height() / 2);
    return std::abs(got.red() - c.red()) < 24 && std::abs(got.green() - c.green()) < 24 && std::abs(got.blue() - c.blue()) < 24;
}

QString writeJpeg(const QString &dir, const QString &name, QColor color)
{
    QImage img(64, 48, QImage::Format_RGB32);
    img.fill(color);
    const QString path = dir + QLatin1Char('/') + name;
    img.save(path, "JPG");
    return path;
}

} // namespace

TEST(ThumbnailLoader, ThumbnailsOnScreenComeFirst)
{
    QTemporaryDir dir;
    QStringList files;
    for (int i = 0; i < 80; ++i) {
        QImage img(640, 480, QImage::Format_RGB32);
        img.fill(colourOf(i));
        files << dir.filePath(QStringLiteral("f%1.jpg").arg(i));
        ASSERT_TRUE(img.save(files.last(), "JPG"));
    }
    ThumbnailLoader loader(QSize(80, 60), 1);
    std::vector<std::uint64_t> order;
    QObject::connect(&loader, &ThumbnailLoader::ready, [&](const QList<ThumbnailResult> &batch) {
        for (const ThumbnailResult &r : batch)
            order.push_back(r.id);
    });
    for (int i = 0; i < 80; ++i)
        loader.request(std::uint64_t(i + 1), files[i]);
    loader.prioritize({75, 60, 70});
    ASSERT_TRUE(waitFor([&] { return loader.pending() == 0; }));
    ASSERT_EQ(order.size(), 80u);
    // The one worker may have taken a few requests before the call; the three come right after.
    const auto at = [&](std::uint64_t id) { return std::find(order.begin(), order.end(), id) - order.begin(); };
    EXPECT_LT(at(75), 20);
    EXPECT_LT(at(75), at(60));
    EXPECT_LT(at(60), at(70));
}

TEST(ThumbnailLoader, KeepsThumbnailsMadeOnceButReadsAnEditedFileAgain)
{
    QTemporaryDir dir;
    const QString file = writeJpeg(dir.path(), QStringLiteral("x.jpg"), Qt::red);
    ThumbnailLoader loader(QSize(80, 60), 1);
    QImage last;
    QObject::connect(&loader, &ThumbnailLoader::ready, [&](const QList<ThumbnailResult> &batch) { last = batch.back().image; });
    loader.request(1, file);
    ASSERT_TRUE(waitFor([&] { return loader.pending() == 0; }));
    EXPECT_TRUE(sameColour(last, Qt::red));

    // Gone from the disc, still known; changed on the disc, read again.
    QFile::remove(file);
    loader.request(2, file);
    ASSERT_TRUE(waitFor([&] { return loader.pending() == 0; }));
    EXPECT_TRUE(last.isNull()) << "a missing file is looked at, not remembered";
    QImage blue(72, 40, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(file, "JPG"));
    loader.request(3, file);
    ASSERT_TRUE(waitFor([&] { return loader.pending() == 0; }));
    EXPECT_TRUE(sameColour(last, Qt::blue));
    EXPECT_EQ(last.size(), QSize(72, 40));
}
