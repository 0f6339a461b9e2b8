// Whole disc images written by the real builder from small streams, read back by vcd-info.

#include "discfixture.h"

#include "common/testutil.h"
#include "model/datapaths.h"
#include "model/project.h"
#include "production/disc.h"
#include "production/menu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vistrola;
using namespace vistrola::test;

namespace {

std::unique_ptr<Project> makeProject(int albums, int perPage, bool noMenu, const QString &photo)
{
    auto p = std::make_unique<Project>();
    p->DiscMenuPageIcons = perPage;
    p->NoDiscMenu = noMenu;
    for (int a = 0; a < albums; ++a) {
        TAlbum *album = p->AddAlbum(QStringLiteral("相册 %1").arg(a + 1));
        for (int j = 0; j < 2; ++j) {
            auto ph = std::make_unique<TPhoto>();
            ph->FileName = photo;
            album->AddPhoto(std::move(ph));
        }
    }
    return p;
}

class DiscImage : public ::testing::Test {
protected:
    void SetUp() override
    {
        VISTROLA_REQUIRE_TOOLS(QStringLiteral("vcdxbuild"), QStringLiteral("vcd-info"));
        photo_ = QStringLiteral(VISTROLA_SOURCE_DIR) + QStringLiteral("/data/sample/spring_1.jpg");
    }
    QString photo_;
};

} // namespace

TEST_F(DiscImage, EveryFormatAndStandardWithAndWithoutMenu)
{
    struct Case {
        int format;
        bool ntsc;
        int albums, perPage;
        bool menu;
        std::vector<int> autoLoop;
        const char *detected;
    };
    const Case cases[] = {
        {1, false, 5, 2, true, {}, "VCD 2.0"},
        {1, true, 3, 4, false, {}, "VCD 2.0"},
        {4, false, 3, 4, true, {1}, "SVCD"},
        {4, true, 3, 6, false, {2}, "SVCD"},
        {6, false, 3, 2, true, {}, "VCD 2.0"},
        {6, true, 2, 4, false, {}, "VCD 2.0"},
        {7, false, 2, 4, false, {0}, "SVCD"},
        {7, true, 3, 2, true, {}, "SVCD"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("format %1 %2 %3 albums, menu %4")
                         .arg(c.format)
                         .arg(c.ntsc ? QStringLiteral("NTSC") : QStringLiteral("PAL"))
                         .arg(c.albums)
                         .arg(c.menu)
                         .toStdString());
        QString error;
        const DiscStreams streams = StreamsFor(c.format, c.ntsc, &error);
        ASSERT_FALSE(streams.album.isEmpty()) << error.toStdString();

        auto project = makeProject(c.albums, c.perPage, !c.menu, photo_);
        for (int i : c.autoLoop)
            project->Albums[i]->AutoLoop = true;
        QTemporaryDir dir;
        const QString work = dir.path() + QStringLiteral("/work/");
        ASSERT_TRUE(LayOutWorkFolder(streams, work, MenuPageCount(*project), c.albums));
        DiscOptions o;
        o.Format = c.format;
        o.Ntsc = c.ntsc;
        o.CdLabel = QStringLiteral("Test Disc");
        o.StorePhotos = false;
        o.WorkFolder = work;
        o.DataFolder = DataDir();
        const QString bin = dir.filePath(QStringLiteral("disc.bin"));
        const BuildRun run = RunBuilder(DescribeDisc(*project, o), bin);
        ASSERT_TRUE(run.started.ok()) << run.started.message.toStdString();
        ASSERT_TRUE(run.result.ok()) << run.result.message.toStdString() << "\n"
                                     << run.logs.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(run.finishedCount, 1);
        ASSERT_FALSE(run.writeProgress.isEmpty());
        EXPECT_EQ(run.writeProgress.last(), 100);
        EXPECT_EQ(run.writeProgress.count(100), 1);
        EXPECT_TRUE(std::is_sorted(run.writeProgress.begin(), run.writeProgress.end()));

        const VcdInfo info = ReadVcdInfo(TMPG2VCD::CueFileFor(bin));
        ASSERT_TRUE(info.ok) << info.report.toStdString();
        EXPECT_EQ(info.detected, QString::fromLatin1(c.detected));
        EXPECT_EQ(info.volumeId, QStringLiteral("TEST_DISC"));
        const bool stills = IsStillsFormat(c.format);
        const bool logo = IsSvcdFormat(c.format) || stills;
        // The ISO track, then one track per album (moving discs) and the logo track.
        EXPECT_EQ(info.tracks, 1 + (stills ? 0 : c.albums) + (logo ? 1 : 0));
        const int pages = c.menu ? MenuPageCount(*project) : 0;
        EXPECT_EQ(info.segmentItems(), pages + (stills ? c.albums : 0));
        CheckPsd(info, ExpectedDisc{c.albums, c.perPage, c.menu, stills, logo, c.autoLoop});
    }
}

