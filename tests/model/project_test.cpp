#include "common/testutil.h"
#include "exiffixture.h"
#include "model/project.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vistrola;

TEST(Project, NewAlbumHasTheDefaults)
{
    Project p;
    TAlbum *a = p.AddAlbum(kFirstAlbumName);
    EXPECT_EQ(a->Name, QStringLiteral("相册 1"));
    EXPECT_EQ(a->TransitionStyle, QStringLiteral("随机选择"));
    EXPECT_EQ(a->TransitionSpeed, 3);
    EXPECT_EQ(a->PhotoDelay, 1);
    EXPECT_EQ(a->TileCount, 1);
    EXPECT_EQ(a->PhotoTextType, 1);
    EXPECT_TRUE(a->PhotoText.isEmpty());
    EXPECT_EQ(a->PhotoText_Position, 0);
    EXPECT_EQ(a->PhotoText_Font.Name, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(a->PhotoText_Font.Size, 8);
    EXPECT_EQ(a->PhotoText_Font.Color, 0);
    EXPECT_EQ(a->PhotoText_Font.Style, 0u);
    EXPECT_FALSE(a->StretchScreen || a->AutoSynchronize || a->AutoLoop);
    EXPECT_EQ(a->TotalSize, 0);
    EXPECT_EQ(a->TotalAudioLength, 0);

    EXPECT_EQ(p.DiscMenuBGColor, 0xF0CAA6);
    EXPECT_EQ(p.DiscMenuFrameColor, 0x57DBB0);
    EXPECT_EQ(p.DiscMenuTextColor, 0xFFFFFF);
    EXPECT_EQ(p.DiscMenuPageIcons, 4);
    EXPECT_FALSE(p.NoDiscMenu);
    EXPECT_TRUE(p.DiscMenuBGImage.endsWith(QStringLiteral("bg_images/default.jpg")));
}

TEST(Project, FindAlbumIgnoresLetterCase)
{
    Project p;
    p.AddAlbum(QStringLiteral("Holiday"));
    p.AddAlbum(QStringLiteral("相册 2"));
    EXPECT_EQ(p.FindAlbum(QStringLiteral("HOLIDAY")), 0);
    EXPECT_EQ(p.FindAlbum(QStringLiteral("holiday")), 0);
    EXPECT_EQ(p.FindAlbum(QStringLiteral("相册 2")), 1);
    EXPECT_EQ(p.FindAlbum(QStringLiteral("相册 3")), -1);
}

TEST(Project, ClearResetsMenuButKeepsMusicAndFileName)
{
    Project p;
    p.AddAlbum(QStringLiteral("a"));
    p.SelectedAlbum = p.Albums[0].get();
    p.DiscMenuBGColor = 1;
    p.DiscMenuFrameColor = 2;
    p.DiscMenuTextColor = 3;
    p.DiscMenuPageIcons = 6;
    p.NoDiscMenu = true;
    p.DiscMenuBGImage = QStringLiteral("/x.jpg");
    p.DiscMenuBGMusic = QStringLiteral("/m.mp3");
    p.ProjectFileName = QStringLiteral("/p.vsa");
    p.ClearProject();
    EXPECT_TRUE(p.Albums.empty());
    EXPECT_EQ(p.SelectedAlbum, nullptr);
    EXPECT_EQ(p.DiscMenuBGColor, Project::kDefaultBGColor);
    EXPECT_EQ(p.DiscMenuFrameColor, Project::kDefaultFrameColor);
    EXPECT_EQ(p.DiscMenuTextColor, Project::kDefaultTextColor);
    EXPECT_EQ(p.DiscMenuPageIcons, 4);
    EXPECT_FALSE(p.NoDiscMenu);
    EXPECT_EQ(p.DiscMenuBGImage, Project::DefaultMenuBackground());
    EXPECT_EQ(p.DiscMenuBGMusic, QStringLiteral("/m.mp3"));
    EXPECT_EQ(p.ProjectFileName, QStringLiteral("/p.vsa"));
}

TEST(Project, SamePhotoTwiceIsTwoEntriesAndCountsTwice)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.jpg"));
    ASSERT_TRUE(test::writeFile(path, test::jpegWithExif({}, {})));
    Project p;
    TAlbum *a = p.AddAlbum(QStringLiteral("a"));
    TPhoto *first = a->AddPhoto(NewPhoto(path, PhotoDefaults::fromAlbum(*a)));
    TPhoto *second = a->AddPhoto(NewPhoto(path, PhotoDefaults::fromAlbum(*a)));
    EXPECT_NE(first, second);
    first->PhotoDelay = 9;
    EXPECT_EQ(second->PhotoDelay, 1);
    a->RecomputeTotalSize();
    EXPECT_EQ(a->TotalSize, 2 * QFileInfo(path).size());
}

TEST(Project, NewPhotoTakesDefaultsAndExif)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("照片 1.jpg"));
    ASSERT_TRUE(test::writeFile(path, test::jpegWithExif(QStringLiteral("  2024:05:01 10:20:30  "),
                                                         QStringLiteral(" Lake at dawn "))));
    PhotoDefaults d;
    d.TransitionStyle = QStringLiteral("位图动画");
    d.TransitionSpeed = 7;
    d.TileCount = 4;
    d.PhotoDelay = 12;
    d.PhotoText = QStringLiteral("你好");
    d.PhotoText_Position = 5;
    d.PhotoText_Font.Size = 20;
    auto photo = NewPhoto(path, d);
    EXPECT_EQ(photo->FileName, path);
    EXPECT_EQ(photo->PhotoDate, QStringLiteral("2024:05:01 10:20:30"));
    EXPECT_EQ(photo->Comments, QStringLiteral("Lake at dawn"));
    EXPECT_EQ(photo->TransitionStyle, d.TransitionStyle);
    EXPECT_EQ(photo->TransitionSpeed, 7);
    EXPECT_EQ(photo->TileCount, 4);
    EXPECT_EQ(photo->PhotoDelay, 12);
    EXPECT_EQ(photo->PhotoText, d.PhotoText);
    EXPECT_EQ(photo->PhotoText_Position, 5);
    EXPECT_EQ(photo->PhotoText_Font.Size, 20);
}

