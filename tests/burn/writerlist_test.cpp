// Listing the writers for a window: off the calling thread, reported by a signal, and kept for the
// process when it came from the default backend.

#include "burnfixture.h"

#include "common/fakewriter.h"
#include "common/testutil.h"
#include "production/burn/speedlist.h"
#include "production/burn/writerlist.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

using namespace vistrola;
using namespace vistrola::test;

namespace {

// A backend that notes the thread it lists on.
class ThreadNotingWriter : public FakeDiscWriter {
public:
    WriterScan ListWriters() override
    {
        thread = QThread::currentThread();
        return FakeDiscWriter::ListWriters();
    }
    QThread *thread = nullptr;
};

// Waits for the list's next ready(); false after ten seconds.
bool waitReady(WriterList &list)
{
    QEventLoop loop;
    bool got = false;
    const auto c = QObject::connect(&list, &WriterList::ready, &loop, [&] {
        got = true;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(c);
    return got;
}

// Waits until `readies` reaches `count`; false after ten seconds. (Two ready() signals may arrive
// in one pass of the event loop, so they are counted, not awaited one by one.)
bool waitCount(const int &readies, int count)
{
    QElapsedTimer clock;
    clock.start();
    while (readies < count && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return readies >= count;
}

} // namespace

TEST(WriterList, ListsOffTheCallingThread)
{
    auto backend = std::make_shared<ThreadNotingWriter>();
    WriterList list(backend);
    list.start();
    EXPECT_TRUE(list.isListing() || list.isReady());
    ASSERT_TRUE(waitReady(list));
    EXPECT_NE(backend->thread, QThread::currentThread());
    ASSERT_EQ(list.scan().writers.size(), 2);
    EXPECT_EQ(SpeedList(list.scan().writers[1]),
              (QStringList{QStringLiteral("Max"), QStringLiteral("16X (2,400KB/s)"), QStringLiteral("12X (1,800KB/s)"),
                           QStringLiteral("08X (1,200KB/s)"), QStringLiteral("04X (600KB/s)")}));
    // Known now: start() answers at once with it, then lists again.
    backend->thread = nullptr;
    int readies = 0;
    QObject::connect(&list, &WriterList::ready, [&readies] { ++readies; });
    list.start();
    ASSERT_TRUE(waitCount(readies, 2));
    EXPECT_EQ(list.scan().writers.size(), 2);
    EXPECT_NE(backend->thread, nullptr);
}

// The default backend's (cdrdao's) last listing is kept for the process: a new list shows it at
// once and asks cdrdao again in the background.
TEST(WriterList, DefaultListingIsKeptForTheProcessAndListedAgain)
{
    QTemporaryDir dir;
    const QString calls = dir.filePath(QStringLiteral("calls"));
    PathOverride path(dir.path(), false);
    path.addScript(QStringLiteral("cdrdao"), "echo \"$1\" >> '" + calls.toUtf8() + "'\n"
                                             "[ \"$1\" = scanbus ] && echo 'ATA:1,0,0 TESTCO , CDRW , 1.0' >&2\n"
                                             "echo 'Maximum writing speed: 1411 kB/s'");
    WriterList::clearCache();
    {
        WriterList first;
        first.start();
        ASSERT_TRUE(waitReady(first));
        ASSERT_EQ(first.scan().writers.size(), 1);
        EXPECT_EQ(first.scan().writers[0].maxWriteSpeed, 8);
    }
    EXPECT_EQ(readFile(calls), QByteArray("scanbus\ndrive-info\n"));
    WriterList second;
    int readies = 0;
    QObject::connect(&second, &WriterList::ready, [&] {
        ++readies;
        EXPECT_EQ(second.scan().writers.size(), 1); // the kept listing, then the fresh one
    });
    second.start();
    ASSERT_TRUE(waitCount(readies, 2));
    EXPECT_EQ(readFile(calls), QByteArray("scanbus\ndrive-info\nscanbus\ndrive-info\n"));
    WriterList::clearCache();
}

// A cdrdao that never answers: the listing ends after its time-out, and a list that goes while
// cdrdao hangs stops it, so nothing holds the program's exit.
TEST(WriterList, AHungCdrdaoTimesOutAndIsStoppedWhenTheListGoes)
{
    QTemporaryDir dir;
    PathOverride path(dir.path(), false);
    path.addScript(QStringLiteral("cdrdao"), "exec /bin/sleep 60");
    WriterList::clearCache();
    {
        WriterList list;
        list.setTimeoutMs(300);
        list.start();
        ASSERT_TRUE(waitReady(list));
        EXPECT_FALSE(list.scan().available);
        EXPECT_TRUE(list.scan().error.contains(QStringLiteral("scanbus did not answer within 0.3 s")))
            << list.scan().error.toStdString();
    }
    {
        WriterList list; // the usual time-out, far longer than this test waits
        list.start();
        QThread::msleep(300);
    }
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(10000));
    EXPECT_LT(clock.elapsed(), 10000);
    WriterList::clearCache();
}
