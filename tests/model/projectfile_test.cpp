#include "common/testutil.h"
#include "model/project.h"
#include "model/projectfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace vistrola;

namespace {

// A project touching every encoding: flags, style codes, negative (system) colours, a 64-bit
// size, texts needing escapes, Chinese names, music.
void fillRichProject(Project &p)
{
    p.DiscMenuBGImage = QStringLiteral("/home/user/背景 图/bg.jpg");
    p.DiscMenuBGMusic = QStringLiteral("/home/user/menu.mp3");
    p.DiscMenuBGColor = 0x123456;
    p.DiscMenuFrameColor = 0x00FF00;
    p.DiscMenuTextColor = -2147483643; // a system colour
    p.DiscMenuPageIcons = 6;
    p.NoDiscMenu = true;

    TAlbum *a = p.AddAlbum(QStringLiteral("相册 1"));
    a->TotalSize = 5000000000LL;
    a->TransitionStyle = QStringLiteral("位图动画");
    a->TransitionSpeed = 10;
    a->PhotoDelay = 60;
    a->TotalAudioLength = 95;
    a->TileCount = 10;
    a->PhotoTextType = 5;
    a->PhotoText = QStringLiteral("Quotes \" & <angle> 'apos'");
    a->PhotoText_Font = {QStringLiteral("WenQuanYi Zen Hei"), 24, 16777215, fsBold | fsItalic};
    a->PhotoText_Position = 5;
    a->AutoLoop = true;
    a->StretchScreen = false;
    a->AutoSynchronize = true;
    for (int j = 0; j < 2; ++j) {
        auto ph = std::make_unique<TPhoto>();
        ph->FileName = QStringLiteral("/photos/假期/IMG_%1.JPG").arg(j);
        ph->PhotoDate = QStringLiteral("2024:05:0%1 10:20:30").arg(j + 1);
        ph->Comments = j ? QStringLiteral("") : QStringLiteral("line1\nline2");
        ph->TransitionStyle = QStringLiteral("随机选择");
        ph->TransitionSpeed = j + 1;
        ph->TileCount = 2;
        ph->PhotoDelay = 3;
        ph->PhotoText = QStringLiteral("标题 %1").arg(j);
        ph->PhotoText_Font = {QStringLiteral("MS Sans Serif"), 8, 255, j ? fsItalic : fsUnderline};
        ph->PhotoText_Position = j;
        a->AddPhoto(std::move(ph));
    }
    a->Musics << QStringLiteral("/music/a.mp3") << QStringLiteral("/music/b b.wav");
    TAlbum *b = p.AddAlbum(QStringLiteral("Empty"));
    b->PhotoText_Font.Style = fsBold;
}

void expectSameProject(const Project &x, const Project &y)
{
    EXPECT_EQ(x.DiscMenuBGImage, y.DiscMenuBGImage);
    EXPECT_EQ(x.DiscMenuBGMusic, y.DiscMenuBGMusic);
    EXPECT_EQ(x.DiscMenuBGColor, y.DiscMenuBGColor);
    EXPECT_EQ(x.DiscMenuFrameColor, y.DiscMenuFrameColor);
    EXPECT_EQ(x.DiscMenuTextColor, y.DiscMenuTextColor);
    EXPECT_EQ(x.DiscMenuPageIcons, y.DiscMenuPageIcons);
    EXPECT_EQ(x.NoDiscMenu, y.NoDiscMenu);
    ASSERT_EQ(x.Albums.size(), y.Albums.size());
    for (size_t i = 0; i < x.Albums.size(); ++i) {
        const TAlbum &a = *x.Albums[i], &b = *y.Albums[i];
        EXPECT_EQ(a.Name, b.Name);
        EXPECT_EQ(a.TotalSize, b.TotalSize);
        EXPECT_EQ(a.TransitionStyle, b.TransitionStyle);
        EXPECT_EQ(a.TransitionSpeed, b.TransitionSpeed);
        EXPECT_EQ(a.PhotoDelay, b.PhotoDelay);
        EXPECT_EQ(a.TotalAudioLength, b.TotalAudioLength);
        EXPECT_EQ(a.TileCount, b.TileCount);
        EXPECT_EQ(a.PhotoTextType, b.PhotoTextType);
        EXPECT_EQ(a.PhotoText, b.PhotoText);
        EXPECT_EQ(a.PhotoText_Font.Name, b.PhotoText_Font.Name);
        EXPECT_EQ(a.PhotoText_Font.Size, b.PhotoText_Font.Size);
        EXPECT_EQ(a.PhotoText_Font.Color, b.PhotoText_Font.Color);
        // Only bold and italic are stored.
        EXPECT_EQ(a.PhotoText_Font.Style & (fsBold | fsItalic), b.PhotoText_Font.Style);
        EXPECT_EQ(a.PhotoText_Position, b.PhotoText_Position);
        EXPECT_EQ(a.AutoLoop, b.AutoLoop);
        EXPECT_EQ(a.StretchScreen, b.StretchScreen);
        EXPECT_EQ(a.AutoSynchronize, b.AutoSynchronize);
        EXPECT_EQ(a.Musics, b.Musics);
        ASSERT_EQ(a.Photos.size(), b.Photos.size());
        for (size_t j = 0; j < a.Photos.size(); ++j) {
            TPhoto pa = *a.Photos[j];
            pa.PhotoText_Font.Style &= fsBold | fsItalic;
            EXPECT_EQ(pa, *b.Photos[j]) << "album " << i << " photo " << j;
        }
    }
}

// VISTROLA_UPDATE_GOLDEN=1 rewrites the golden files from what the writer produces now.
QString goldenPath(const char *name, const QString &produced = {})
{
    const QString path = test::testDataDir() + QStringLiteral("/projects/") + QString::fromLatin1(name);
    if (!produced.isEmpty() && qEnvironmentVariableIsSet("VISTROLA_UPDATE_GOLDEN"))
        test::writeFile(path, test::readFile(produced));
    return path;
}

class ProjectFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file(const QString &name) const { return dir.filePath(name); }
};

} // namespace

