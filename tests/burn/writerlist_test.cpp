// Listing the writers for a window: off the calling thread, reported by a signal, and kept for the
// process when it came from the default backend.

#include "burnfixture.h"

#include "common/fakewriter.h"
#include "common/testutil.h"
#include "production/burn/speedlist.h"
#include "production/burn/writerlist.h"

#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QTemporaryDir>
#include <QThread>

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
    // Known now: start() answers again without listing.
    backend->thread = nullptr;
    list.start();
    ASSERT_TRUE(waitReady(list));
    EXPECT_EQ(backend->thread, nullptr);
}

// The default backend (cdrdao) is asked once per process; refresh() asks again.
TEST(WriterList, DefaultListingIsKeptForTheProcess)
{
    QTemporaryDir dir;
    const QString calls = dir.filePath(QStringLiteral("calls"));
    PathGuard path(dir.path(), false);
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
    WriterList second;
    second.start();
    ASSERT_TRUE(waitReady(second));
    EXPECT_EQ(second.scan().writers.size(), 1);
    EXPECT_EQ(readFile(calls), QByteArray("scanbus\ndrive-info\n"));
    second.refresh();
    ASSERT_TRUE(waitReady(second));
    EXPECT_EQ(readFile(calls).count("scanbus"), 2);
    WriterList::clearCache();
}
