// The menu and image stages inside the production job, and vistrola-make image, end to end with
// the real renderer, encoder, multiplexer and image builder; vcd-info reads the results.

#include "discfixture.h"

#include "common/testutil.h"
#include "model/project.h"
#include "model/projectfile.h"
#include "production/discstages.h"
#include "production/productionjob.h"
#include "production/workfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

using namespace vistrola;
using namespace vistrola::test;

namespace {

QString samplePhoto(const char *name)
{
    return QStringLiteral(VISTROLA_SOURCE_DIR) + QStringLiteral("/data/sample/") + QString::fromLatin1(name);
}

// `albums` albums of one sample photo each, shown for a second.
void fillProject(Project &project, int albums, int perPage)
{
    project.DiscMenuPageIcons = perPage;
    const char *photos[] = {"spring_1.jpg", "summer_1.jpg", "autumn_1.jpg", "spring_2.jpg", "summer_2.jpg"};
    for (int a = 0; a < albums; ++a) {
        TAlbum *album = project.AddAlbum(QStringLiteral("相册 %1 & <x>").arg(a + 1));
        album->PhotoDelay = 1;
        auto p = std::make_unique<TPhoto>();
        p->FileName = samplePhoto(photos[a % 5]);
        p->PhotoDelay = 1;
        album->AddPhoto(std::move(p));
    }
}

struct Seen {
    std::vector<JobMessage> messages;
    std::vector<int> totals;
    QStringList statuses;
    std::map<int, StepView> steps;

    void watch(ProductionJob &job)
    {
        QObject::connect(&job, &ProductionJob::message, [this](const JobMessage &m) { messages.push_back(m); });
        QObject::connect(&job, &ProductionJob::totalChanged, [this](int t) { totals.push_back(t); });
        QObject::connect(&job, &ProductionJob::statusChanged, [this](const QString &s) { statuses << s; });
        QObject::connect(&job, &ProductionJob::stepChanged, [this](int i, const StepView &v) { steps[i] = v; });
    }
};

class DiscStagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        VISTROLA_REQUIRE_TOOLS(QStringLiteral("vcdxbuild"), QStringLiteral("vcd-info"), QStringLiteral("mpeg2enc"),
                               QStringLiteral("mplex"));
        work_ = dir_.filePath(QStringLiteral("work/"));
        QDir().mkpath(work_);
    }

    OpResult run(ProductionJob &job)
    {
        EXPECT_TRUE(job.StartRun());
        EXPECT_TRUE(waitFor([&] { return !job.isRunning(); }, 600000));
        return job.result();
    }

    void setUp(ProductionJob &job, Project &project, const QString &bin)
    {
        job.setProject(&project);
        job.setWorkFolder(work_);
        job.setStages(std::make_shared<DiscStages>());
        job.settings().operation = Operation::TransferCurrentProject;
        job.settings().imageFile = bin;
        job.settings().storePhotos = false;
        // The tests look at the work files afterwards.
        job.settings().keepWorkFiles = true;
    }

    // A run of one album into x.bin while `script` stands in for `tool`, first on the PATH.
    OpResult runWithFakeTool(ProductionJob &job, Project &project, Seen &seen, const QString &tool,
                             const QByteArray &script)
    {
        QTemporaryDir fakeBin;
        const QString fake = fakeBin.filePath(tool);
        EXPECT_TRUE(writeFile(fake, "#!/bin/sh\n" + script + "\n"));
        QFile::setPermissions(fake, QFile::permissions(fake) | QFileDevice::ExeOwner);
        const QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(fakeBin.path()) + ':' + oldPath);
        fillProject(project, 1, 2);
        setUp(job, project, dir_.filePath(QStringLiteral("x.bin")));
        seen.watch(job);
        const OpResult r = run(job);
        qputenv("PATH", oldPath);
        return r;
    }

    QTemporaryDir dir_;
    QString work_;
};

} // namespace

