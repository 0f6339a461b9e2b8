// A save killed with SIGKILL at any moment leaves the file as it was before or as the save
// meant it to be, never cut short or mixed, and what the killed save left beside it is gone once
// the next save has run. A child process saves the same file over and over, alternating between
// two versions, and is killed after a random time; many times over, so the kills land in every
// phase of a save (creating the temporary file, writing, committing it under the real name).

#include "common/testutil.h"
#include "editor/editsave.h"
#include "model/projectfile.h"
#include "savework.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <random>

#include <signal.h>

using namespace vistrola;

namespace {

struct KillCase {
    const char *what; // the child's mode
    const char *file; // the file it saves, in a folder of its own
    int kills;
};

// Saves version `version` as the program does.
bool save(const KillCase &c, const QString &path, int version)
{
    if (QLatin1String(c.what) == QLatin1String("project")) {
        Project p;
        killtest::MakeProject(p, version);
        return SaveProject(p, path).ok();
    }
    return SaveEditImage(path, killtest::EditorPicture(version)).ok();
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

class KilledWhileSaving : public ::testing::TestWithParam<KillCase> {};

} // namespace

TEST_P(KilledWhileSaving, LeavesTheOldOrTheNewFileAndTheNextSaveSucceeds)
{
    const KillCase c = GetParam();
    QTemporaryDir reference, work;
    ASSERT_TRUE(reference.isValid() && work.isValid());
    const QString name = QString::fromLatin1(c.file);
    const QString path = work.filePath(name);

    // The two versions as complete saves write them, and how long one save of the larger takes.
    QByteArray expected[2];
    qint64 saveMs = 1;
    for (int v = 0; v < 2; ++v) {
        const QString ref = reference.filePath(QStringLiteral("v%1-").arg(v) + name);
        QElapsedTimer timer;
        timer.start();
        ASSERT_TRUE(save(c, ref, v));
        saveMs = std::max(saveMs, timer.elapsed());
        expected[v] = test::readFile(ref);
        ASSERT_FALSE(expected[v].isEmpty());
    }
    ASSERT_NE(expected[0], expected[1]);
    ASSERT_TRUE(save(c, path, 0));

    const QString child = test::binDir() + QStringLiteral("/vistrola-savechild");
    ASSERT_TRUE(QFileInfo(child).isExecutable()) << child.toStdString();
    std::mt19937 random(20261213u + unsigned(c.kills));
    // Up to four saves of the larger version: the kill falls anywhere in the first few saves.
    std::uniform_int_distribution<qint64> delayUs(0, saveMs * 4000 + 2000);
    int seen[2] = {0, 0};
    int leftAside = 0;
    for (int k = 0; k < c.kills; ++k) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(child, {QString::fromLatin1(c.what), path});
        ASSERT_TRUE(p.waitForReadyRead(30000)) << "the child did not start";
        const qint64 delay = delayUs(random);
        QThread::usleep(static_cast<unsigned long>(delay));
        ASSERT_EQ(::kill(pid_t(p.processId()), SIGKILL), 0);
        ASSERT_TRUE(p.waitForFinished(30000));
        ASSERT_EQ(p.exitStatus(), QProcess::CrashExit) << "the child stopped on its own: " << p.exitCode();

        const QByteArray now = test::readFile(path);
        const int version = now == expected[0] ? 0 : now == expected[1] ? 1 : -1;
        ASSERT_NE(version, -1) << "kill " << k << " after " << delay << " µs left " << now.size()
                               << " bytes, neither version (" << expected[0].size() << ", "
                               << expected[1].size() << ")";
        ++seen[version];
        leftAside += int(entries(work.path()).size()) - 1;
    }
    // The next save succeeds. A kill in the instant between the save's temporary file being named and
    // renamed over the file can leave that copy beside it ("NAME.XXXXXX"); nothing else may be left,
    // and such a copy is not removed on a guess, since a user's own file can have the same shape.
    ASSERT_TRUE(save(c, path, 0));
    EXPECT_EQ(test::readFile(path), expected[0]);
    const QRegularExpression aside(QStringLiteral("^") + QRegularExpression::escape(name) + QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    for (const QString &entry : entries(work.path()))
        EXPECT_TRUE(entry == name || aside.match(entry).hasMatch()) << entry.toStdString();
    std::printf("%s: %d kills, old file %d times, new file %d times, %d files left aside before the next save\n",
                c.file, c.kills, seen[0], seen[1], leftAside);
}

INSTANTIATE_TEST_SUITE_P(Saves, KilledWhileSaving,
                         ::testing::Values(KillCase{"project", "album.vsa", 30}, KillCase{"editor", "photo.jpg", 12},
                                           KillCase{"editor", "photo.png", 12}, KillCase{"editor", "photo.tif", 12}),
                         [](const ::testing::TestParamInfo<KillCase> &info) {
                             return std::string(info.param.what) + "_"
                                    + QFileInfo(QString::fromLatin1(info.param.file)).suffix().toStdString();
                         });
