/*
 * Tests the info command by running vistrola-make as a separate program through runMake. The
 * inputs are a generated sample project, a hand-written project file, missing or broken files, and
 * photos whose format and upright size are reported. Each test writes its inputs into a
 * QTemporaryDir, runs info as text or with --json, and checks the exit code, the output text or
 * the JSON fields. A failed run is meant to produce a single line on stderr and exit with 1.
 */
#include "common/testutil.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vistrola::test;

// The project's file name has non-ASCII characters and a space, so file-name handling is exercised
// along with the content.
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
    // 14 seconds of audio are shown as hh:mm:ss, giving "00:00:14"; the plain number stays in
    // totalAudioLength.
    EXPECT_EQ(spring.value(QStringLiteral("totalAudioLengthText")).toString(), QStringLiteral("00:00:14"));
    EXPECT_GT(spring.value(QStringLiteral("totalSize")).toInteger(), 100000);
    EXPECT_EQ(albums[1].toObject().value(QStringLiteral("totalAudioLength")).toInt(), 6);
    EXPECT_EQ(albums[2].toObject().value(QStringLiteral("name")).toString(), QStringLiteral("秋天 & \"城市\""));
}

// TotalSize is 2,147,483,648, one past the largest 32-bit signed int, and must print in full with
// separators. TotalAudioLength 3725 s is 1 h 2 min 5 s, so "01:02:05". DiscMenuBGColor 15780518 is
// 0xF0CAA6, and it prints with its bytes reversed as #A6CAF0.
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

// The broken file is cut off mid-element. Both it and the missing file must give exit code 1,
// nothing on stdout, and exactly one stderr line starting with the command's prefix.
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

// A stored 60 x 40 JPEG with orientation 6 must be reported upright as 40 x 60, with a note. A
// text file listed as a photo is reported as unreadable (an "error" key in JSON), and info still
// exits 0.
TEST(CliInfo, EachPhotoWithItsFormatAndUprightSize)
{
    QTemporaryDir dir;
    // A camera's portrait photo: 60 x 40 pixels stored, EXIF orientation 6 (turn a quarter clockwise).
    QImage stored(60, 40, QImage::Format_RGB32);
    stored.fill(Qt::darkCyan);
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(stored.save(&buffer, "jpg"));
    }
    // The literal holds zero bytes, so its length of 36 is given explicitly; without it the
    // QByteArray would stop at the first zero. The segment is inserted at offset 2, right after
    // the JPEG start-of-image marker.
    const QByteArray exif = QByteArray("\xFF\xE1\x00\x22" "Exif\0\0" "MM\0\x2A\0\0\0\x08" "\0\x01" "\x01\x12\0\x03\0\0\0\x01\0\x06\0\0" "\0\0\0\0", 36);
    jpeg.insert(2, exif);
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("portrait.jpg")), jpeg));
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("notes.txt")), "not a picture"));
    // %1 is the photo's index and %2 its full path, filled by two arg() calls in turn.
    const QString photo = "<Photo_%1 FileName=\"%2\" PhotoDate=\"\" Comments=\"\" TransitionStyle=\"x\" TransitionSpeed=\"3\" "
                          "TileCount=\"1\" PhotoDelay=\"3\" PhotoText=\"\" PhotoText_FontName=\"a\" PhotoText_FontSize=\"8\" "
                          "PhotoText_FontColor=\"0\" PhotoText_FontStyle=\"1\" PhotoText_Position=\"0\"/>";
    const QString vsa = dir.filePath(QStringLiteral("photos.vsa"));
    ASSERT_TRUE(writeFile(vsa, ("<Project><Basic AlbumCount=\"1\" DiscMenuBGImage=\"\" DiscMenuBGMusic=\"\" "
                                "DiscMenuBGColor=\"0\" DiscMenuFrameColor=\"0\" DiscMenuTextColor=\"0\" DiscMenuPageIcons=\"4\" "
                                "NoDiscMenu=\"1\"><Album_0 Name=\"Trip\" TotalSize=\"0\" TransitionStyle=\"x\" TransitionSpeed=\"3\" "
                                "TotalAudioLength=\"0\" PhotoDelay=\"1\" TileCount=\"1\" PhotoTextType=\"1\" PhotoText=\"\" "
                                "PhotoText_FontName=\"a\" PhotoText_FontSize=\"8\" PhotoText_FontColor=\"0\" "
                                "PhotoText_FontStyle=\"1\" PhotoText_Position=\"0\" AutoLoop=\"0\" StretchScreen=\"0\" "
                                "AutoSynchronize=\"0\" PhotoCount=\"2\" MusicCount=\"0\"><Photos>"
                                + photo.arg(0).arg(dir.filePath(QStringLiteral("portrait.jpg")))
                                + photo.arg(1).arg(dir.filePath(QStringLiteral("notes.txt")))
                                + "</Photos><Musics/></Album_0></Basic></Project>")
                                   .toUtf8()));
    RunResult text = runMake({QStringLiteral("info"), vsa});
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    const QString t = QString::fromUtf8(text.out);
    EXPECT_TRUE(t.contains(QStringLiteral("portrait.jpg: JPEG, 40 x 60 (stored turned, EXIF orientation 6)"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("notes.txt: cannot be read"))) << t.toStdString();

    RunResult json = runMake({QStringLiteral("info"), QStringLiteral("--json"), vsa});
    ASSERT_EQ(json.exitCode, 0);
    const QJsonArray photos =
        QJsonDocument::fromJson(json.out).object().value("albums").toArray()[0].toObject().value("photoFiles").toArray();
    ASSERT_EQ(photos.size(), 2);
    EXPECT_EQ(photos[0].toObject().value("format").toString(), QStringLiteral("JPEG"));
    EXPECT_EQ(photos[0].toObject().value("width").toInt(), 40);
    EXPECT_EQ(photos[0].toObject().value("height").toInt(), 60);
    EXPECT_EQ(photos[0].toObject().value("orientation").toInt(), 6);
    EXPECT_TRUE(photos[1].toObject().contains("error"));
}
