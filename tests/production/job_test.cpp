// The production job: frame plan, MPEG export end to end, progress, cancel and failures. Frames
// come from plain colour pictures here; the streams are read back with libavformat.

#include "production/prodtestutil.h"

#include "common/testutil.h"
#include "model/project.h"
#include "production/albumstage.h"
#include "production/albumwalk.h"
#include "production/discformat.h"
#include "model/utilfuncs.h"
#include "production/productionjob.h"
#include "production/progressmath.h"
#include "production/workfiles.h"
#include "render/albumtiming.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace vistrola;
using namespace vistrola::test;

namespace {

// A project of albums of tiny pictures (the colour producer draws its own frames; the checks
// before a run only need readable pictures).
struct Fixture {
    // Every file of the fixture (photos, the work folder and the export folder) lives under this
    // temporary folder, so it all goes away when the fixture is destroyed.
    QTemporaryDir dir;
    // Jobs and runs get this project by pointer or reference, which is why each test declares its
    // Fixture before the job or run that uses it.
    Project project;
    // Both paths end in a slash so that file names can be appended with +. The export-folder
    // failure case reassigns out before setUp copies it into the job's settings.
    QString work, out;

    // Both folders exist from the start, so only the failure cases that remove or replace one of
    // them see it missing.
    Fixture()
    {
        work = dir.filePath(QStringLiteral("work/"));
        out = dir.filePath(QStringLiteral("out/"));
        QDir().mkpath(work);
        QDir().mkpath(out);
    }
    // Adds one photo per entry of delays: photo i is a tiny picture file named after the album and
    // its index (A_0.jpg, A_1.jpg, ...), shown for delays[i] with the given transition speed. The
    // project keeps ownership of the returned album.
    TAlbum *album(const QString &name, const std::vector<int> &delays, int speed = 3)
    {
        TAlbum *a = project.AddAlbum(name);
        for (size_t i = 0; i < delays.size(); ++i) {
            auto p = std::make_unique<TPhoto>();
            p->FileName = dir.filePath(QStringLiteral("%1_%2.jpg").arg(name).arg(i));
            writeTinyPicture(p->FileName);
            p->PhotoDelay = delays[i];
            p->TransitionSpeed = speed;
            a->AddPhoto(std::move(p));
        }
        return a;
    }
    // The export folder is copied here, so a test that changes out must do so before calling this.
    // With no arguments the job makes a PAL VCD.
    void setUp(ProductionJob &job, DiscMode mode = DiscMode::Vcd, TvStandard tv = TvStandard::Pal)
    {
        job.setProject(&project);
        job.setWorkFolder(work);
        job.setFrameProducerFactory(ColourFrameProducer::factory());
        job.settings().operation = Operation::TransferMPEG;
        job.settings().mode = mode;
        job.settings().tv = tv;
        job.settings().mpegFolder = out;
    }
};

// Records every signal a job emits, in order, so a test can check the sequence of bar values,
// statuses and step views once the run is over.
struct Seen {
    std::vector<JobMessage> messages;
    std::vector<int> totals;
    QStringList statuses;
    // Every view each step received, keyed by step index, so a test can ask whether a step was
    // ever disabled during the run.
    std::map<int, std::vector<StepView>> steps;

    // Signals emitted before this call are not recorded, so call it before StartRun. The lambdas
    // capture this, so the Seen must outlive the run.
    void watch(ProductionJob &job)
    {
        QObject::connect(&job, &ProductionJob::message, [this](const JobMessage &m) { messages.push_back(m); });
        QObject::connect(&job, &ProductionJob::totalChanged, [this](int t) { totals.push_back(t); });
        QObject::connect(&job, &ProductionJob::statusChanged, [this](const QString &s) { statuses << s; });
        QObject::connect(&job, &ProductionJob::stepChanged, [this](int i, const StepView &v) { steps[i].push_back(v); });
    }
};

// A failed start or a run still going after 300000 ms (five minutes) counts as a test failure, but
// the result is still returned so the caller checks it too.
OpResult runJob(ProductionJob &job)
{
    EXPECT_TRUE(job.StartRun());
    EXPECT_TRUE(waitFor([&] { return !job.isRunning(); }, 300000));
    return job.result();
}

} // namespace