TEST_F(ProjectFile, OneEmptyAlbumMatchesGoldenFile)
{
    Project p;
    p.DiscMenuBGImage = QStringLiteral("/usr/share/vistrola/bg_images/default.jpg");
    p.AddAlbum(kFirstAlbumName);
    const QString path = file(QStringLiteral("one.vsa"));
    ASSERT_TRUE(SaveProject(p, path).ok());
    EXPECT_EQ(test::readFile(path), test::readFile(goldenPath("one_album.vsa", path)));
    EXPECT_EQ(p.ProjectFileName, path);

    Project q;
    q.ClearProject();
    ASSERT_TRUE(LoadProject(q, path).ok());
    expectSameProject(p, q);
    EXPECT_EQ(q.ProjectFileName, path);
}

TEST_F(ProjectFile, RichProjectMatchesGoldenFileAndRoundTrips)
{
    Project p;
    fillRichProject(p);
    const QString path = file(QStringLiteral("rich.vsa"));
    ASSERT_TRUE(SaveProject(p, path).ok());
    EXPECT_EQ(test::readFile(path), test::readFile(goldenPath("rich.vsa", path)));

    Project q;
    q.ClearProject();
    const OpResult r = LoadProject(q, path);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    expectSameProject(p, q);
    // Saving what was read gives the same bytes.
    const QString again = file(QStringLiteral("again.vsa"));
    ASSERT_TRUE(SaveProject(q, again).ok());
    EXPECT_EQ(test::readFile(again), test::readFile(path));
}