TEST_F(DiscStagesTest, ImageOfFiveAlbumsTwoPerPage)
{
    Project project;
    fillProject(project, 5, 2);
    project.Albums[3]->AutoLoop = true;
    const QString bin = dir_.filePath(QStringLiteral("光盘 disc.bin"));
    ProductionJob job;
    setUp(job, project, bin);
    job.settings().cdLabel = QStringLiteral(" 五个相册 Five ");
    Seen seen;
    seen.watch(job);
    // The total bar stays at 0 while the menu pages are made.
    bool albumStarted = false;
    std::vector<int> totalsDuringMenu;
    QObject::connect(&job, &ProductionJob::stepChanged, [&](int step, const StepView &v) {
        if (step == kStepAlbum && v.icon == StepIcon::Sign)
            albumStarted = true;
    });
    QObject::connect(&job, &ProductionJob::totalChanged, [&](int t) {
        if (!albumStarted)
            totalsDuringMenu.push_back(t);
    });
    const OpResult r = run(job);
    ASSERT_TRUE(r.ok()) << r.message.toStdString() << "\n" << job.logLines().join(QLatin1Char('\n')).toStdString();

    for (int t : totalsDuringMenu)
        EXPECT_EQ(t, 0);
    ASSERT_FALSE(seen.totals.empty());
    // M + V after the last album, then the image's share: 50 + 900 + 50.
    EXPECT_NE(std::find(seen.totals.begin(), seen.totals.end(), 950), seen.totals.end());
    EXPECT_NE(std::find(seen.totals.begin(), seen.totals.end(), 1000), seen.totals.end());
    EXPECT_TRUE(std::is_sorted(seen.totals.begin(), seen.totals.end() - 1)); // the end puts it back to 0
    EXPECT_TRUE(seen.statuses.contains(kMenuStageStatus));
    EXPECT_TRUE(seen.statuses.contains(kImageStageStatus));
    EXPECT_EQ(seen.steps[kStepMenu].icon, StepIcon::Yes);
    EXPECT_EQ(seen.steps[kStepImage].icon, StepIcon::Yes);
    EXPECT_FALSE(seen.steps[kStepImage].bold);
    EXPECT_FALSE(seen.steps[kStepBurn].enabled);
    ASSERT_EQ(seen.messages.size(), 1u);
    EXPECT_EQ(seen.messages[0].icon, JobMessage::Information);
    EXPECT_EQ(seen.messages[0].text, ImageDoneText(bin));
    const QStringList log = job.logLines();
    EXPECT_FALSE(log.filter(QStringLiteral("MPG2VCD Log:")).isEmpty());
    EXPECT_FALSE(log.filter(QStringLiteral("MPG2VCD Debug:")).isEmpty());
    for (int p = 0; p < 3; ++p)
        EXPECT_TRUE(QFileInfo::exists(work_ + MenuStreamName(p)));

    const VcdInfo info = ReadVcdInfo(dir_.filePath(QStringLiteral("光盘 disc.cue")));
    ASSERT_TRUE(info.ok) << info.report.toStdString();
    EXPECT_EQ(info.detected, QStringLiteral("VCD 2.0"));
    EXPECT_EQ(info.volumeId, QStringLiteral("FIVE"));
    EXPECT_EQ(info.tracks, 6);
    EXPECT_EQ(info.segmentItems(), 3);
    CheckPsd(info, ExpectedDisc{5, 2, true, false, false, {3}});
}

// The menu pages are made even for a disc without a menu; the disc then leaves them out.
TEST_F(DiscStagesTest, NoMenuSvcdNtscWithStoredPhotos)
{
    Project project;
    fillProject(project, 3, 4);
    project.NoDiscMenu = true;
    project.Albums[0]->Photos[0]->FileName = dir_.filePath(QStringLiteral("IMG_1.JPEG"));
    ASSERT_TRUE(QFile::copy(samplePhoto("spring_1.jpg"), project.Albums[0]->Photos[0]->FileName));
    const QString bin = dir_.filePath(QStringLiteral("svcd.bin"));
    ProductionJob job;
    setUp(job, project, bin);
    job.settings().mode = DiscMode::Svcd;
    job.settings().tv = TvStandard::Ntsc;
    job.settings().storePhotos = true;
    const OpResult r = run(job);
    ASSERT_TRUE(r.ok()) << r.message.toStdString() << "\n" << job.logLines().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QFileInfo::exists(work_ + MenuStreamName(0)));

    const VcdInfo info = ReadVcdInfo(dir_.filePath(QStringLiteral("svcd.cue")));
    ASSERT_TRUE(info.ok) << info.report.toStdString();
    EXPECT_EQ(info.detected, QStringLiteral("SVCD"));
    EXPECT_EQ(info.volumeId, QStringLiteral("VISTROLA"));
    EXPECT_EQ(info.tracks, 1 + 3 + 1);
    EXPECT_EQ(info.segmentItems(), 0);
    CheckPsd(info, ExpectedDisc{3, 4, false, false, true, {}});
    EXPECT_TRUE(info.files.contains(QStringLiteral("/PHOTOS/ALBUM_0/P_0.JPG"))) << info.files.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(info.files.contains(QStringLiteral("/PHOTOS/ALBUM_2/P_0.JPG")));
}

