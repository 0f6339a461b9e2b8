#include "common/testutil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vistrola::test;

TEST(CliInfo, SampleProjectAsTextAndJson)
{
    QTemporaryDir dir;
    const QString vsa = dir.filePath(QStringLiteral("示例 project.vsa"));
    RunResult made = runMake({QStringLiteral("sample"), QStringLiteral("--out"), vsa});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();

    RunResult text = runMake({QStringLiteral("info"), vsa});
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    const QString t = QString::fromUtf8(text.out);
    EXPECT_TRUE(t.contains(QStringLiteral("春天"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("4 icons per page")));

    RunResult json = runMake({QStringLiteral("info"), QStringLiteral("--json"), vsa});
    ASSERT_EQ(json.exitCode, 0);
    const QJsonObject root = QJsonDocument::fromJson(json.out).object();
    const QJsonArray albums = root.value(QStringLiteral("albums")).toArray();
    ASSERT_EQ(albums.size(), 3);
    const QJsonObject spring = albums[0].toObject();
    EXPECT_EQ(spring.value(QStringLiteral("photos")).toInt(), 3);
    EXPECT_EQ(spring.value(QStringLiteral("musics")).toInt(), 1);
    EXPECT_EQ(spring.value(QStringLiteral("totalAudioLengthText")).toString(), QStringLiteral("00:00:14"));
    EXPECT_GT(spring.value(QStringLiteral("totalSize")).toInteger(), 100000);
    EXPECT_EQ(albums[1].toObject().value(QStringLiteral("totalAudioLength")).toInt(), 6);
    EXPECT_EQ(albums[2].toObject().value(QStringLiteral("name")).toString(), QStringLiteral("秋天 & \"城市\""));
}

TEST(CliInfo, HandWrittenProjectFile)
{
    QTemporaryDir dir;
    const QString vsa = dir.filePath(QStringLiteral("hand.vsa"));
    ASSERT_TRUE(writeFile(vsa, "<Project><Basic AlbumCount=\"1\" DiscMenuBGImage=\"\" DiscMenuBGMusic=\"\" "
                               "DiscMenuBGColor=\"15780518\" DiscMenuFrameColor=\"5758896\" DiscMenuTextColor=\"16777215\" "
                               "DiscMenuPageIcons=\"6\" NoDiscMenu=\"1\"><Album_0 Name=\"Trip\" TotalSize=\"2147483648\" "
                               "TransitionStyle=\"x\" TransitionSpeed=\"3\" TotalAudioLength=\"3725\" PhotoDelay=\"1\" "
                               "TileCount=\"1\" PhotoTextType=\"1\" PhotoText=\"\" PhotoText_FontName=\"a\" "
                               "PhotoText_FontSize=\"8\" PhotoText_FontColor=\"0\" PhotoText_FontStyle=\"1\" "
                               "PhotoText_Position=\"0\" AutoLoop=\"0\" StretchScreen=\"0\" AutoSynchronize=\"0\" "
                               "PhotoCount=\"0\" MusicCount=\"0\"><Photos/><Musics/></Album_0></Basic></Project>"));
    RunResult r = runMake({QStringLiteral("info"), vsa});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString t = QString::fromUtf8(r.out);
    EXPECT_TRUE(t.contains(QStringLiteral("2,147,483,648 bytes"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("01:02:05")));
    EXPECT_TRUE(t.contains(QStringLiteral("6 icons per page")));
    EXPECT_TRUE(t.contains(QStringLiteral("#A6CAF0")));
}

TEST(CliInfo, MissingOrBrokenFileIsOneLineAndExitOne)
{
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken.vsa"));
    ASSERT_TRUE(writeFile(broken, "<Project><Basic AlbumCount=\"1\""));
    for (const QString &path : {dir.filePath(QStringLiteral("missing.vsa")), broken}) {
        RunResult r = runMake({QStringLiteral("info"), path});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.startsWith("vistrola-make info: "));
    }
}
