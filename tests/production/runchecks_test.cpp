// What a production run checks before its first step, and what it leaves behind afterwards.

#include "production/prodtestutil.h"

#include "common/testutil.h"
#include "model/project.h"
#include "production/discstages.h"
#include "production/menu.h"
#include "production/productionjob.h"
#include "production/runchecks.h"
#include "production/workfiles.h"

#include <QDir>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vistrola;
using namespace vistrola::test;

namespace {

struct Checked {
    QTemporaryDir dir;
    Project project;
    ProductionSettings settings;
    QString work;

    Checked()
    {
        work = dir.filePath(QStringLiteral("work/"));
        settings.operation = Operation::TransferMPEG;
        settings.mpegFolder = dir.filePath(QStringLiteral("out/"));
        QDir().mkpath(settings.mpegFolder);
    }
    // A file of those bytes; without bytes, a tiny picture.
    QString file(const QString &name, const QByteArray &bytes = {})
    {
        const QString path = dir.filePath(name);
        if (bytes.isEmpty())
            writeTinyPicture(path);
        else
            writeFile(path, bytes);
        return path;
    }
    TAlbum *album(const QString &name, const QStringList &photos, const QStringList &musics = {})
    {
        TAlbum *a = project.AddAlbum(name);
        for (const QString &p : photos) {
            auto photo = std::make_unique<TPhoto>();
            photo->FileName = p;
            photo->PhotoDelay = 2;
            a->AddPhoto(std::move(photo));
        }
        a->Musics = musics;
        return a;
    }
};

DiskInfo disksWith(std::int64_t workFree, std::int64_t outFree, bool same)
{
    DiskInfo d;
    d.freeBytes = [workFree, outFree](const QString &path) { return path.contains(QLatin1String("work")) ? workFree : outFree; };
    d.sameDisk = [same](const QString &, const QString &) { return same; };
    return d;
}

} // namespace

TEST(RunChecks, EveryMissingOrUnreadableFileInOneMessage)
{
    Checked c;
    const QString good = c.file(QStringLiteral("good.jpg"));
    const QString folder = c.dir.filePath(QStringLiteral("folder.jpg"));
    QDir().mkpath(folder);
    const QString song = c.file(QStringLiteral("song.wav"));
    c.album(QStringLiteral("春"), {good, c.dir.filePath(QStringLiteral("gone.jpg")), folder},
            {song, c.dir.filePath(QStringLiteral("gone.ogg"))});
    c.album(QStringLiteral("夏"), {c.dir.filePath(QStringLiteral("also gone.jpg"))}, {c.dir.filePath(QStringLiteral("x.mp3"))});

    const std::vector<FileProblem> problems = CheckRunFiles(c.project, c.settings);
    ASSERT_EQ(problems.size(), 5u);
    const std::vector<JobMessage> messages = CheckBeforeRun(c.project, c.settings, c.work);
    ASSERT_EQ(messages.size(), 1u);
    const QStringList lines = messages[0].text.split(QLatin1Char('\n'));
    // Grouped by kind, each group under the message a run gives for such a file; music of any
    // kind counts (the .ogg too).
    EXPECT_EQ(lines, (QStringList{kPhotoFilesMissing,
                                  QStringLiteral("  [春] ") + c.dir.filePath(QStringLiteral("gone.jpg")) + QStringLiteral(": does not exist"),
                                  QStringLiteral("  [春] ") + folder + QStringLiteral(": is a folder"),
                                  QStringLiteral("  [夏] ") + c.dir.filePath(QStringLiteral("also gone.jpg")) + QStringLiteral(": does not exist"),
                                  kMusicFileFailed,
                                  QStringLiteral("  [春] ") + c.dir.filePath(QStringLiteral("gone.ogg")) + QStringLiteral(": does not exist"),
                                  QStringLiteral("  [夏] ") + c.dir.filePath(QStringLiteral("x.mp3")) + QStringLiteral(": does not exist")}));

    // A stills disc uses no music; a missing background picture gives the background colour,
    // one that cannot be read stops the menu.
    c.settings.mode = DiscMode::VcdStills;
    EXPECT_EQ(CheckRunFiles(c.project, c.settings).size(), 3u);
    c.settings.operation = Operation::TransferCurrentProject;
    c.project.DiscMenuBGImage = c.dir.filePath(QStringLiteral("no-bg.jpg"));
    EXPECT_EQ(CheckRunFiles(c.project, c.settings).size(), 3u);
    c.project.DiscMenuBGImage = folder;
    const std::vector<FileProblem> withBackground = CheckRunFiles(c.project, c.settings);
    ASSERT_EQ(withBackground.size(), 4u);
    EXPECT_EQ(withBackground.back().kind, FileProblem::Background);
    EXPECT_TRUE(FileProblemsText(withBackground).contains(kMenuPictureError));
    // info lists everything, whatever a run would use.
    c.project.DiscMenuBGImage = c.dir.filePath(QStringLiteral("no-bg.jpg"));
    EXPECT_EQ(CheckProjectFiles(c.project).size(), 6u);

    // A file that opens but holds no picture is named before any stage, not after the menu.
    Checked t;
    const QString notes = t.file(QStringLiteral("notes.jpg"), "just text");
    t.album(QStringLiteral("秋"), {t.file(QStringLiteral("fine.jpg")), notes});
    const std::vector<FileProblem> text = CheckRunFiles(t.project, t.settings);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].path, notes);
    EXPECT_TRUE(text[0].cause.startsWith(QStringLiteral("cannot be read ("))) << text[0].cause.toStdString();
}

