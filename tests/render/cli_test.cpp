// vistrola-make convert, frame and the video lengths of info.

#include "common/testutil.h"
#include "imaging/imageio.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vistrola;
using namespace vistrola::test;

TEST(CliConvert, ConvertsThroughEveryWrittenFormat)
{
    QTemporaryDir dir;
    QImage img(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            img.setPixel(x, y, qRgb(x * 4, y * 5, 128));
    QString from = dir.filePath(QStringLiteral("start.png"));
    ASSERT_TRUE(WriteImageFile(from, img));
    for (const char *ext : {"tif", "bmp", "gif", "jpg", "png"}) {
        const QString to = dir.filePath(QStringLiteral("step.") + QString::fromLatin1(ext));
        const RunResult r = runMake({QStringLiteral("convert"), from, to});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        const ImageReadResult back = ReadImageFile(to);
        ASSERT_TRUE(back.ok());
        EXPECT_EQ(back.image.size(), img.size());
        from = to;
    }
    const RunResult bad = runMake({QStringLiteral("convert"), dir.filePath(QStringLiteral("none.png")), dir.filePath(QStringLiteral("x.png"))});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_TRUE(bad.err.contains("does not exist")) << bad.err.toStdString();
    const RunResult ext = runMake({QStringLiteral("convert"), from, dir.filePath(QStringLiteral("x.wmf"))});
    EXPECT_EQ(ext.exitCode, 2);
}

TEST(CliFrame, ComposesTheSampleProjectsFrames)
{
    QTemporaryDir dir;
    const QString vsa = dir.filePath(QStringLiteral("s.vsa"));
    ASSERT_EQ(runMake({QStringLiteral("sample"), QStringLiteral("--out"), vsa}).exitCode, 0);
    struct Case {
        const char *format, *tv;
        QSize size;
    };
    for (const Case &c : {Case{"vcd", "pal", QSize(352, 288)}, Case{"vcd", "ntsc", QSize(352, 240)},
                          Case{"svcd", "pal", QSize(480, 576)}, Case{"svcd-stills", "ntsc", QSize(704, 480)}}) {
        const QString png = dir.filePath(QStringLiteral("frame_%1_%2.png").arg(QString::fromLatin1(c.format), QString::fromLatin1(c.tv)));
        const RunResult r = runMake({QStringLiteral("frame"), vsa, QStringLiteral("--album"), QStringLiteral("0"),
                                     QStringLiteral("--photo"), QStringLiteral("0"), QStringLiteral("--format"),
                                     QString::fromLatin1(c.format), QStringLiteral("--tv"), QString::fromLatin1(c.tv),
                                     QStringLiteral("--out"), png});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        const ImageReadResult frame = ReadImageFile(png);
        ASSERT_TRUE(frame.ok());
        EXPECT_EQ(frame.image.size(), c.size);
    }
    const RunResult wrong = runMake({QStringLiteral("frame"), vsa, QStringLiteral("--album"), QStringLiteral("7"),
                                     QStringLiteral("--photo"), QStringLiteral("0"), QStringLiteral("--out"),
                                     dir.filePath(QStringLiteral("x.png"))});
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_TRUE(wrong.err.contains("albums")) << wrong.err.toStdString();

    const RunResult info = runMake({QStringLiteral("info"), QStringLiteral("--json"), vsa});
    ASSERT_EQ(info.exitCode, 0);
    const QJsonObject video = QJsonDocument::fromJson(info.out).object().value(QStringLiteral("albums")).toArray()[0]
                                  .toObject().value(QStringLiteral("videoLength")).toObject();
    EXPECT_GT(video.value(QStringLiteral("pal")).toInt(), video.value(QStringLiteral("palWithoutTransitions")).toInt());
    const RunResult text = runMake({QStringLiteral("info"), vsa});
    EXPECT_TRUE(text.out.contains("video (estimated) PAL")) << text.out.toStdString();
}