TEST(TotalBar, SharesOfABurnOfFourAlbums)
{
    // Each of the four albums gets 800 / 4 = 200 points, starting after the first 50. Album 0's
    // video frames take 100 of them (frame 1000 of 1000 gives 150), its music 50 more (to 200) and
    // its audio another 50 (to 250). Album 3 therefore ends at 50 + 4 * 200 = 850, the image write
    // adds 50 and the burn the last 100.
    TotalBar bar{{50, 800, 50, 100}, 4};
    EXPECT_EQ(bar.albumFrame(0, 1, 1000), 50);
    EXPECT_GE(bar.albumFrame(0, 1, 10), 50);
    EXPECT_EQ(bar.albumFrame(0, 1000, 1000), 150);
    EXPECT_EQ(bar.albumFrame(0, 2000, 1000), 150); // a bar stops at its maximum
    EXPECT_EQ(bar.albumVideoDone(0), 150);
    EXPECT_EQ(bar.musicFile(0, 1, 2), 175);
    EXPECT_EQ(bar.albumMusicDone(0), 200);
    EXPECT_EQ(bar.audioProgress(0, 50), 225);
    EXPECT_EQ(bar.albumAudioDone(0), 250);
    EXPECT_EQ(bar.albumMuxed(0), 250);
    EXPECT_EQ(bar.albumMuxed(3), 850);
    EXPECT_EQ(bar.imageWrite(100, 100), 900);
    EXPECT_EQ(bar.burn(5, 5), 1000);
    // Halves go to even: 3 albums of 1000 points, album 0 at a quarter of its frames.
    TotalBar three{{0, 1000, 0, 0}, 3};
    // With 1000 points over three albums each album has 333.33, which rounds to 333. Album 1
    // starts at 333.33, and half of its video share of 166.67 adds 83.33, so 416.67 rounds to 417.
    EXPECT_EQ(three.albumMuxed(0), 333);
    EXPECT_EQ(three.albumFrame(1, 1, 2), 417);
    // Five points over two albums leave each album 2.5, and its video half 1.25.
    TotalBar two{{0, 5, 0, 0}, 2};
    EXPECT_EQ(two.albumVideoDone(0), 1); // Round(1.25)
    EXPECT_EQ(two.albumMuxed(0), 2);     // Round(2.5)
}

TEST(TotalBar, RemainingTime)
{
    // 250 of 1000 points in 100 seconds is 2.5 points a second, so the remaining 750 take 300
    // seconds. With no progress there is no rate, so no text is given.
    EXPECT_EQ(ProductionJob::RemainingText(250, 100), QStringLiteral("00:05:00"));
    EXPECT_EQ(ProductionJob::RemainingText(1000, 100), QStringLiteral("00:00:00"));
    EXPECT_EQ(ProductionJob::RemainingText(0, 100), QString());
    // 997 points still to go at 3 points a second give 332.33 seconds.
    EXPECT_EQ(RemainingSeconds(3, 1), 332); // Round(332.33)
}

