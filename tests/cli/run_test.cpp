// vistrola-make runs with the real tools: the log as the run goes, --verbose, a folder as the
// image's --out, and what a run leaves behind.

#include "common/testutil.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace vistrola::test;

namespace {

// Starts vistrola-make from binDir() without waiting for it, with VISTROLA_WORK_DIR set to the
// given folder, so a test can watch or kill the running process. finish() waits up to ten minutes.
// It returns -1 unless the process exited normally, so a killed or crashed run never looks like
// exit code 0.
struct Started {
    QProcess process;
    explicit Started(const QStringList &args, const QString &workDir)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VISTROLA_WORK_DIR"), workDir);
        process.setProcessEnvironment(env);
        process.start(binDir() + QStringLiteral("/vistrola-make"), args);
        process.waitForStarted();
    }
    int finish()
    {
        process.waitForFinished(600000);
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
};

// The files a run leaves in its work folder, those named vst_* or videocd.*. They should be gone
// after a normal run and still there with --keep-work-files.
QStringList runFiles(const QString &workDir)
{
    return QDir(workDir).entryList({QStringLiteral("vst_*"), QStringLiteral("videocd.*")}, QDir::Files);
}

} // namespace

// The log is polled every 20 ms for up to two minutes. The test notes whether the process was
// still running when the photo line first appeared, then kills it. The header and start line must
// already be in the file, so lines have to reach the log as they happen.
TEST(CliRun, LogIsWrittenAsTheRunGoes)
{
    VISTROLA_REQUIRE_TOOLS(QStringLiteral("mplex"));
    QTemporaryDir dir;
    const QString vsa = dir.filePath(QStringLiteral("s.vsa"));
    ASSERT_EQ(runMake({QStringLiteral("sample"), QStringLiteral("--out"), vsa}).exitCode, 0);
    // Long albums: every photo held for a minute.
    QByteArray text = readFile(vsa);
    // The replace only takes effect if the sample writes exactly ` PhotoDelay="2"`; otherwise the
    // run stays short.
    text.replace(" PhotoDelay=\"2\"", " PhotoDelay=\"60\"");
    ASSERT_TRUE(writeFile(vsa, text));
    const QString log = dir.filePath(QStringLiteral("run.log"));
    Started run({QStringLiteral("mpeg"), vsa, QStringLiteral("--out"), dir.path(), QStringLiteral("--log"), log},
                dir.filePath(QStringLiteral("work")));

    // The log holds the first steps while the run is still going; a killed run keeps them.
    QElapsedTimer clock;
    clock.start();
    bool seenWhileRunning = false;
    while (run.process.state() == QProcess::Running && clock.elapsed() < 120000) {
        if (readFile(log).contains("Preparing photo <spring_1.jpg>")) {
            seenWhileRunning = run.process.state() == QProcess::Running;
            break;
        }
        QThread::msleep(20);
    }
    run.process.kill();
    run.finish();
    EXPECT_TRUE(seenWhileRunning);
    const QByteArray written = readFile(log);
    EXPECT_TRUE(written.startsWith("Vistrola Professional ")) << written.left(200).toStdString();
    EXPECT_TRUE(written.contains("\nStarting to make the video…\n"));
}

// In --verbose mode each status goes to stderr once. The per-album final step is expected three
// times, once for each of the sample's three albums.
TEST(CliRun, VerbosePrintsEachStatusOnce)
{
    VISTROLA_REQUIRE_TOOLS(QStringLiteral("mplex"));
    QTemporaryDir dir;
    const QString vsa = dir.filePath(QStringLiteral("s.vsa"));
    ASSERT_EQ(runMake({QStringLiteral("sample"), QStringLiteral("--out"), vsa}).exitCode, 0);
    // One fixed transition instead of the sample's random ones: a drawn transition that needs the
    // encoder's second, tighter pass would rightly show an album's statuses twice.
    const QByteArray fixed = readFile(vsa).replace(QStringLiteral("随机选择").toUtf8(), QStringLiteral("淡入").toUtf8());
    ASSERT_TRUE(writeFile(vsa, fixed));
    Started run({QStringLiteral("mpeg"), vsa, QStringLiteral("--out"), dir.path(), QStringLiteral("--verbose")},
                dir.filePath(QStringLiteral("work")));
    // gtest builds the streamed message only when the assertion fails, so on success stderr is
    // still unread on the next line.
    ASSERT_EQ(run.finish(), 0) << run.process.readAllStandardError().toStdString();
    const QString err = QString::fromUtf8(run.process.readAllStandardError());
    EXPECT_EQ(err.count(QStringLiteral("Starting to make the video…")), 1) << err.toStdString();
    EXPECT_EQ(err.count(QStringLiteral("Preparing photo <spring_1.jpg>")), 1);
    EXPECT_EQ(err.count(QStringLiteral("Making the final video of the current album…")), 3);
    EXPECT_TRUE(err.contains(QStringLiteral("Mplex Info:")));
}

// A hidden staging folder is named after the pid of a `true` process that has already exited.
// After the build, the output folder must hold only the bin and cue named after the project,
// nothing hidden. The leftover must therefore have been removed.
TEST(CliRun, FolderAsImageOutputAndNoLeftovers)
{
    VISTROLA_REQUIRE_TOOLS(QStringLiteral("mpeg2enc"), QStringLiteral("mplex"), QStringLiteral("vcdxbuild"));
    QTemporaryDir dir;
    const QString vsa = dir.filePath(QStringLiteral("我的 trip.vsa"));
    ASSERT_EQ(runMake({QStringLiteral("sample"), QStringLiteral("--out"), vsa}).exitCode, 0);
    const QString out = dir.filePath(QStringLiteral("discs"));
    const QString work = dir.filePath(QStringLiteral("work"));
    QDir().mkpath(out);
    // What a killed build left: its staging folder, named after a process that has ended.
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    ASSERT_TRUE(ended.waitForStarted());
    // The pid is read while `true` runs, and the folder is created only after the process has
    // exited, so no live process owns that name.
    const QString stale = out + QStringLiteral("/.vistrola-image-%1-Ab12Cd").arg(ended.processId());
    ASSERT_TRUE(ended.waitForFinished());
    ASSERT_TRUE(QDir().mkpath(stale + QStringLiteral("/sources")));
    ASSERT_TRUE(writeFile(stale + QStringLiteral("/image.bin"), QByteArray(4096, 'x')));

    Started run({QStringLiteral("image"), vsa, QStringLiteral("--out"), out + QLatin1Char('/')}, work);
    ASSERT_EQ(run.finish(), 0) << run.process.readAllStandardError().toStdString();
    EXPECT_EQ(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("我的 trip.bin"), QStringLiteral("我的 trip.cue")}));
    // --out was given with a trailing slash, yet the printed path must join the folder and file
    // with a single slash.
    EXPECT_TRUE(QString::fromUtf8(run.process.readAllStandardOutput()).contains(out + QStringLiteral("/我的 trip.cue")));
    EXPECT_EQ(runFiles(work), QStringList()) << "a successful run removes its work files";

    // Same project and output folder without a trailing slash. With --keep-work-files, the movie
    // and menu MPEGs must stay in the work folder.
    Started kept({QStringLiteral("image"), vsa, QStringLiteral("--out"), out, QStringLiteral("--keep-work-files")}, work);
    ASSERT_EQ(kept.finish(), 0) << kept.process.readAllStandardError().toStdString();
    EXPECT_TRUE(runFiles(work).contains(QStringLiteral("vst_movie_0.mpg")));
    EXPECT_TRUE(runFiles(work).contains(QStringLiteral("vst_menu_0.mpg")));
}