TEST(Project, ExifTextsFitTheProjectFile)
{
    // A date cut to 20 characters ends without a blank; control characters, which the project
    // file cannot hold, are gone from both texts.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("c.jpg"));
    ASSERT_TRUE(test::writeFile(path, test::jpegWithExif(QStringLiteral("2024:05:01 10:20:30 +01:00"),
                                                         QStringLiteral("Lake\x01 at\x1f dawn"))));
    auto photo = NewPhoto(path, {});
    EXPECT_EQ(photo->PhotoDate, QStringLiteral("2024:05:01 10:20:30"));
    EXPECT_EQ(photo->Comments, QStringLiteral("Lake at dawn"));
    const QString unicode = dir.filePath(QStringLiteral("u2.jpg"));
    ASSERT_TRUE(test::writeFile(unicode, test::jpegWithExif(QStringLiteral("2020:01:02 03:04:05"),
                                                            QStringLiteral("长城") + QChar(0x0001) + QChar(0xFFFF), true)));
    EXPECT_EQ(NewPhoto(unicode, {})->Comments, QStringLiteral("长城"));
}

TEST(Project, UnicodeCommentIsDecoded)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("u.jpg"));
    ASSERT_TRUE(test::writeFile(path, test::jpegWithExif(QStringLiteral("2020:01:02 03:04:05"),
                                                         QStringLiteral("长城 view"), true)));
    auto photo = NewPhoto(path, {});
    EXPECT_EQ(photo->Comments, QStringLiteral("长城 view"));
}

TEST(Project, PhotoWithoutExifGetsFileDate)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plain.jpg"));
    ASSERT_TRUE(test::writeFile(path, test::jpegWithExif({}, {})));
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    ASSERT_TRUE(test::writeFile(text, "hello"));
    const QDateTime noon(QDate(2026, 12, 13), QTime(12, 0));
    for (const QString &file : {path, text}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.setFileTime(noon, QFileDevice::FileModificationTime));
    }
    // In the interface's language, whatever the system's locale.
    auto photo = NewPhoto(path, {});
    EXPECT_EQ(photo->PhotoDate, QStringLiteral("2026/12/13"));
    EXPECT_TRUE(photo->Comments.isEmpty());
    // Not a picture at all: the same.
    EXPECT_EQ(NewPhoto(text, {})->PhotoDate, QStringLiteral("2026/12/13"));
}

TEST(Project, CaptionTextByKind)
{
    TPhoto p;
    p.FileName = QStringLiteral("/photos/a.b.jpg");
    p.PhotoText = QStringLiteral("text");
    p.PhotoDate = QStringLiteral("2024:01:01 00:00:00");
    p.Comments = QStringLiteral("comment");
    EXPECT_EQ(PhotoCaptionText(p, 1), QStringLiteral("text"));
    EXPECT_EQ(PhotoCaptionText(p, 2), p.PhotoDate);
    EXPECT_EQ(PhotoCaptionText(p, 3), QStringLiteral("a.b.jpg"));
    EXPECT_EQ(PhotoCaptionText(p, 4), QStringLiteral("a"));
    EXPECT_EQ(PhotoCaptionText(p, 5), QStringLiteral("comment"));
    p.FileName = QStringLiteral("/photos/photo");
    EXPECT_EQ(PhotoCaptionText(p, 4), QStringLiteral("photo"));
}

TEST(Project, TotalAudioLengthRoundsHalvesToEven)
{
    QTemporaryDir dir;
    auto wav = [&](const char *name, int ms) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(test::writeSilentWav(path, ms, 8000, 1));
        return path;
    };
    // 2500 ms -> 2.5 -> 2; 3500 ms -> 3.5 -> 4; a missing file counts 0.
    EXPECT_EQ(ComputeTotalAudioLength({wav("a.wav", 1250), wav("b.wav", 1250)}), 2);
    EXPECT_EQ(ComputeTotalAudioLength({wav("c.wav", 1750), wav("d.wav", 1750)}), 4);
    EXPECT_EQ(ComputeTotalAudioLength({wav("e.wav", 1500), dir.filePath(QStringLiteral("missing.mp3"))}), 2);
    EXPECT_EQ(ComputeTotalAudioLength({}), 0);
}

TEST(Project, CloneIsDeep)
{
    Project p;
    TAlbum *a = p.AddAlbum(QStringLiteral("a"));
    a->AddPhoto(std::make_unique<TPhoto>())->PhotoDelay = 5;
    p.AddAlbum(QStringLiteral("b"));
    p.SelectedAlbum = p.Albums[1].get();
    auto c = p.Clone();
    ASSERT_EQ(c->Albums.size(), 2u);
    EXPECT_EQ(c->SelectedAlbum, c->Albums[1].get());
    EXPECT_EQ(c->Albums[0]->Photos[0]->PhotoDelay, 5);
    EXPECT_NE(c->Albums[0]->Photos[0].get(), a->Photos[0].get());
}