TEST(RunChecks, OutputWorkFolderAndDiskRoom)
{
    Checked c;
    c.album(QStringLiteral("A"), {c.file(QStringLiteral("a.jpg"))});
    const QString plainFile = c.file(QStringLiteral("plain"), "x");
    ASSERT_TRUE(CheckBeforeRun(c.project, c.settings, c.work).empty());
    EXPECT_TRUE(QFileInfo(c.work).isDir()) << "the work folder is made when missing";

    struct Case {
        const char *what;
        std::function<void(ProductionSettings &, QString &work)> spoil;
        QString text;
        const char *detail;
    } cases[] = {
        {"work folder under a file", [&](ProductionSettings &, QString &work) { work = plainFile + QStringLiteral("/tmp/"); },
         kWorkFolderFailed, "the work folder"},
        {"output folder is a file", [&](ProductionSettings &s, QString &) { s.mpegFolder = plainFile; },
         QStringLiteral("指定给 MPEG 文件的目录不存在。"), "plain"},
        {"image named with a double quote",
         [&](ProductionSettings &s, QString &) {
             s.operation = Operation::TransferCurrentProject;
             s.imageFile = c.dir.filePath(QStringLiteral("my \"best\".bin"));
         },
         kImageFailedPrefix, "double quote"},
        {"image in a missing folder",
         [&](ProductionSettings &s, QString &) {
             s.operation = Operation::TransferCurrentProject;
             s.imageFile = c.dir.filePath(QStringLiteral("nowhere/x.bin"));
         },
         kImageFailedPrefix, "does not exist"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        ProductionSettings s = c.settings;
        QString work = c.work;
        k.spoil(s, work);
        const std::vector<JobMessage> m = CheckBeforeRun(c.project, s, work);
        ASSERT_EQ(m.size(), 1u);
        EXPECT_TRUE(m[0].text.startsWith(k.text)) << m[0].text.toStdString();
        EXPECT_TRUE((m[0].text + m[0].detail).contains(QString::fromUtf8(k.detail))) << m[0].detail.toStdString();
    }

    // Room: an album of 100 s of VCD needs about 17 MB of output and more for the work files.
    c.project.Albums[0]->Photos[0]->PhotoDelay = 100;
    const RunSpace need = EstimateRunSpace(c.project, c.settings);
    EXPECT_NEAR(double(need.outputBytes), 100 * 174300.0, 174300.0 * 2);
    EXPECT_GT(need.workBytes, need.outputBytes);
    EXPECT_TRUE(CheckBeforeRun(c.project, c.settings, c.work, disksWith(1LL << 40, 1LL << 40, false)).empty());
    const auto tightOut = CheckBeforeRun(c.project, c.settings, c.work, disksWith(1LL << 40, need.outputBytes - 1, false));
    ASSERT_EQ(tightOut.size(), 1u);
    EXPECT_EQ(tightOut[0].text, kDiskFull);
    EXPECT_TRUE(tightOut[0].detail.contains(QStringLiteral("out"))) << tightOut[0].detail.toStdString();
    // On one disk the work files and the output add up.
    const std::int64_t both = need.workBytes + need.outputBytes;
    EXPECT_TRUE(CheckBeforeRun(c.project, c.settings, c.work, disksWith(both, both, true)).empty());
    EXPECT_EQ(CheckBeforeRun(c.project, c.settings, c.work, disksWith(both - 1, both - 1, true)).size(), 1u);
}

TEST(RunChecks, RunStopsBeforeEncodingAnything)
{
    QTemporaryDir dir;
    Project project;
    TAlbum *a = project.AddAlbum(QStringLiteral("A"));
    for (const char *name : {"here.jpg", "gone1.jpg", "gone2.jpg"}) {
        auto p = std::make_unique<TPhoto>();
        p->FileName = dir.filePath(QString::fromLatin1(name));
        a->AddPhoto(std::move(p));
    }
    writeTinyPicture(a->Photos[0]->FileName);
    const QString work = dir.filePath(QStringLiteral("work/"));
    ProductionJob job;
    job.setProject(&project);
    job.setWorkFolder(work);
    job.setFrameProducerFactory(ColourFrameProducer::factory());
    job.settings().mpegFolder = dir.filePath(QStringLiteral("out/"));
    QDir().mkpath(job.settings().mpegFolder);
    std::vector<JobMessage> messages;
    QObject::connect(&job, &ProductionJob::message, [&messages](const JobMessage &m) { messages.push_back(m); });
    ASSERT_TRUE(job.StartRun());
    ASSERT_TRUE(waitFor([&] { return !job.isRunning(); }, 60000));
    EXPECT_TRUE(job.result().isFailed());
    ASSERT_EQ(messages.size(), 1u) << "one message for all of them, not one per photo";
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("gone1.jpg")));
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("gone2.jpg")));
    EXPECT_TRUE(QDir(work).entryList({QStringLiteral("vst_*")}, QDir::Files).isEmpty());
}