// Names with Chinese characters, quotes, "&", "<" and blanks in the label, the folders and the
// photo files; a photo named IMG_1.JPEG is stored as P_1.jpg.
TEST_F(DiscImage, OddNamesAndStoredPhotos)
{
    QString error;
    const DiscStreams streams = StreamsFor(1, false, &error);
    ASSERT_FALSE(streams.album.isEmpty()) << error.toStdString();
    QTemporaryDir dir;
    const QString odd = dir.path() + QStringLiteral("/相册 \"A\" & <B> 'c'/");
    ASSERT_TRUE(QDir().mkpath(odd));
    ASSERT_TRUE(QFile::copy(photo_, odd + QStringLiteral("IMG_1.JPEG")));
    ASSERT_TRUE(QFile::copy(photo_, odd + QStringLiteral("照片 & <x>.png")));

    auto project = makeProject(2, 4, false, photo_);
    project->Albums[0]->Name = QStringLiteral("春天 & \"城市\" <1>");
    project->Albums[0]->Photos[1]->FileName = odd + QStringLiteral("IMG_1.JPEG");
    project->Albums[1]->Photos[0]->FileName = odd + QStringLiteral("照片 & <x>.png");
    const QString work = odd + QStringLiteral("work/");
    ASSERT_TRUE(LayOutWorkFolder(streams, work, 1, 2));
    DiscOptions o;
    o.Format = 1;
    o.CdLabel = QStringLiteral("  我的 \"Disc\" & <1>  ");
    o.StorePhotos = true;
    o.WorkFolder = work;
    o.DataFolder = DataDir();
    const QString bin = odd + QStringLiteral("光盘 & <x>.bin");
    const BuildRun run = RunBuilder(DescribeDisc(*project, o), bin);
    ASSERT_TRUE(run.result.ok()) << run.result.message.toStdString() << "\n" << run.logs.join(QLatin1Char('\n')).toStdString();

    const VcdInfo info = ReadVcdInfo(odd + QStringLiteral("光盘 & <x>.cue"));
    ASSERT_TRUE(info.ok) << info.report.toStdString();
    EXPECT_EQ(info.volumeId, QStringLiteral("DISC_1"));
    for (const char *f : {"/PHOTOS/ALBUM_0/P_0.JPG", "/PHOTOS/ALBUM_0/P_1.JPG", "/PHOTOS/ALBUM_1/P_0.PNG",
                          "/PHOTOS/ALBUM_1/P_1.JPG"})
        EXPECT_TRUE(info.files.contains(QString::fromLatin1(f))) << f << "\n" << info.files.join(QLatin1Char('\n')).toStdString();
    // The cue names its image beside it.
    EXPECT_TRUE(readFile(odd + QStringLiteral("光盘 & <x>.cue")).startsWith("FILE \"光盘 & <x>.bin\" BINARY"));
    // Only the image and its cue are left beside the work files.
    EXPECT_EQ(QDir(odd).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden).size(), 5);
}

TEST_F(DiscImage, MissingOrBrokenStream)
{
    QString error;
    const DiscStreams streams = StreamsFor(1, false, &error);
    ASSERT_FALSE(streams.album.isEmpty()) << error.toStdString();
    QTemporaryDir dir;
    const QString work = dir.path() + QStringLiteral("/work/");
    ASSERT_TRUE(LayOutWorkFolder(streams, work, 1, 3));
    ASSERT_TRUE(QFile::remove(work + QStringLiteral("vst_movie_1.mpg")));
    const QString bin = dir.filePath(QStringLiteral("disc.bin"));
    ASSERT_TRUE(writeFile(bin, "previous image"));

    auto project = makeProject(3, 4, false, photo_);
    DiscOptions o;
    o.WorkFolder = work;
    o.DataFolder = DataDir();
    o.StorePhotos = false;
    const BuildRun run = RunBuilder(DescribeDisc(*project, o), bin);
    EXPECT_TRUE(run.started.isFailed());
    EXPECT_TRUE(run.started.message.contains(work + QStringLiteral("vst_movie_1.mpg"))) << run.started.message.toStdString();
    EXPECT_EQ(run.finishedCount, 0);
    EXPECT_TRUE(run.writeProgress.isEmpty());

    // A stream that is not a program stream: the builder itself refuses it.
    ASSERT_TRUE(writeFile(work + QStringLiteral("vst_movie_1.mpg"), readFile(photo_)));
    const BuildRun refused = RunBuilder(DescribeDisc(*project, o), bin);
    ASSERT_TRUE(refused.started.ok()) << refused.started.message.toStdString();
    EXPECT_TRUE(refused.result.isFailed());
    EXPECT_EQ(refused.finishedCount, 1);
    int failures = 0;
    for (int i = 0; i < refused.logs.size(); ++i)
        failures += IsBuilderFailure(refused.logs[i], refused.levels[i]);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(refused.result.message.contains(QStringLiteral("invalid"))) << refused.result.message.toStdString();
    EXPECT_FALSE(refused.writeProgress.contains(100));
    EXPECT_EQ(readFile(bin), QByteArray("previous image"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("disc.cue"))));
}
