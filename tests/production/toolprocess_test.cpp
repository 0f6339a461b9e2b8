// The one way outside tools run (ToolProcess) and the one way results are committed (AsideFile),
// with small shell scripts standing in for the tools.

#include "common/testutil.h"
#include "production/tools/asidefile.h"
#include "production/tools/toollog.h"
#include "production/tools/toolprocess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <utility>
#include <vector>

using namespace vistrola;
using namespace vistrola::test;

namespace {

// A fake tool: a shell script in `dir`, started by its path.
QString fakeTool(const QTemporaryDir &dir, const QByteArray &body)
{
    const QString path = dir.filePath(QStringLiteral("fake-tool"));
    writeFile(path, "#!/bin/sh\n" + body + "\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

bool processAlive(const QString &pidFile)
{
    const int pid = readFile(pidFile).trimmed().toInt();
    return pid > 0 && ::kill(pid, 0) == 0;
}

} // namespace

TEST(ToolProcess, OneOutcomeForEveryEnding)
{
    QTemporaryDir dir;
    struct Case {
        const char *script;
        ToolResult::Outcome outcome;
        int exitCode;
        const char *reason;
    } cases[] = {
        {"echo fine", ToolResult::Done, 0, ""},
        {"echo '**ERROR: [tool] the input is broken' >&2; echo '   INFO: [tool] bye' >&2; exit 3", ToolResult::Failed, 3,
         "fake-tool ended with exit status 3: the input is broken"},
        {"kill -SEGV $$", ToolResult::Failed, -1, "fake-tool crashed"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.script);
        ToolProcess tool(fakeTool(dir, c.script), QStringLiteral("fake"));
        tool.errorText = MjpegtoolsError;
        const ToolResult r = tool.run();
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_TRUE(r.started);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.reason, QString::fromUtf8(c.reason));
        // Asking again gives the same outcome.
        EXPECT_EQ(tool.finish().outcome, c.outcome);
    }

    ToolProcess missing(QStringLiteral("no-such-tool-here"), QStringLiteral("some-package"));
    const ToolResult r = missing.run();
    EXPECT_TRUE(r.isFailed());
    EXPECT_FALSE(r.started);
    EXPECT_EQ(r.reason, QStringLiteral("no-such-tool-here was not found on the PATH; install some-package"));
}

TEST(ToolProcess, LinesOfBothChannelsAsTheyCome)
{
    QTemporaryDir dir;
    ToolProcess tool(fakeTool(dir, "printf 'one\\r\\ntwo\\n\\n   \\n' ; printf 'err 1\\n' >&2; printf '10%%\\r20%%\\rlast'"),
                     QStringLiteral("fake"));
    std::vector<std::pair<ToolProcess::Channel, QString>> lines;
    tool.onLine = [&lines](ToolProcess::Channel c, const QString &line) { lines.emplace_back(c, line); };
    ASSERT_TRUE(tool.run().ok());
    using C = ToolProcess::Channel;
    std::vector<std::pair<C, QString>> out, err;
    for (const auto &l : lines)
        (l.first == C::Output ? out : err).push_back(l);
    EXPECT_EQ(out, (std::vector<std::pair<C, QString>>{{C::Output, QStringLiteral("one")},
                                                       {C::Output, QStringLiteral("two")},
                                                       {C::Output, QStringLiteral("10%")},
                                                       {C::Output, QStringLiteral("20%")},
                                                       {C::Output, QStringLiteral("last")}}));
    EXPECT_EQ(err, (std::vector<std::pair<C, QString>>{{C::Errors, QStringLiteral("err 1")}}));
}

// A tool that ignores SIGTERM is killed when the run is cancelled, and the run ends cancelled.
TEST(ToolProcess, CancelKillsAToolThatIgnoresTerminate)
{
    QTemporaryDir dir;
    const QString pidFile = dir.filePath(QStringLiteral("pid"));
    // The ignored signal stays ignored across exec, so sleep itself ignores SIGTERM.
    ToolProcess tool(fakeTool(dir, "echo $$ > \"$1\"; trap '' TERM; echo started; exec sleep 60"), QStringLiteral("fake"));
    tool.setArguments({pidFile});
    tool.setStopTimes({50, 300});
    bool started = false;
    tool.onLine = [&started](ToolProcess::Channel, const QString &line) { started = started || line == QLatin1String("started"); };
    QElapsedTimer clock;
    tool.cancelRequested = [&] {
        if (started && !clock.isValid())
            clock.start();
        return clock.isValid();
    };
    const ToolResult r = tool.run();
    EXPECT_TRUE(r.isCancelled());
    EXPECT_TRUE(started);
    // Terminate was ignored for its grace period, then the tool was killed.
    EXPECT_GE(clock.elapsed(), 300);
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_FALSE(tool.isRunning());
    EXPECT_FALSE(processAlive(pidFile));
}

TEST(ToolProcess, FailFromALineStopsTheTool)
{
    QTemporaryDir dir;
    const QString pidFile = dir.filePath(QStringLiteral("pid"));
    ToolProcess tool(fakeTool(dir, "echo $$ > \"$1\"; echo 'FATAL first'; echo 'FATAL second'; exec sleep 60"),
                     QStringLiteral("fake"));
    tool.setArguments({pidFile});
    tool.onLine = [&tool](ToolProcess::Channel, const QString &line) {
        if (line.startsWith(QLatin1String("FATAL")))
            tool.fail(line.mid(6));
    };
    QElapsedTimer clock;
    clock.start();
    const ToolResult r = tool.run();
    EXPECT_TRUE(r.isFailed());
    EXPECT_TRUE(r.started);
    EXPECT_EQ(r.reason, QStringLiteral("first"));
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_FALSE(processAlive(pidFile));
}

TEST(ToolProcess, InputToAToolThatEndsEarly)
{
    QTemporaryDir dir;
    ToolProcess tool(fakeTool(dir, "head -c 10 >/dev/null; echo '**ERROR: [tool] bad header' >&2; exit 1"),
                     QStringLiteral("fake"));
    tool.errorText = MjpegtoolsError;
    QString why;
    ASSERT_TRUE(tool.start(&why));
    const QByteArray block(1 << 20, 'x');
    bool written = true;
    for (int i = 0; i < 64 && written; ++i)
        written = tool.write(block.constData(), block.size(), &why);
    EXPECT_FALSE(written);
    EXPECT_TRUE(why.contains(QStringLiteral("bad header"))) << why.toStdString();
    const ToolResult r = tool.finish();
    EXPECT_TRUE(r.isFailed());
    EXPECT_EQ(r.reason, why);
}

TEST(AsideFile, CommittedInOneStepOrNotAtAll)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("result.mpg"));
    ASSERT_TRUE(writeFile(target, "old"));
    const auto entries = [&dir] { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); };
    {
        // Not committed (a failure, a cancel): the old result stays, the aside file goes.
        AsideFile out(target);
        EXPECT_EQ(out.path(), PartPath(target));
        ASSERT_TRUE(writeFile(out.path(), "half"));
        EXPECT_EQ(readFile(target), QByteArray("old"));
    }
    EXPECT_EQ(entries(), QStringList{QStringLiteral("result.mpg")});
    {
        ASSERT_TRUE(writeFile(PartPath(target), "stale aside file of an interrupted run"));
        AsideFile out(target);
        EXPECT_FALSE(QFileInfo::exists(out.path()));
        ASSERT_TRUE(writeFile(out.path(), "new"));
        QString why;
        ASSERT_TRUE(out.commit(&why)) << why.toStdString();
    }
    EXPECT_EQ(readFile(target), QByteArray("new"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("result.mpg")});
    {
        // A target that cannot be replaced: the reason, and no aside file left.
        const QString folder = dir.filePath(QStringLiteral("taken"));
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/inside")));
        AsideFile out(folder);
        ASSERT_TRUE(writeFile(out.path(), "new"));
        QString why;
        EXPECT_FALSE(out.commit(&why));
        EXPECT_TRUE(why.contains(QStringLiteral("cannot rename"))) << why.toStdString();
        EXPECT_FALSE(QFileInfo::exists(out.path()));
    }
}