TEST_F(DiscStagesTest, StillsDiscs)
{
    for (DiscMode mode : {DiscMode::VcdStills, DiscMode::SvcdStills}) {
        SCOPED_TRACE(int(mode));
        Project project;
        fillProject(project, 3, 2);
        const QString bin = dir_.filePath(QStringLiteral("stills.bin"));
        ProductionJob job;
        setUp(job, project, bin);
        job.settings().mode = mode;
        const OpResult r = run(job);
        ASSERT_TRUE(r.ok()) << r.message.toStdString() << "\n" << job.logLines().join(QLatin1Char('\n')).toStdString();
        const VcdInfo info = ReadVcdInfo(dir_.filePath(QStringLiteral("stills.cue")));
        ASSERT_TRUE(info.ok) << info.report.toStdString();
        EXPECT_EQ(info.detected, mode == DiscMode::VcdStills ? QStringLiteral("VCD 2.0") : QStringLiteral("SVCD"));
        EXPECT_EQ(info.tracks, 2); // the file system and the logo
        EXPECT_EQ(info.segmentItems(), 2 + 3);
        CheckPsd(info, ExpectedDisc{3, 2, true, true, true, {}});
    }
}

TEST_F(DiscStagesTest, MenuPictureFailureStopsBeforeTheAlbums)
{
    Project project;
    fillProject(project, 2, 2);
    project.DiscMenuBGImage = dir_.filePath(QStringLiteral("broken.jpg"));
    ASSERT_TRUE(writeFile(project.DiscMenuBGImage, "not a picture"));
    const QString bin = dir_.filePath(QStringLiteral("x.bin"));
    ProductionJob job;
    setUp(job, project, bin);
    Seen seen;
    seen.watch(job);
    const OpResult r = run(job);
    EXPECT_TRUE(r.isFailed());
    ASSERT_EQ(seen.messages.size(), 1u);
    EXPECT_EQ(seen.messages[0].text, QStringLiteral("创建菜单图片时发生错误。"));
    EXPECT_TRUE(seen.messages[0].detail.contains(QStringLiteral("broken.jpg")));
    EXPECT_FALSE(QFileInfo::exists(work_ + MovieStreamName(0)));
    EXPECT_FALSE(QFileInfo::exists(bin));
}

// A builder that fails: the image message with its reason, no success, no image.
TEST_F(DiscStagesTest, BuilderFailure)
{
    Project project;
    ProductionJob job;
    Seen seen;
    const OpResult r = runWithFakeTool(job, project, seen, QStringLiteral("vcdxbuild"),
                                       "echo '<log level=\"error\">could not stat() file `sources/1'\"'\"': gone</log>'\nexit 1");
    EXPECT_TRUE(r.isFailed());
    ASSERT_EQ(seen.messages.size(), 1u);
    EXPECT_EQ(seen.messages[0].icon, JobMessage::Error);
    EXPECT_EQ(seen.messages[0].text,
              QStringLiteral("抱歉，创建 CD 映射文件时发生错误: could not stat() file `") + work_ + MovieStreamName(0)
                  + QStringLiteral("': gone"));
    EXPECT_FALSE(seen.steps[kStepImage].icon == StepIcon::Yes);
    EXPECT_FALSE(QFileInfo::exists(dir_.filePath(QStringLiteral("x.bin"))));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("work")}));
}

// A multiplexer failure while making a menu page is the menu's message; its reason is logged once.
TEST_F(DiscStagesTest, MultiplexerFailureDuringTheMenu)
{
    Project project;
    ProductionJob job;
    Seen seen;
    const OpResult r = runWithFakeTool(job, project, seen, QStringLiteral("mplex"),
                                       "echo '**ERROR: [mplex] no room' >&2\nexit 1");
    EXPECT_TRUE(r.isFailed());
    ASSERT_EQ(seen.messages.size(), 1u);
    EXPECT_EQ(seen.messages[0].text, kMenuFailed);
    EXPECT_EQ(seen.messages[0].detail, QStringLiteral("mplex ended with exit status 1: no room"));
    EXPECT_EQ(job.logLines().filter(QStringLiteral("ERROR:mplex ended")).size(), 1)
        << job.logLines().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(QFileInfo::exists(work_ + MenuStreamName(0)));
    EXPECT_FALSE(QFileInfo::exists(work_ + MovieStreamName(0)));
}