TEST(AlbumVideo, FramePlanAndWhatIsEncoded)
{
    struct Case {
        const char *what;
        DiscMode mode;
        TvStandard tv;
        std::vector<int> delays;
        int speed;
        std::int64_t syncSeconds; // > 0: synchronised album with that music length
        // planned is the frame count the encoder is told, which is also the bar's maximum. encoded
        // is the number of frames the file really holds. For PAL VCD: three 2-second photos at 25
        // fps give 150 hold frames, and two transitions of 34 frames each bring the total to 218.
        int planned, encoded;
        std::int64_t videoSeconds;
        int width, height;
        double fps;
        const char *codec;
    } cases[] = {
        {"PAL VCD", DiscMode::Vcd, TvStandard::Pal, {2, 2, 2}, 3, 0, 218, 218, 9, 352, 288, 25, "mpeg1video"},
        {"NTSC VCD", DiscMode::Vcd, TvStandard::Ntsc, {2, 2, 2}, 3, 0, 248, 248, 8, 352, 240, 29.97, "mpeg1video"},
        {"NTSC 60 s", DiscMode::Vcd, TvStandard::Ntsc, {60}, 3, 0, 1798, 1800, 60, 352, 240, 29.97, "mpeg1video"},
        {"synchronised", DiscMode::Vcd, TvStandard::Pal, std::vector<int>(10, 1), 3, 60, 1501, 1690, 60, 352, 288, 25,
         "mpeg1video"},
        {"PAL SVCD", DiscMode::Svcd, TvStandard::Pal, {1, 1}, 10, 0, 60, 60, 2, 480, 576, 25, "mpeg2video"},
        {"VCD stills", DiscMode::VcdStills, TvStandard::Pal, {3, 5}, 3, 60, 8, 8, 8, 704, 576, 25, "mpeg1video"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh fixture per case, so each case's album 0 writes to a work folder of its own.
        Fixture f;
        TAlbum *a = f.album(QStringLiteral("A"), c.delays, c.speed);
        if (c.syncSeconds > 0) {
            a->AutoSynchronize = true;
            a->TotalAudioLength = c.syncSeconds;
        }
        ProductionSettings s;
        s.mode = c.mode;
        s.tv = c.tv;
        RecordingDisplay display;
        std::atomic<bool> cancelled{false};
        // Drives the album stage without a ProductionJob, so the encoder's frame plan and the
        // recorded display can be inspected directly.
        ProductionRun run(f.project, s, display, cancelled, f.work);
        run.setFrameProducerFactory(ColourFrameProducer::factory());
        AlbumStage albums(run);
        ASSERT_TRUE(albums.EncodeAlbum(0));
        EXPECT_EQ(run.encoder().FrameCount, c.planned);
        EXPECT_EQ(albums.VideoSeconds(), c.videoSeconds);
        // The display's maximum follows the plan while its position follows the frames really
        // encoded, which is why the two differ in the NTSC and synchronised cases.
        EXPECT_EQ(display.currentMax, c.planned);
        EXPECT_EQ(display.current, c.encoded);
        // In a stills mode the stage clears the album's synchronisation even when a music length
        // is set.
        EXPECT_EQ(a->AutoSynchronize, c.syncSeconds > 0 && !IsStills(c.mode));
        const Probe p = probeFile(f.work + MovieVideoName(0));
        ASSERT_TRUE(p.ok && p.video());
        EXPECT_EQ(p.video()->frames, c.encoded);
        EXPECT_EQ(p.video()->width, c.width);
        EXPECT_EQ(p.video()->height, c.height);
        EXPECT_EQ(p.video()->codec, QString::fromLatin1(c.codec));
        // The frame rate is compared only for moving video.
        if (!IsStills(c.mode)) {
            EXPECT_NEAR(p.video()->fps, c.fps, 0.01);
        }
        // The preprocessing status names the photo file that is being read.
        EXPECT_TRUE(display.statuses.contains(QStringLiteral("正在预处理照片 <A_0.jpg>")));
        EXPECT_TRUE(display.messages.empty());
    }
}

TEST(AlbumVideo, ExistingVideoIsReplacedAndAFailedOneRemoved)
{
    Fixture f;
    f.album(QStringLiteral("A"), {1, 1});
    // The stale file must be replaced by the encode, not appended to.
    writeFile(f.work + MovieVideoName(0), "old video");
    ProductionSettings s;
    RecordingDisplay display;
    std::atomic<bool> cancelled{false};
    ProductionRun run(f.project, s, display, cancelled, f.work);
    run.setFrameProducerFactory(ColourFrameProducer::factory());
    AlbumStage albums(run);
    ASSERT_TRUE(albums.EncodeAlbum(0));
    // Two 1-second holds of 25 frames each, plus one transition at the default speed 3 (34
    // frames).
    EXPECT_EQ(probeFile(f.work + MovieVideoName(0)).video()->frames, 25 + 34 + 25);

    // The second photo cannot be read: one message per failing photo, and no video.
    writeFile(f.project.Albums[0]->Photos[1]->FileName, "BAD data");
    // A photo whose file was never written, added after the unreadable one, so each kind of
    // failure is reported.
    auto extra = std::make_unique<TPhoto>();
    extra->FileName = f.dir.filePath(QStringLiteral("gone.jpg"));
    f.project.Albums[0]->AddPhoto(std::move(extra));
    EXPECT_FALSE(albums.EncodeAlbum(0));
    ASSERT_EQ(display.messages.size(), 2u);
    // The message for the unreadable photo carries its full path followed by the reason reported
    // for it.
    EXPECT_EQ(display.messages[0].text,
              QStringLiteral("系统尝试打开一个 M1V 文件进行写入时发生错误。错误信息是 [") + f.project.Albums[0]->Photos[1]->FileName
                  + QStringLiteral(" is not a picture]."));
    EXPECT_TRUE(display.messages[1].text.contains(QStringLiteral("gone.jpg")));
    EXPECT_FALSE(QFileInfo::exists(f.work + MovieVideoName(0)));
    // Neither the finished video nor its partial file is left behind after the failure.
    EXPECT_FALSE(QFileInfo::exists(PartPath(f.work + MovieVideoName(0))));
}

TEST(ProductionJob, MpegExportOfTwoAlbums)
{
    Fixture f;
    TAlbum *a = f.album(QStringLiteral("A"), {1, 1});
    f.album(QStringLiteral("B"), {1});
    const QString song = f.dir.filePath(QStringLiteral("song.wav"));
    ASSERT_TRUE(writeSilentWav(song, 4000, 22050, 1));
    a->Musics << song;
    // An old file in the export folder. The comparison below shows the export holds exactly the
    // work stream afterwards.
    writeFile(f.out + QStringLiteral("album_1.mpg"), "an old export");

    ProductionJob job;
    f.setUp(job);
    job.settings().keepWorkFiles = true; // compared with the exports below
    Seen seen;
    seen.watch(job);
    // The version line is already in the log before the run starts.
    EXPECT_EQ(job.logLines().value(0), QStringLiteral("Vistrola 专业版 ") + VersionText());
    ASSERT_TRUE(runJob(job).ok()) << job.result().message.toStdString();

    for (int n : {0, 1}) {
        const Probe p = probeFile(f.out + ExportName(n));
        ASSERT_TRUE(p.ok && p.video() && p.audio()) << n;
        EXPECT_EQ(p.video()->codec, QStringLiteral("mpeg1video"));
        EXPECT_EQ(p.video()->width, 352);
        // Album A has 25 + 34 + 25 frames. Album B has a single 1-second photo and no transition.
        EXPECT_EQ(p.video()->frames, n == 0 ? 84 : 25);
        EXPECT_EQ(p.audio()->codec, QStringLiteral("mp2"));
        EXPECT_EQ(p.audio()->sampleRate, 44100);
        EXPECT_EQ(p.audio()->channels, 2);
        // The 4 s song is cut at the video's end.
        EXPECT_NEAR(p.audio()->seconds, p.video()->frames / 25.0, 0.05);
        // The export is a byte-for-byte copy of the multiplexed work stream, which keepWorkFiles
        // leaves in place for this comparison.
        EXPECT_EQ(readFile(f.out + ExportName(n)), readFile(f.work + MovieStreamName(n)));
    }
    // The end: the final message, the bars back at 0, the steps reset.
    ASSERT_EQ(seen.messages.size(), 1u);
    EXPECT_EQ(seen.messages[0].icon, JobMessage::Information);
    EXPECT_EQ(seen.messages[0].text, QStringLiteral("所有的相册已经顺利转换为 MPEG 文件。"));
    // At the end the bar reaches 1000 and then drops back to 0. Every value before that reset must
    // be ascending, starting above 0.
    ASSERT_GE(seen.totals.size(), 3u);
    EXPECT_EQ(seen.totals[seen.totals.size() - 2], 1000);
    EXPECT_EQ(seen.totals.back(), 0);
    EXPECT_TRUE(std::is_sorted(seen.totals.begin(), seen.totals.end() - 1));
    EXPECT_GT(seen.totals.front(), 0);
    EXPECT_EQ(job.status(), QStringLiteral("空闲"));
    EXPECT_TRUE(seen.statuses.contains(QStringLiteral("开始制作视频 ...")));
    EXPECT_TRUE(seen.statuses.contains(QStringLiteral("正在生成当前相册的最终视频 ...")));
    // Steps 1, 3 and 4 were disabled during the run; all are enabled and normal again.
    for (int step : {kStepMenu, kStepImage, kStepBurn})
        EXPECT_TRUE(std::any_of(seen.steps[step].begin(), seen.steps[step].end(), [](const StepView &v) { return !v.enabled; }));
    for (int i = 0; i < kStepCount; ++i) {
        EXPECT_TRUE(job.stepView(i).enabled);
        EXPECT_FALSE(job.stepView(i).bold);
        EXPECT_EQ(job.stepView(i).icon, StepIcon::None);
    }
    // The album step keeps the text of the last album it worked on.
    EXPECT_EQ(job.stepView(kStepAlbum).text, QStringLiteral("制作相册视频 [B]"));
    const QStringList log = job.logLines();
    // Each tool and the job write lines with their own prefixes: the multiplexer, the video
    // encoder and the job itself.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const QString &l) { return l.startsWith(QLatin1String("Mplex Info:")); }));
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const QString &l) { return l.startsWith(QLatin1String("M2V Debug:")); }));
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const QString &l) { return l.startsWith(QLatin1String("All2MPEG Debug:")); }));
}

