#include "common/testutil.h"
#include "exiffixture.h"
#include "model/project.h"
#include "model/projectfile.h"

#include <QBuffer>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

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

namespace {

QByteArray fileBytes(const Project &p)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteProjectTo(p, buffer);
    return buffer.data();
}

} // namespace

// Every field the file stores is a difference, and only those: the comparison the main window
// makes for "modified" says what comparing the written files would say.
TEST(Project, SameStoredContentAgreesWithTheWrittenFile)
{
    Project base;
    base.AddAlbum(QStringLiteral("甲"));
    TAlbum *b = base.AddAlbum(QStringLiteral("乙"));
    for (int i = 0; i < 2; ++i) {
        auto photo = std::make_unique<TPhoto>();
        photo->FileName = QStringLiteral("/photos/%1.jpg").arg(i);
        b->AddPhoto(std::move(photo));
    }
    b->Musics << QStringLiteral("/music/a.mp3");

    const std::vector<std::pair<const char *, std::function<void(Project &)>>> edits = {
        {"menu background", [](Project &p) { p.DiscMenuBGImage = QStringLiteral("/x.jpg"); }},
        {"menu music", [](Project &p) { p.DiscMenuBGMusic = QStringLiteral("/m.mp3"); }},
        {"menu colours", [](Project &p) { p.DiscMenuFrameColor = 1; }},
        {"menu text colour", [](Project &p) { p.DiscMenuTextColor = 2; }},
        {"menu back colour", [](Project &p) { p.DiscMenuBGColor = 3; }},
        {"icons per page", [](Project &p) { p.DiscMenuPageIcons += 1; }},
        {"no menu", [](Project &p) { p.NoDiscMenu = !p.NoDiscMenu; }},
        {"album added", [](Project &p) { p.AddAlbum(QStringLiteral("丙")); }},
        {"albums swapped", [](Project &p) { std::swap(p.Albums[0], p.Albums[1]); }},
        {"album name", [](Project &p) { p.Albums[0]->Name = QStringLiteral("丁"); }},
        {"album transition", [](Project &p) { p.Albums[1]->TransitionStyle = QStringLiteral("x"); }},
        {"album speed", [](Project &p) { p.Albums[1]->TransitionSpeed = 9; }},
        {"album delay", [](Project &p) { p.Albums[1]->PhotoDelay = 9; }},
        {"album tiles", [](Project &p) { p.Albums[1]->TileCount = 9; }},
        {"stretch", [](Project &p) { p.Albums[1]->StretchScreen = true; }},
        {"caption kind", [](Project &p) { p.Albums[1]->PhotoTextType = ptkDate; }},
        {"album caption", [](Project &p) { p.Albums[1]->PhotoText = QStringLiteral("字"); }},
        {"album caption place", [](Project &p) { p.Albums[1]->PhotoText_Position = 4; }},
        {"album font", [](Project &p) { p.Albums[1]->PhotoText_Font.Size = 30; }},
        {"sync", [](Project &p) { p.Albums[1]->AutoSynchronize = true; }},
        {"loop", [](Project &p) { p.Albums[1]->AutoLoop = true; }},
        {"size", [](Project &p) { p.Albums[1]->TotalSize = 5; }},
        {"audio length", [](Project &p) { p.Albums[1]->TotalAudioLength = 5; }},
        {"music added", [](Project &p) { p.Albums[1]->Musics << QStringLiteral("/music/b.mp3"); }},
        {"photo removed", [](Project &p) { p.Albums[1]->Photos.pop_back(); }},
        {"photos swapped", [](Project &p) { std::swap(p.Albums[1]->Photos[0], p.Albums[1]->Photos[1]); }},
        {"photo date", [](Project &p) { p.Albums[1]->Photos[0]->PhotoDate = QStringLiteral("2020"); }},
        {"photo comments", [](Project &p) { p.Albums[1]->Photos[0]->Comments = QStringLiteral("c"); }},
        {"photo transition", [](Project &p) { p.Albums[1]->Photos[0]->TransitionStyle = QStringLiteral("x"); }},
        {"photo speed", [](Project &p) { p.Albums[1]->Photos[0]->TransitionSpeed = 9; }},
        {"photo tiles", [](Project &p) { p.Albums[1]->Photos[0]->TileCount = 9; }},
        {"photo delay", [](Project &p) { p.Albums[1]->Photos[0]->PhotoDelay = 9; }},
        {"photo caption", [](Project &p) { p.Albums[1]->Photos[0]->PhotoText = QStringLiteral("字"); }},
        {"photo caption place", [](Project &p) { p.Albums[1]->Photos[0]->PhotoText_Position = 3; }},
        {"photo font", [](Project &p) { p.Albums[1]->Photos[0]->PhotoText_Font.Color = 0xFF; }},
        {"photo font style", [](Project &p) { p.Albums[1]->Photos[0]->PhotoText_Font.Style = 1; }},
        // What the file does not store.
        {"file name", [](Project &p) { p.ProjectFileName = QStringLiteral("/other.vsa"); }},
        {"selected album", [](Project &p) { p.SelectedAlbum = p.Albums[1].get(); }},
    };
    for (const auto &[what, edit] : edits) {
        std::unique_ptr<Project> copy = base.Clone();
        EXPECT_TRUE(SameStoredContent(base, *copy)) << what;
        edit(*copy);
        EXPECT_EQ(SameStoredContent(base, *copy), fileBytes(base) == fileBytes(*copy)) << what;
    }
}
