// A production run killed with SIGKILL (the program and the tools it started) at any moment: the
// exported album stream is the previous run's or this run's complete one, never a part, and the
// next run starts from a clean work folder, removes what the killed run left aside and finishes.
// The run is the one the wizard starts, through the command line's `mpeg`.

#include "common/testutil.h"
#include "model/project.h"
#include "model/projectfile.h"
#include "production/tools/streamcheck.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <random>

#include <signal.h>
#include <unistd.h>

using namespace vistrola;

namespace {

// One album of `photos` photos of 320 x 240; the two versions differ in length.
QString writeProject(const QString &dir, int photos)
{
    Project project;
    TAlbum *album = project.AddAlbum(QStringLiteral("相册"));
    for (int i = 0; i < photos; ++i) {
        QImage img(320, 240, QImage::Format_RGB32);
        img.fill(QColor::fromHsv(i * 70 % 360, 200, 220));
        QPainter(&img).fillRect(40 + i * 10, 60, 120, 80, Qt::white);
        const QString path = dir + QStringLiteral("/p%1.jpg").arg(i);
        img.save(path, "JPEG", 90);
        auto photo = std::make_unique<TPhoto>();
        photo->FileName = path;
        photo->PhotoDelay = 2;
        photo->TransitionSpeed = 10;
        album->AddPhoto(std::move(photo));
    }
    const QString vsa = dir + QStringLiteral("/p%1.vsa").arg(photos);
    return SaveProject(project, vsa).ok() ? vsa : QString();
}

// Starts `vistrola-make mpeg` in a process group of its own, so the kill takes its tools too.
void start(QProcess &p, const QString &vsa, const QString &out, const QString &work)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VISTROLA_WORK_DIR"), work);
    p.setProcessEnvironment(env);
    p.setChildProcessModifier([] { ::setpgid(0, 0); });
    p.start(test::binDir() + QStringLiteral("/vistrola-make"), {QStringLiteral("mpeg"), vsa, QStringLiteral("--out"), out});
}

// A whole program stream: from its first pack header to the end code, with pictures.
bool completeStream(const QByteArray &bytes)
{
    return bytes.startsWith(QByteArray("\x00\x00\x01\xBA", 4)) && bytes.endsWith(QByteArray("\x00\x00\x01\xB9", 4))
           && ScanVideoStream(bytes).pictures > 0;
}

bool runToEnd(const QString &vsa, const QString &out, const QString &work)
{
    QProcess p;
    start(p, vsa, out, work);
    return p.waitForFinished(600000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

TEST(KilledRun, LeavesTheOldOrTheNewStreamAndTheNextRunCleansUp)
{
    VISTROLA_REQUIRE_TOOLS(QStringLiteral("mplex"), QStringLiteral("mpeg2enc"));
    QTemporaryDir dir;
    const QString older = writeProject(dir.path(), 2), newer = writeProject(dir.path(), 4);
    ASSERT_FALSE(older.isEmpty() || newer.isEmpty());
    const QString out = dir.filePath(QStringLiteral("out")), work = dir.filePath(QStringLiteral("work"));
    const QString reference = dir.filePath(QStringLiteral("reference"));
    QDir().mkpath(out);
    QDir().mkpath(reference);
    const QString stream = out + QStringLiteral("/album_1.mpg");

    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(runToEnd(newer, reference, work));
    const qint64 runMs = timer.elapsed();
    const QByteArray newBytes = test::readFile(reference + QStringLiteral("/album_1.mpg"));
    ASSERT_TRUE(runToEnd(older, out, work));
    QByteArray oldBytes = test::readFile(stream);
    ASSERT_TRUE(completeStream(oldBytes) && completeStream(newBytes));
    // The new album is twice as long: its stream is never taken for the old one.
    ASSERT_GT(newBytes.size(), oldBytes.size() * 3 / 2);

    std::mt19937 random(28u);
    // Mostly in the second half of the run, where the album's stream is written and committed.
    std::uniform_int_distribution<qint64> delayMs(runMs / 3, runMs + runMs / 2);
    int kills = 0;
    int seen[2] = {0, 0};
    for (int k = 0; k < 8; ++k) {
        QProcess p;
        start(p, newer, out, work);
        ASSERT_TRUE(p.waitForStarted());
        const qint64 delay = delayMs(random);
        const pid_t group = pid_t(p.processId());
        ASSERT_GT(group, 0);
        // The run may end before the kill comes; then there is nothing left to kill.
        if (!p.waitForFinished(int(delay)) && p.state() != QProcess::NotRunning) {
            ASSERT_EQ(::kill(-group, SIGKILL), 0);
            ++kills;
            p.waitForFinished(30000);
        }
        const QByteArray now = test::readFile(stream);
        // Two runs of one project may differ in the encoder's rate control, so the new stream is
        // recognised as a whole stream of the new album's length rather than by its bytes.
        const bool isNew = completeStream(now) && now.size() > oldBytes.size() * 3 / 2;
        const int version = now == oldBytes ? 0 : isNew ? 1 : -1;
        ASSERT_NE(version, -1) << "kill " << k << " after " << delay << " ms left " << now.size() << " bytes";
        ++seen[version];
        if (version == 1) {
            // Back to the old stream for the next kill.
            ASSERT_TRUE(runToEnd(older, out, work));
            oldBytes = test::readFile(stream);
            ASSERT_TRUE(completeStream(oldBytes) && oldBytes.size() * 3 / 2 < newBytes.size());
        }
    }
    // The next run finishes and leaves nothing aside, neither beside the stream nor in the work folder.
    ASSERT_TRUE(runToEnd(newer, out, work));
    EXPECT_TRUE(completeStream(test::readFile(stream)));
    EXPECT_EQ(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{QStringLiteral("album_1.mpg")});
    EXPECT_TRUE(QDir(work).entryList(QDir::Files | QDir::Hidden).isEmpty()) << QDir(work).entryList(QDir::Files).join(u' ').toStdString();
    std::printf("run of %lld ms, 8 tries, %d killed: old stream %d times, new stream %d times\n",
                static_cast<long long>(runMs), kills, seen[0], seen[1]);
}