TEST(ProductionJob, WorksOnACopyAndReportsTheAlbumsWhoseSyncItCleared)
{
    Fixture f;
    f.album(QStringLiteral("A"), {1});
    TAlbum *b = f.album(QStringLiteral("B"), {1});
    TAlbum *c = f.album(QStringLiteral("C"), {1});
    b->AutoSynchronize = true; // no music length: the run cannot synchronise it
    c->AutoSynchronize = true;
    c->TotalAudioLength = 3;
    ProductionJob job;
    f.setUp(job);
    bool syncSeenAtFinish = false;
    // While runFinished is being handled, B must still be synchronised, which shows the run
    // changed only its own copy of the project.
    QObject::connect(&job, &ProductionJob::runFinished, [&] { syncSeenAtFinish = b->AutoSynchronize; });
    ASSERT_TRUE(runJob(job).ok()) << job.result().message.toStdString();
    EXPECT_TRUE(syncSeenAtFinish) << "the worker never wrote to the caller's project";
    // Only B (index 1) has no music length to synchronise with. C keeps its synchronisation
    // because its length is set.
    EXPECT_EQ(job.projectChanges().syncClearedAlbums, std::vector<int>{1});
    // Writes the recorded change back into the caller's project, which is the only way B's flag
    // gets cleared.
    job.projectChanges().applyTo(f.project);
    EXPECT_FALSE(b->AutoSynchronize);
    EXPECT_TRUE(c->AutoSynchronize);
}

TEST(ProductionJob, RunsSharingAWorkFolderKeepTheirFilesApart)
{
    // Two runs at once (two windows, or the window and vistrola-make): the second works in a
    // private folder inside the work folder, which is gone afterwards.
    Fixture f;
    f.album(QStringLiteral("A"), {2, 2});
    ProductionJob first, second;
    f.setUp(first);
    f.setUp(second);
    const QString out2 = f.dir.filePath(QStringLiteral("out2/"));
    QDir().mkpath(out2);
    // A separate export folder for the second run, so both exports can be probed independently.
    second.settings().mpegFolder = out2;
    ASSERT_TRUE(first.StartRun());
    // The second run is started while the first is still running, so both compete for the same
    // work folder.
    ASSERT_TRUE(second.StartRun());
    ASSERT_TRUE(waitFor([&] { return !first.isRunning() && !second.isRunning(); }, 300000));
    ASSERT_TRUE(first.result().ok()) << first.result().message.toStdString();
    ASSERT_TRUE(second.result().ok()) << second.result().message.toStdString();
    const QStringList log = second.logLines();
    // The second run notices the busy folder and logs it.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const QString &l) { return l.startsWith(QLatin1String("another production is using")); }));
    for (const QString &out : {f.out, out2}) {
        const Probe p = probeFile(out + ExportName(0));
        ASSERT_TRUE(p.ok && p.video()) << out.toStdString();
        // Two 2-second holds at 25 fps, plus one transition at the default speed.
        EXPECT_EQ(p.video()->frames, 2 * 2 * 25 + TransitionFrames(3));
    }
    // No private run-* folder survives either run.
    EXPECT_EQ(QDir(f.work).entryList({QStringLiteral("run-*")}, QDir::Dirs), QStringList());
    // The folder is free again: the next run works in it.
    ProductionJob third;
    f.setUp(third);
    ASSERT_TRUE(runJob(third).ok());
    const QStringList thirdLog = third.logLines();
    // Once both runs are over, the work folder is no longer held, so a third run logs no conflict.
    EXPECT_FALSE(std::any_of(thirdLog.begin(), thirdLog.end(), [](const QString &l) { return l.startsWith(QLatin1String("another production is using")); }));
}

