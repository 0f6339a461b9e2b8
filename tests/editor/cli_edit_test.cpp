// vistrola-make edit: the editor's operations in a batch, from the command line.

#include "common/testutil.h"
#include "imaging/imageio.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vistrola;
using vistrola::test::runMake;

TEST(CliEdit, AppliesTheOperationsInOrderAndWritesByExtension)
{
    QTemporaryDir dir;
    QImage img(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            img.setPixel(x, y, qRgb(x * 100, y * 200, 50));
    const QString in = dir.filePath(QStringLiteral("in.png"));
    ASSERT_TRUE(WriteImageFile(in, img));
    const QString out = dir.filePath(QStringLiteral("out.png"));
    const auto r = runMake({QStringLiteral("edit"), in, QStringLiteral("--op"), QStringLiteral("rotate:90"),
                            QStringLiteral("--op"), QStringLiteral("negative"), QStringLiteral("--out"), out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const ImageReadResult back = ReadImageFile(out);
    ASSERT_TRUE(back.ok());
    ASSERT_EQ(back.image.size(), QSize(2, 3));
    // After a clockwise turn the bottom-left pixel (0, 1) is at the top left; then negative.
    EXPECT_EQ(back.image.pixel(0, 0), qRgb(255, 55, 205));
    EXPECT_EQ(back.image.pixel(1, 2), qRgb(55, 255, 205));

    const auto list = runMake({QStringLiteral("edit"), QStringLiteral("--list")});
    EXPECT_EQ(list.exitCode, 0);
    for (const char *name : {"rotate:DEGREES", "gamma:VALUE", "format:FORMAT", "resize:WIDTH,HEIGHT"})
        EXPECT_TRUE(list.out.contains(name)) << name;
}

TEST(CliEdit, BadArgumentsAndUnreadablePhotosWriteNothing)
{
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.png"));
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(WriteImageFile(in, img));
    const QString out = dir.filePath(QStringLiteral("out.png"));
    struct Case {
        QStringList args;
        int status;
    };
    const Case cases[] = {
        {{in, QStringLiteral("--op"), QStringLiteral("gamma:9"), QStringLiteral("--out"), out}, 2},
        {{in, QStringLiteral("--op"), QStringLiteral("twirl"), QStringLiteral("--out"), out}, 2},
        {{in, QStringLiteral("--op"), QStringLiteral("grey")}, 2},
        {{in, QStringLiteral("--out"), dir.filePath(QStringLiteral("out.xyz"))}, 2},
        {{dir.filePath(QStringLiteral("missing.png")), QStringLiteral("--op"), QStringLiteral("grey"), QStringLiteral("--out"), out}, 1},
        {{in, QStringLiteral("--op"), QStringLiteral("crop:10,10,20,20"), QStringLiteral("--out"), out}, 1},
    };
    for (const Case &c : cases) {
        const auto r = runMake(QStringList{QStringLiteral("edit")} + c.args);
        EXPECT_EQ(r.exitCode, c.status) << c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(r.err.startsWith("vistrola-make edit: ")) << r.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(out));
    }
}