TEST_F(ProjectFile, HandWrittenFileReadsByPositionAndCounts)
{
    // Other element names, an XML declaration in UTF-16, extra children beyond the counts,
    // a flag that is not "1", and missing flag attributes.
    const QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n"
        "<Whatever><Settings AlbumCount=\"1\" DiscMenuBGImage=\"\" DiscMenuBGMusic=\"\" DiscMenuBGColor=\"-1\" "
        "DiscMenuFrameColor=\"0\" DiscMenuTextColor=\"16777215\" DiscMenuPageIcons=\"2\" NoDiscMenu=\"true\">"
        "<X Name=\"旅行\" TotalSize=\"12\" TransitionStyle=\"随机选择\" TransitionSpeed=\"3\" TotalAudioLength=\"0\" "
        "PhotoDelay=\"1\" TileCount=\"1\" PhotoTextType=\"1\" PhotoText=\"\" PhotoText_FontName=\"Sans\" "
        "PhotoText_FontSize=\"8\" PhotoText_FontColor=\"0\" PhotoText_FontStyle=\"9\" PhotoText_Position=\"0\" "
        "AutoLoop=\"yes\" PhotoCount=\"1\" MusicCount=\"1\">"
        "<A><P FileName=\"/a.jpg\" PhotoDate=\"d\" Comments=\"\" TransitionStyle=\"位图动画\" TransitionSpeed=\"+4\" "
        "TileCount=\"2\" PhotoDelay=\"5\" PhotoText=\"t\" PhotoText_FontName=\"Sans\" PhotoText_FontSize=\"9\" "
        "PhotoText_FontColor=\"255\" PhotoText_FontStyle=\"3\" PhotoText_Position=\"2\"/><P ignored=\"1\"/></A>"
        "<B><M FileName=\"/m.mp3\"/><M FileName=\"/extra.mp3\"/></B></X><Extra/></Settings></Whatever>");
    const QString path = file(QStringLiteral("hand.vsa"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray utf16(reinterpret_cast<const char *>(xml.utf16()), int(xml.size() * 2));
    f.write("\xFF\xFE");
    f.write(utf16);
    f.close();

    Project p;
    p.ClearProject();
    const OpResult r = LoadProject(p, path);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(p.DiscMenuBGColor, -1);
    EXPECT_EQ(p.DiscMenuPageIcons, 2);
    EXPECT_FALSE(p.NoDiscMenu);
    ASSERT_EQ(p.Albums.size(), 1u);
    const TAlbum &a = *p.Albums[0];
    EXPECT_EQ(a.Name, QStringLiteral("旅行"));
    EXPECT_FALSE(a.AutoLoop);
    EXPECT_FALSE(a.StretchScreen);
    EXPECT_EQ(a.PhotoText_Font.Style, 0u); // code 9 leaves the new album's style
    ASSERT_EQ(a.Photos.size(), 1u);
    EXPECT_EQ(a.Photos[0]->TransitionSpeed, 4);
    EXPECT_EQ(a.Photos[0]->PhotoText_Font.Style, unsigned(fsItalic));
    EXPECT_EQ(a.Musics, QStringList{QStringLiteral("/m.mp3")});
}

TEST_F(ProjectFile, BadFilesReportAndKeepAlbumsReadSoFar)
{
    Project good;
    good.AddAlbum(QStringLiteral("first"));
    TAlbum *second = good.AddAlbum(QStringLiteral("second"));
    second->AddPhoto(std::make_unique<TPhoto>());
    const QString base = file(QStringLiteral("base.vsa"));
    ASSERT_TRUE(SaveProject(good, base).ok());
    const QString text = QString::fromUtf8(test::readFile(base));

    const struct {
        const char *name;
        QString content;
        const char *expectInMessage;
    } cases[] = {
        {"truncated", text.left(text.size() - 20), "line"},
        {"not xml", QStringLiteral("PK\x03\x04 this is a zip"), "line"},
        {"missing attribute", QString(text).replace(QStringLiteral(" TileCount=\"1\" PhotoDelay"), QStringLiteral(" PhotoDelay")),
         "TileCount"},
        {"not a number", QString(text).replace(QStringLiteral("PhotoDelay=\"1\" PhotoText="), QStringLiteral("PhotoDelay=\"1x\" PhotoText=")),
         "'1x' is not a valid integer value"},
        {"count too large", QString(text).replace(QStringLiteral("PhotoCount=\"1\""), QStringLiteral("PhotoCount=\"2\"")),
         "PhotoCount"},
        {"count far too large", QString(text).replace(QStringLiteral("PhotoCount=\"1\""), QStringLiteral("PhotoCount=\"2147483647\"")),
         "PhotoCount is 2147483647, but the list holds only 1 photos"},
        {"album count too large", QString(text).replace(QStringLiteral("AlbumCount=\"2\""), QStringLiteral("AlbumCount=\"3\"")),
         "AlbumCount"},
        {"not a project", QStringLiteral("<html><body/></html>"), "Attribute"},
        {"empty root", QStringLiteral("<Project/>"), "no element"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = file(QStringLiteral("bad.vsa"));
        ASSERT_TRUE(test::writeFile(path, c.content.toUtf8()));
        Project p;
        p.ClearProject();
        const OpResult r = LoadProject(p, path);
        EXPECT_TRUE(r.isFailed());
        EXPECT_TRUE(r.message.contains(QString::fromUtf8(c.expectInMessage))) << r.message.toStdString();
        EXPECT_TRUE(p.ProjectFileName.isEmpty());
        if (QByteArray(c.name).contains("missing") || QByteArray(c.name).contains("number")
            || QByteArray(c.name) == "count too large") {
            EXPECT_EQ(p.Albums.size(), 2u) << "albums read before the error stay";
        }
    }
}

TEST_F(ProjectFile, TextsLoseWhatXmlCannotHoldAndPathsThatCannotBeSavedAreNamed)
{
    Project p;
    TAlbum *a = p.AddAlbum(QStringLiteral("相册\x02 1"));
    a->PhotoText = QStringLiteral("caption\x01");
    auto photo = std::make_unique<TPhoto>();
    photo->FileName = QStringLiteral("/photos/a.jpg");
    photo->PhotoText = QStringLiteral("标题") + QChar(0xFFFE);
    photo->Comments = QStringLiteral("x\x1by");
    a->AddPhoto(std::move(photo));
    const QString path = file(QStringLiteral("p.vsa"));
    ASSERT_TRUE(SaveProject(p, path).ok());
    Project q;
    q.ClearProject();
    ASSERT_TRUE(LoadProject(q, path).ok());
    EXPECT_EQ(q.Albums[0]->Name, QStringLiteral("相册 1"));
    EXPECT_EQ(q.Albums[0]->PhotoText, QStringLiteral("caption"));
    EXPECT_EQ(q.Albums[0]->Photos[0]->PhotoText, QStringLiteral("标题"));
    EXPECT_EQ(q.Albums[0]->Photos[0]->Comments, QStringLiteral("xy"));

    // A path cannot lose a character (it would name another file): the save fails, says which
    // path and why, and the previous file stays.
    const QByteArray before = test::readFile(path);
    p.Albums[0]->Musics << QStringLiteral("/music/song\x01.mp3");
    const OpResult r = SaveProject(p, path);
    ASSERT_TRUE(r.isFailed());
    EXPECT_TRUE(r.message.contains(QStringLiteral("/music/song\\u0001.mp3"))) << r.message.toStdString();
    EXPECT_TRUE(r.message.contains(QStringLiteral("cannot store"))) << r.message.toStdString();
    EXPECT_EQ(test::readFile(path), before);
}

TEST_F(ProjectFile, RelativePathsAreTakenFromTheProjectFilesFolder)
{
    // A hand-written project, read from another current folder.
    const QString folder = dir.filePath(QStringLiteral("trip"));
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/trip.vsa");
    ASSERT_TRUE(test::writeFile(
        path, "<Project><Basic AlbumCount=\"1\" DiscMenuBGImage=\"bg/menu.jpg\" DiscMenuBGMusic=\"\" DiscMenuBGColor=\"0\" "
              "DiscMenuFrameColor=\"0\" DiscMenuTextColor=\"0\" DiscMenuPageIcons=\"4\" NoDiscMenu=\"0\">"
              "<Album_0 Name=\"A\" TotalSize=\"0\" TransitionStyle=\"x\" TransitionSpeed=\"3\" TotalAudioLength=\"0\" "
              "PhotoDelay=\"1\" TileCount=\"1\" PhotoTextType=\"1\" PhotoText=\"\" PhotoText_FontName=\"a\" "
              "PhotoText_FontSize=\"8\" PhotoText_FontColor=\"0\" PhotoText_FontStyle=\"1\" PhotoText_Position=\"0\" "
              "AutoLoop=\"0\" StretchScreen=\"0\" AutoSynchronize=\"0\" PhotoCount=\"3\" MusicCount=\"1\"><Photos>"
              "<P FileName=\"a.jpg\" PhotoDate=\"\" Comments=\"\" TransitionStyle=\"x\" TransitionSpeed=\"3\" TileCount=\"1\" "
              "PhotoDelay=\"1\" PhotoText=\"\" PhotoText_FontName=\"a\" PhotoText_FontSize=\"8\" PhotoText_FontColor=\"0\" "
              "PhotoText_FontStyle=\"1\" PhotoText_Position=\"0\"/>"
              "<P FileName=\"/abs/b.jpg\" PhotoDate=\"\" Comments=\"\" TransitionStyle=\"x\" TransitionSpeed=\"3\" TileCount=\"1\" "
              "PhotoDelay=\"1\" PhotoText=\"\" PhotoText_FontName=\"a\" PhotoText_FontSize=\"8\" PhotoText_FontColor=\"0\" "
              "PhotoText_FontStyle=\"1\" PhotoText_Position=\"0\"/>"
              "<P FileName=\"C:\\Photos\\c.jpg\" PhotoDate=\"\" Comments=\"\" TransitionStyle=\"x\" TransitionSpeed=\"3\" "
              "TileCount=\"1\" PhotoDelay=\"1\" PhotoText=\"\" PhotoText_FontName=\"a\" PhotoText_FontSize=\"8\" "
              "PhotoText_FontColor=\"0\" PhotoText_FontStyle=\"1\" PhotoText_Position=\"0\"/>"
              "</Photos><Musics><M FileName=\"../music/song.mp3\"/></Musics></Album_0></Basic></Project>"));
    Project p;
    p.ClearProject();
    ASSERT_TRUE(LoadProject(p, path).ok());
    const TAlbum &a = *p.Albums[0];
    EXPECT_EQ(a.Photos[0]->FileName, folder + QStringLiteral("/a.jpg"));
    EXPECT_EQ(a.Photos[1]->FileName, QStringLiteral("/abs/b.jpg"));
    EXPECT_EQ(a.Photos[2]->FileName, QStringLiteral("C:\\Photos\\c.jpg")) << "a path of another system stays as it is";
    EXPECT_EQ(a.Musics.value(0), dir.filePath(QStringLiteral("music/song.mp3")));
    EXPECT_EQ(p.DiscMenuBGImage, folder + QStringLiteral("/bg/menu.jpg"));
    EXPECT_TRUE(p.DiscMenuBGMusic.isEmpty());
}

TEST_F(ProjectFile, MissingFileChangesNothing)
{
    Project p;
    p.ClearProject();
    EXPECT_TRUE(LoadProject(p, file(QStringLiteral("nope.vsa"))).ok());
    EXPECT_TRUE(p.Albums.empty());
    EXPECT_TRUE(p.ProjectFileName.isEmpty());
}

TEST_F(ProjectFile, DuplicateNamesAndOddPathsAreReadUnchanged)
{
    Project p;
    p.AddAlbum(QStringLiteral("Same"));
    p.AddAlbum(QStringLiteral("same"));
    const QString path = dir.filePath(QStringLiteral("中文 目录/my project & co.vsa"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(SaveProject(p, path).ok());
    Project q;
    q.ClearProject();
    ASSERT_TRUE(LoadProject(q, path).ok());
    ASSERT_EQ(q.Albums.size(), 2u);
    EXPECT_EQ(q.Albums[0]->Name, QStringLiteral("Same"));
    EXPECT_EQ(q.Albums[1]->Name, QStringLiteral("same"));
}

TEST_F(ProjectFile, SavingOverAFileReplacesIt)
{
    const QString path = file(QStringLiteral("p.vsa"));
    Project big;
    for (int i = 0; i < 5; ++i)
        big.AddAlbum(QStringLiteral("album %1").arg(i));
    ASSERT_TRUE(SaveProject(big, path).ok());
    Project small;
    small.AddAlbum(QStringLiteral("only"));
    ASSERT_TRUE(SaveProject(small, path).ok());
    Project q;
    q.ClearProject();
    ASSERT_TRUE(LoadProject(q, path).ok());
    ASSERT_EQ(q.Albums.size(), 1u);
}

namespace {
class CancelAfter : public ProgressSink {
public:
    explicit CancelAfter(int n) : left_(n) {}
    void advance(std::int64_t) override { --left_; }
    bool isCancelled() override { return left_ <= 0; }
    QStringList statuses;
    void setStatus(const QString &s) override { statuses << s; }

private:
    int left_;
};
} // namespace

TEST_F(ProjectFile, FailedOrCancelledSaveKeepsThePreviousFile)
{
    const QString path = file(QStringLiteral("keep.vsa"));
    Project old;
    old.AddAlbum(QStringLiteral("old"));
    ASSERT_TRUE(SaveProject(old, path).ok());
    const QByteArray before = test::readFile(path);

    Project p;
    TAlbum *a = p.AddAlbum(QStringLiteral("new"));
    for (int i = 0; i < 10; ++i)
        a->AddPhoto(std::make_unique<TPhoto>());
    p.ProjectFileName = QStringLiteral("/elsewhere.vsa");
    CancelAfter cancel(3);
    EXPECT_TRUE(SaveProject(p, path, &cancel).isCancelled());
    EXPECT_EQ(test::readFile(path), before);
    EXPECT_EQ(p.ProjectFileName, QStringLiteral("/elsewhere.vsa"));
    EXPECT_EQ(cancel.statuses.value(0), QStringLiteral("正在保存方案....."));

    if (geteuid() != 0) { // root writes into read-only folders anyway
        ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
        const OpResult r = SaveProject(p, path);
        chmod(QFile::encodeName(dir.path()).constData(), 0755);
        EXPECT_TRUE(r.isFailed());
        EXPECT_FALSE(r.message.isEmpty());
        EXPECT_EQ(test::readFile(path), before);
    }
    // A target that cannot be written (its folder does not exist) fails and sets nothing.
    const OpResult r = SaveProject(p, file(QStringLiteral("no/such/dir/x.vsa")));
    EXPECT_TRUE(r.isFailed());
    EXPECT_EQ(p.ProjectFileName, QStringLiteral("/elsewhere.vsa"));
}

TEST_F(ProjectFile, TenThousandPhotosLoadAndSave)
{
    Project p;
    for (int i = 0; i < 4; ++i) {
        TAlbum *a = p.AddAlbum(QStringLiteral("album %1").arg(i));
        for (int j = 0; j < 2500; ++j) {
            auto ph = std::make_unique<TPhoto>();
            ph->FileName = QStringLiteral("/photos/%1/%2.jpg").arg(i).arg(j);
            a->AddPhoto(std::move(ph));
        }
    }
    const QString path = file(QStringLiteral("big.vsa"));
    ASSERT_TRUE(SaveProject(p, path).ok());
    Project q;
    q.ClearProject();
    ASSERT_TRUE(LoadProject(q, path).ok());
    ASSERT_EQ(q.Albums.size(), 4u);
    EXPECT_EQ(q.Albums[3]->Photos.size(), 2500u);
    EXPECT_EQ(q.Albums[3]->Photos[2499]->FileName, QStringLiteral("/photos/3/2499.jpg"));
}