TEST(CliImage, SampleProjectAsVcd)
{
    QTemporaryDir dir;
    const QString vsa = dir.filePath(QStringLiteral("sample.vsa"));
    ASSERT_EQ(runMake({QStringLiteral("sample"), QStringLiteral("--out"), vsa}).exitCode, 0);
    qputenv("VISTROLA_WORK_DIR", QFile::encodeName(dir.filePath(QStringLiteral("work"))));
    const QString bin = dir.filePath(QStringLiteral("out/sample.bin"));
    QDir().mkpath(dir.filePath(QStringLiteral("out")));
    // In Chinese, so the result message is the program's own text as the run writes it.
    const RunResult r = runMakeWithLocale({QStringLiteral("LANG=zh_CN.UTF-8")},
                                          {QStringLiteral("image"), vsa, QStringLiteral("--out"), bin, QStringLiteral("--label"),
                                           QStringLiteral("Vistrola Sample"), QStringLiteral("--store-photos"),
                                           QStringLiteral("--log"), dir.filePath(QStringLiteral("run.log"))});
    qunsetenv("VISTROLA_WORK_DIR");
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString out = QString::fromUtf8(r.out);
    EXPECT_TRUE(out.contains(ImageDoneText(bin))) << out.toStdString();
    EXPECT_TRUE(out.contains(dir.filePath(QStringLiteral("out/sample.cue"))));
    EXPECT_TRUE(readFile(dir.filePath(QStringLiteral("run.log"))).contains("menu stage: 1 page(s)"));

    const VcdInfo info = ReadVcdInfo(dir.filePath(QStringLiteral("out/sample.cue")));
    ASSERT_TRUE(info.ok) << info.report.toStdString();
    EXPECT_EQ(info.detected, QStringLiteral("VCD 2.0"));
    EXPECT_EQ(info.volumeId, QStringLiteral("VISTROLA_SAMPLE"));
    EXPECT_EQ(info.tracks, 4);
    // The sample's second album loops.
    CheckPsd(info, ExpectedDisc{3, 4, true, false, false, {1}});
    EXPECT_TRUE(info.files.contains(QStringLiteral("/PHOTOS/ALBUM_2/P_2.PNG")));
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("sample.bin"), QStringLiteral("sample.cue")}));
}

TEST(CliImage, RefusesBadOptions)
{
    QTemporaryDir dir;
    const QString vsa = dir.filePath(QStringLiteral("sample.vsa"));
    ASSERT_EQ(runMake({QStringLiteral("sample"), QStringLiteral("--out"), vsa}).exitCode, 0);
    struct Case {
        QStringList args;
        int status;
        const char *needle;
    };
    const Case cases[] = {
        {{vsa}, 2, "Please enter a valid output file name for the new video before continuing."},
        {{vsa, QStringLiteral("--out"), QStringLiteral("  ")}, 2, "Please enter a valid output file name for the new video before continuing."},
        {{vsa, QStringLiteral("--out"), QStringLiteral("a\"b.bin")}, 2, "holds a double quote, which a cue sheet cannot hold"},
        {{vsa, QStringLiteral("--out"), dir.filePath(QStringLiteral("no/such/x.bin"))}, 1, "does not exist"},
        {{vsa, QStringLiteral("--out"), dir.filePath(QStringLiteral("x.bin")), QStringLiteral("--format"), QStringLiteral("dvd")}, 2, "unknown --format"},
        {{vsa, QStringLiteral("--out"), dir.filePath(QStringLiteral("x.bin")), QStringLiteral("--tv"), QStringLiteral("secam")}, 2, "unknown --tv"},
        {{dir.filePath(QStringLiteral("none.vsa")), QStringLiteral("--out"), dir.filePath(QStringLiteral("x.bin"))}, 1, "no such file"},
    };
    for (const Case &c : cases) {
        const RunResult r = runMake(QStringList{QStringLiteral("image")} + c.args);
        EXPECT_EQ(r.exitCode, c.status) << c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(QString::fromUtf8(r.err).contains(QString::fromUtf8(c.needle))) << r.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("x.bin"))));
}

TEST(CliImage, CtrlCLeavesNoImage)
{
    QTemporaryDir dir;
    const QString vsa = dir.filePath(QStringLiteral("sample.vsa"));
    ASSERT_EQ(runMake({QStringLiteral("sample"), QStringLiteral("--out"), vsa}).exitCode, 0);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VISTROLA_WORK_DIR"), dir.filePath(QStringLiteral("work")));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels); // the status lines are on stderr
    p.start(binDir() + QStringLiteral("/vistrola-make"),
            {QStringLiteral("image"), vsa, QStringLiteral("--out"), dir.filePath(QStringLiteral("x.bin"))});
    ASSERT_TRUE(p.waitForStarted());
    // Wait for the run to be under way (its first status line), then interrupt it.
    p.waitForReadyRead(10000);
    ::kill(pid_t(p.processId()), SIGINT);
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 130) << p.readAll().toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("sample.vsa"), QStringLiteral("work")}));
}