TEST(ProductionJob, CancelDuringVideoThenRunAgain)
{
    Fixture f;
    f.album(QStringLiteral("A"), {4, 4});
    f.album(QStringLiteral("B"), {1});
    ProductionJob job;
    f.setUp(job);
    // Cancels the run once the frame position reaches 30. The job is the context object, so the
    // connection ends with the job.
    QObject::connect(&job, &ProductionJob::currentChanged, &job, [&job](qint64 pos, qint64) {
        if (pos >= 30)
            job.requestCancel();
    });
    Seen seen;
    seen.watch(job);
    EXPECT_TRUE(runJob(job).isCancelled());
    // A cancel ends the run without any message box.
    EXPECT_TRUE(seen.messages.empty());
    EXPECT_EQ(job.status(), QStringLiteral("空闲"));
    EXPECT_EQ(job.totalPosition(), 0);
    // None of the work files of the interrupted album survive: not the video, not its partial
    // file, not the stream.
    for (const QString &name : {MovieVideoName(0), PartPath(MovieVideoName(0)), MovieStreamName(0)})
        EXPECT_FALSE(QFileInfo::exists(f.work + name)) << name.toStdString();
    EXPECT_FALSE(QFileInfo::exists(f.out + ExportName(0)));

    // A second run starts from the first album and finishes.
    QObject::disconnect(&job, &ProductionJob::currentChanged, nullptr, nullptr);
    ASSERT_TRUE(runJob(job).ok()) << job.result().message.toStdString();
    EXPECT_TRUE(QFileInfo::exists(f.out + ExportName(0)));
    EXPECT_TRUE(QFileInfo::exists(f.out + ExportName(1)));
}

TEST(ProductionJob, CancelDuringMultiplexing)
{
    Fixture f;
    f.album(QStringLiteral("A"), {1});
    QTemporaryDir bin;
    // Puts bin on the search path, so the script named mplex below is the multiplexer the job
    // runs.
    PathOverride path(bin.path(), true);
    // This multiplexer never finishes by itself, so only the cancel can end the run.
    path.addScript(QStringLiteral("mplex"), "exec sleep 60");
    ProductionJob job;
    f.setUp(job);
    QObject::connect(&job, &ProductionJob::statusChanged, &job, [&job](const QString &s) {
        if (s == QStringLiteral("正在生成当前相册的最终视频 ..."))
            QTimer::singleShot(300, &job, [&job] { job.requestCancel(); });
    });
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(runJob(job).isCancelled());
    // Well under the script's 60-second sleep, so the run stopped the child instead of waiting for
    // it.
    EXPECT_LT(t.elapsed(), 20000);
    EXPECT_FALSE(QFileInfo::exists(f.work + MovieStreamName(0)));
    EXPECT_FALSE(QFileInfo::exists(f.work + MovieStreamName(0) + QStringLiteral(".part")));
    EXPECT_FALSE(QFileInfo::exists(f.out + ExportName(0)));
}

TEST(ProductionJob, AnAlbumEncodedAgainCountsOnTheBar)
{
    // The multiplexer refuses the first stream for late frames, then takes the second.
    VISTROLA_REQUIRE_TOOLS(QStringLiteral("mplex"));
    const QString realMplex = QStandardPaths::findExecutable(QStringLiteral("mplex"));
    Fixture f;
    f.album(QStringLiteral("A"), {2, 2});
    QTemporaryDir bin;
    PathOverride path(bin.path(), true);
    const QString refused = bin.filePath(QStringLiteral("refused"));
    // On the first call the script creates the marker file, prints an under-run error and exits
    // with status 1. Every later call runs the real mplex with the same arguments.
    path.addScript(QStringLiteral("mplex"), QStringLiteral("if [ ! -e '%1' ]; then touch '%1'; "
                                                           "echo '**ERROR: [mplex] MUX STATUS: Frame data under-runs detected!' >&2; "
                                                           "exit 1; fi; exec '%2' \"$@\"")
                                                .arg(refused, realMplex)
                                                .toUtf8());
    ProductionJob job;
    f.setUp(job);
    Seen seen;
    seen.watch(job);
    ASSERT_TRUE(runJob(job).ok()) << job.result().message.toStdString();
    // The job reacts to the refusal by encoding the album again, and logs that it does so.
    EXPECT_TRUE(job.logLines().join(QLatin1Char('\n')).contains(QStringLiteral("encoding the album again")));
    // The bar reached the album's end once, went back into the video's half for the second
    // encode, and came up to the end again.
    const auto &t = seen.totals;
    // Finds the first time the bar reaches 1000, then a value back inside the first half after it,
    // then 1000 again after that.
    const auto first = std::find(t.begin(), t.end(), 1000);
    const auto back = std::find_if(first, t.end(), [](int p) { return p > 0 && p <= 500; });
    EXPECT_NE(back, t.end());
    EXPECT_NE(std::find(back, t.end(), 1000), t.end());
}