TEST(WorkFiles, SuccessfulRunsLeaveNoWorkFilesUnlessAsked)
{
    QTemporaryDir dir;
    Project project;
    TAlbum *a = project.AddAlbum(QStringLiteral("A"));
    auto p = std::make_unique<TPhoto>();
    p->FileName = dir.filePath(QStringLiteral("a.jpg"));
    writeTinyPicture(p->FileName);
    a->AddPhoto(std::move(p));
    const QString work = dir.filePath(QStringLiteral("work/"));
    const QString out = dir.filePath(QStringLiteral("out/"));
    QDir().mkpath(work);
    QDir().mkpath(out);
    // A killed run's piece and a file that is not ours.
    writeFile(work + QStringLiteral("vst_movie_4.mpg.part1"), "piece");
    writeFile(work + QStringLiteral("notes.txt"), "mine");

    auto runOnce = [&](bool keep, const QString &folder) {
        ProductionJob job;
        job.setProject(&project);
        job.setWorkFolder(work);
        job.setFrameProducerFactory(ColourFrameProducer::factory());
        job.settings().mpegFolder = folder;
        job.settings().keepWorkFiles = keep;
        EXPECT_TRUE(job.StartRun());
        EXPECT_TRUE(waitFor([&] { return !job.isRunning(); }, 120000));
        return job.result();
    };
    ASSERT_TRUE(runOnce(true, out).ok());
    EXPECT_TRUE(QFileInfo::exists(work + MovieStreamName(0)));
    ASSERT_TRUE(runOnce(false, out).ok());
    EXPECT_EQ(QDir(work).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("notes.txt")});
    EXPECT_TRUE(QFileInfo::exists(out + ExportName(0)));
    // A failed run keeps them, to look at.
    QFile::remove(out + ExportName(0));
    QDir().mkpath(out + ExportName(0) + QStringLiteral("/x"));
    ASSERT_TRUE(runOnce(false, out).isFailed());
    EXPECT_TRUE(QFileInfo::exists(work + MovieStreamName(0)));
    // ... until the next run, which starts by removing what earlier runs left, also files it
    // would not write itself (a cancelled run of a larger project's fourth album).
    writeFile(work + MovieStreamName(3), "stale");
    QDir(out).removeRecursively();
    QDir().mkpath(out);
    ASSERT_TRUE(runOnce(true, out).ok());
    EXPECT_FALSE(QFileInfo::exists(work + MovieStreamName(3)));
    EXPECT_TRUE(QFileInfo::exists(work + MovieStreamName(0)));
    EXPECT_TRUE(QFileInfo::exists(work + QStringLiteral("notes.txt")));
}

TEST(WorkFiles, StagingFoldersOfEndedProcessesAreRemoved)
{
    QTemporaryDir dir;
    // A process that has ended: its id is free (until the system hands it out again).
    QProcess done;
    done.start(QStringLiteral("true"), {});
    ASSERT_TRUE(done.waitForStarted());
    const qint64 gone = done.processId();
    ASSERT_TRUE(done.waitForFinished());
    QProcess sleeper;
    sleeper.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(sleeper.waitForStarted());
    const QStringList names = {
        QStringLiteral(".vistrola-image-%1-abc123").arg(gone),
        QStringLiteral(".vistrola-image-%1-def456").arg(sleeper.processId()),
        QStringLiteral(".vistrola-image-%1-ghi789").arg(QCoreApplication::applicationPid()),
        QStringLiteral(".vistrola-image-XYZ123"),
    };
    for (const QString &n : names) {
        ASSERT_TRUE(QDir().mkpath(dir.filePath(n + QStringLiteral("/sources"))));
        ASSERT_TRUE(writeFile(dir.filePath(n + QStringLiteral("/image.bin")), "partial"));
    }
    EXPECT_TRUE(QFileInfo(ImageStagingTemplate(dir.path())).fileName().startsWith(
        QStringLiteral(".vistrola-image-%1-").arg(QCoreApplication::applicationPid())));
    EXPECT_EQ(RemoveStaleImageStaging(dir.path()), 1);
    QStringList left = QDir(dir.path()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    QStringList kept = {names[1], names[2], names[3]};
    left.sort();
    kept.sort();
    EXPECT_EQ(left, kept);
    sleeper.kill();
    sleeper.waitForFinished();
}