TEST(ProductionJob, FailuresStopTheRunWithTheirMessage)
{
    struct Case {
        const char *what;
        std::function<void(Fixture &)> spoil;
        const char *text;
        const char *detail;
    } cases[] = {
        {"missing photo", [](Fixture &f) { QFile::remove(f.project.Albums[0]->Photos[0]->FileName); },
         "照片文件不存在或无法读取。", "A_0.jpg: does not exist"},
        // A file that is no picture is named by the checks before the first stage.
        {"unreadable photo", [](Fixture &f) { writeFile(f.project.Albums[0]->Photos[0]->FileName, "BAD"); },
         "照片文件不存在或无法读取。", "A_0.jpg: cannot be read"},
        {"missing music", [](Fixture &f) { f.project.Albums[0]->Musics << f.dir.filePath(QStringLiteral("gone.mp3")); },
         "预处理音乐文件时发生错误。照片 VCD 制作进程必须立即中断。", "gone.mp3: does not exist"},
        {"export target is a folder", [](Fixture &f) { QDir().mkpath(f.out + QStringLiteral("album_1.mpg/x")); },
         "无法将相册视频复制到输出文件夹。", "album_1.mpg"},
        {"export folder missing", [](Fixture &f) { f.out = f.dir.filePath(QStringLiteral("gone/")); },
         "指定给 MPEG 文件的目录不存在。", "gone"},
        {"album without photos", [](Fixture &f) { f.project.AddAlbum(QStringLiteral("空")); },
         "抱歉，你还没有添加照片到相册 [空]", "在刻录视频 CD 前"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        f.album(QStringLiteral("A"), {1});
        // The case spoils the fixture before setUp, so a reassigned export folder reaches the
        // job's settings.
        c.spoil(f);
        ProductionJob job;
        f.setUp(job);
        Seen seen;
        seen.watch(job);
        const OpResult r = runJob(job);
        ASSERT_TRUE(r.isFailed());
        ASSERT_FALSE(seen.messages.empty());
        // Only the start of the message text is fixed. The expected detail may appear in either
        // the text or the detail.
        EXPECT_TRUE(seen.messages[0].text.startsWith(QString::fromUtf8(c.text))) << seen.messages[0].text.toStdString();
        EXPECT_TRUE((seen.messages[0].text + seen.messages[0].detail).contains(QString::fromUtf8(c.detail)))
            << seen.messages[0].detail.toStdString();
        EXPECT_EQ(seen.messages[0].icon, JobMessage::Error);
        EXPECT_EQ(job.status(), QStringLiteral("空闲"));
        // A failed run leaves no export file, not even when the target name is taken by a folder.
        EXPECT_FALSE(QFileInfo(f.out + ExportName(0)).isFile());
    }
}

// A multiplexer that cannot run and one that fails while running: each gives its own message,
// and the log holds the reason once.
TEST(ProductionJob, MultiplexerFailures)
{
    struct Case {
        const char *what;
        const char *script; // nullptr: no mplex on the PATH at all
        const char *text, *caption, *detail;
    } cases[] = {
        {"missing from the PATH", nullptr, "多元音频和视频失败。", "错误", "mplex was not found on the PATH"},
        {"failing", "echo '**ERROR: [mplex] Unable to open file for writing' >&2; exit 1",
         "多线程处理当前相册的视频和音频时发生错误。", "Vistrola 专业版",
         "mplex ended with exit status 1: Unable to open file for writing"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        f.album(QStringLiteral("A"), {1});
        QTemporaryDir bin;
        ProductionJob job;
        f.setUp(job);
        Seen seen;
        seen.watch(job);
        {
            // The override lives in an inner scope, so the search path is restored before the
            // assertions below. With no script, the second argument keeps any other mplex off the
            // path.
            PathOverride path(bin.path(), c.script != nullptr);
            if (c.script)
                path.addScript(QStringLiteral("mplex"), c.script);
            EXPECT_TRUE(runJob(job).isFailed());
        }
        ASSERT_EQ(seen.messages.size(), 1u);
        EXPECT_EQ(seen.messages[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(seen.messages[0].caption, QString::fromUtf8(c.caption));
        EXPECT_TRUE(seen.messages[0].detail.contains(QString::fromUtf8(c.detail))) << seen.messages[0].detail.toStdString();
        EXPECT_TRUE(job.result().message.contains(QString::fromUtf8(c.detail)));
        // The multiplexer's reason appears in exactly one ERROR line of the log.
        EXPECT_EQ(job.logLines().filter(QStringLiteral("ERROR:")).filter(QString::fromUtf8(c.detail)).size(), 1)
            << job.logLines().join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(QFileInfo::exists(f.work + MovieStreamName(0)));
    }
}

// A full disk, as a file-size limit in a child process running the test below.
TEST(ProductionJob, FullDiskStopsTheRun)
{
    // The child runs this same binary, so this test skips itself there instead of starting another
    // child.
    if (qEnvironmentVariableIsSet("VISTROLA_FULL_DISK_CHILD"))
        GTEST_SKIP();
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    // The child runs only the FullDiskChild test.
    child.setArguments({QStringLiteral("--gtest_filter=FullDiskChild.*")});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VISTROLA_FULL_DISK_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    // Runs in the child before the test binary starts. It limits every file to 300000 bytes and
    // ignores SIGXFSZ, so a write past the limit fails with an error instead of killing the
    // process.
    child.setChildProcessModifier([] {
        struct rlimit limit = {300000, 300000};
        setrlimit(RLIMIT_FSIZE, &limit);
        signal(SIGXFSZ, SIG_IGN);
    });
    child.start();
    ASSERT_TRUE(child.waitForFinished(300000));
    const QByteArray out = child.readAllStandardOutput() + child.readAllStandardError();
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    // Checks that the child really ran its one test, not skipped it.
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
}

TEST(FullDiskChild, Run)
{
    // Outside the limited child this test would simply succeed, so it does nothing there.
    if (!qEnvironmentVariableIsSet("VISTROLA_FULL_DISK_CHILD"))
        GTEST_SKIP();
    Fixture f;
    f.album(QStringLiteral("A"), {1, 1, 1, 1}); // about 600 kB of video (its three transitions)
    ProductionJob job;
    f.setUp(job);
    Seen seen;
    seen.watch(job);
    ASSERT_TRUE(runJob(job).isFailed());
    ASSERT_FALSE(seen.messages.empty());
    const JobMessage &m = seen.messages[0];
    // Depending on when the limit is hit, the failure is reported either while adding frames or
    // while opening the video output.
    EXPECT_TRUE(m.text == QStringLiteral("系统尝试往 MPEG 添加帧时发生错误。")
                || m.text.startsWith(QStringLiteral("系统尝试打开一个 M1V 文件进行写入时发生错误。")))
        << m.text.toStdString();
    // The reason for a write beyond the file-size limit may be in either the detail or the text.
    EXPECT_TRUE(m.detail.contains(QStringLiteral("too large")) || m.text.contains(QStringLiteral("too large")))
        << m.detail.toStdString();
    // The failed encode leaves neither the video nor its partial file.
    EXPECT_FALSE(QFileInfo::exists(f.work + MovieVideoName(0)));
    EXPECT_FALSE(QFileInfo::exists(PartPath(f.work + MovieVideoName(0))));
}

TEST(AlbumVideo, TransitionsOfTheRealRenderer)
{
    // A registered effect and the random choice give TransitionFrames(speed) frames; a name
    // that is not registered gives none, only the hold frames.
    struct Case {
        const char *style;
        int encoded;
    } cases[] = {{"交叉淡入", 25 + 10 + 25}, {"随机选择", 25 + 10 + 25}, {"没有这个效果", 25 + 25}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.style);
        Fixture f;
        // Speed 10 gives a 10-frame transition between the two 1-second photos.
        TAlbum *a = f.album(QStringLiteral("A"), {1, 1}, 10);
        for (const auto &p : a->Photos) {
            // Real, readable JPEG files, since this case uses the real renderer instead of the
            // colour producer.
            QImage img(64, 48, QImage::Format_RGB32);
            img.fill(Qt::darkCyan);
            ASSERT_TRUE(img.save(p->FileName, "JPEG"));
            p->TransitionStyle = QString::fromUtf8(c.style);
        }
        ProductionSettings s;
        RecordingDisplay display;
        std::atomic<bool> cancelled{false};
        ProductionRun run(f.project, s, display, cancelled, f.work);
        run.setFrameProducerFactory(DefaultFrameProducerFactory());
        AlbumStage albums(run);
        ASSERT_TRUE(albums.EncodeAlbum(0));
        // The plan always counts the transition's frames, even when an unregistered style then
        // encodes none of them.
        EXPECT_EQ(run.encoder().FrameCount, 60);
        EXPECT_EQ(probeFile(f.work + MovieVideoName(0)).video()->frames, c.encoded);
    }
}

namespace {

// The default producer with PreparePhoto replaced: ignored (every photo read when composed), or
// pointed at the wrong photo (the photo read ahead is never the one composed next).
class ReadAheadProducer final : public AlbumFrameProducer {
public:
    // Default passes read-ahead on unchanged, None drops it, and Wrong always reads the album's
    // first photo instead.
    enum class Ahead { Default, None, Wrong };
    // Calling the default factory yields the producer that every call below is forwarded to.
    explicit ReadAheadProducer(Ahead ahead) : ahead_(ahead), p_(DefaultFrameProducerFactory()()) {}
    int TransitionFrames(int speed) override { return p_->TransitionFrames(speed); }
    bool AutoSyncFrames(TAlbum &album, bool ntsc, int &s, int &t) override { return p_->AutoSyncFrames(album, ntsc, s, t); }
    using AlbumFrameProducer::Begin;
    void Begin(int width, int height, const FrameShape &shape) override { p_->Begin(width, height, shape); }
    void SetTransition(const QString &style, int step, int tileCount) override { p_->SetTransition(style, step, tileCount); }
    bool ComposePhoto(const TAlbum &album, const TPhoto &photo, bool videoFrame, QString *error) override
    {
        return p_->ComposePhoto(album, photo, videoFrame, error);
    }
    // The variants differ only here. Every other member forwards unchanged to the wrapped
    // producer.
    void PreparePhoto(const TAlbum &album, const TPhoto &photo) override
    {
        if (ahead_ == Ahead::Default)
            p_->PreparePhoto(album, photo);
        else if (ahead_ == Ahead::Wrong)
            p_->PreparePhoto(album, *album.Photos.front());
    }
    FrameView Frame() const override { return p_->Frame(); }
    void SetFrom() override { p_->SetFrom(); }
    void SetTo() override { p_->SetTo(); }
    void RenderTransition(const std::function<bool(const FrameView &)> &onFrame) override { p_->RenderTransition(onFrame); }

private:
    Ahead ahead_;
    // Owns the wrapped producer. This object is only a thin forwarding layer around it.
    std::unique_ptr<AlbumFrameProducer> p_;
};

// Every picture the walk hands on (a digest of its pixels and its frame count), and the failures.
QStringList walkAlbum(TAlbum &album, AlbumFrameProducer &producer, DiscMode mode)
{
    QStringList seen;
    // Every walk is planned for PAL, whatever the mode.
    const AlbumFramePlan plan = PlanAlbumFrames(album, producer, mode, TvStandard::Pal);
    // The two-argument Begin is the base class's overload, made visible by the using-declaration
    // next to the override.
    producer.Begin(FrameWidth(mode), FrameHeight(mode, TvStandard::Pal));
    AlbumFrameWalk walk;
    walk.addFrames = [&](const FrameView &picture, int count) {
        // Only the visible width * 4 bytes of each row are hashed, so padding beyond the width in
        // bytesPerLine cannot change the digest.
        QCryptographicHash h(QCryptographicHash::Sha1);
        for (int y = 0; y < picture.height; ++y)
            h.addData(QByteArrayView(picture.bits + y * picture.bytesPerLine, qsizetype(picture.width) * 4));
        seen << QStringLiteral("%1 x%2").arg(QString::fromLatin1(h.result().toHex()), QString::number(count));
        // Returning true lets the walk continue.
        return true;
    };
    // Failures are recorded in the same list as the pictures, so their order among the frames is
    // compared too.
    walk.photoFailed = [&](const QString &reason) { seen << QStringLiteral("failed: ") + reason; };
    walk.run(album, plan, producer, mode, TvStandard::Pal);
    return seen;
}

} // namespace

TEST(AlbumVideo, PhotosReadAheadGiveTheFramesOfAPlainWalk)
{
    // Photos of several sizes and shapes, one missing and one unreadable, fitted and stretched,
    // moving video and stills: reading the next photo ahead (or reading the wrong one ahead)
    // hands on exactly the pictures and failures of a walk that reads each photo when composed.
    Fixture f;
    TAlbum *a = f.album(QStringLiteral("A"), {1, 1, 1, 1, 1, 1}, 20);
    // Entries 2 and 3 are never used, because those photos are removed or made unreadable below.
    const QSize sizes[] = {{1600, 1200}, {600, 900}, {0, 0}, {0, 0}, {2400, 1000}, {700, 700}};
    for (size_t i = 0; i < a->Photos.size(); ++i) {
        TPhoto &p = *a->Photos[i];
        p.TransitionStyle = QStringLiteral("交叉淡入");
        p.PhotoText = QStringLiteral("照片 %1").arg(i);
        if (i == 2) {
            QFile::remove(p.FileName);
            continue;
        }
        if (i == 3) {
            QFile bad(p.FileName);
            ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
            // The file begins like a JPEG but holds no picture.
            bad.write("\xFF\xD8\xFF\xE0 not a picture");
            continue;
        }
        QImage img(sizes[i], QImage::Format_RGB32);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                img.setPixel(x, y, qRgb((x * 7 + int(i) * 40) & 255, (y * 5) & 255, ((x ^ y) * 3) & 255));
        ASSERT_TRUE(img.save(p.FileName, "JPEG", 90));
    }
    for (const bool stretch : {false, true}) {
        for (const DiscMode mode : {DiscMode::Vcd, DiscMode::Svcd, DiscMode::VcdStills}) {
            SCOPED_TRACE(QStringLiteral("stretch %1, mode %2").arg(stretch).arg(int(mode)).toStdString());
            a->StretchScreen = stretch;
            ReadAheadProducer plain(ReadAheadProducer::Ahead::None);
            // The reference walk reads each photo only when it is composed.
            const QStringList expected = walkAlbum(*a, plain, mode);
            // Exactly two failures: the missing photo and the unreadable one.
            ASSERT_EQ(expected.filter(QStringLiteral("failed: ")).size(), 2);
            ASSERT_GE(expected.size(), 6);
            for (const auto ahead : {ReadAheadProducer::Ahead::Default, ReadAheadProducer::Ahead::Wrong}) {
                ReadAheadProducer producer(ahead);
                // Both read-ahead variants must give the reference walk's pictures, counts and
                // failures, in the same order.
                EXPECT_EQ(walkAlbum(*a, producer, mode), expected);
            }
        }
    }
}
