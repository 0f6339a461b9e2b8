// The small pieces around the main window: the file-filter conversion, the busy runner's cancel
// and the splash window.

#include "app/busyrunner.h"
#include "app/prosplash.h"
#include "app/uiservices.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

using namespace vistrola;

TEST(FileFilter, PipeFiltersBecomeQtFilters)
{
    EXPECT_EQ(QtFileFilter(QStringLiteral("Vistrola 方案(*.vsa)|*.vsa")), QStringLiteral("Vistrola 方案(*.vsa)"));
    EXPECT_EQ(QtFileFilter(QStringLiteral("音乐文件 (*.mp3,*.wav)|*.mp3;*.wav")), QStringLiteral("音乐文件 (*.mp3,*.wav)"));
    EXPECT_EQ(QtFileFilter(QStringLiteral("TIFF 位图 (TIF;TIFF;FAX)|*.tif;*.tiff;*.fax|PaintBrush (PCX)|*.pcx")),
              QStringLiteral("TIFF 位图 (TIF;TIFF;FAX) (*.tif *.tiff *.fax);;PaintBrush (PCX) (*.pcx)"));
}

namespace {

class RecordingDisplay : public BusyDisplay {
public:
    int begins = 0, ends = 0, updates = 0;
    void busyBegin(ThreadedProgress &) override { ++begins; }
    void busyUpdate(ThreadedProgress &) override { ++updates; }
    void busyEnd() override { ++ends; }
};

} // namespace

TEST(BusyRunner, KeepsTheEventLoopRunningAndStopsOnCancel)
{
    RecordingDisplay display;
    BusyRunner runner(display);
    std::atomic<int> items{0};
    bool timerRan = false;
    bool runningSeenByTimer = false;
    // A click on Cancel arrives as an event while the work runs.
    QTimer::singleShot(50, [&] {
        timerRan = true;
        runningSeenByTimer = runner.isRunning();
        runner.cancel();
    });
    int ticks = 0;
    runner.run(
        [&](ThreadedProgress &p) {
            p.begin(1000000);
            while (!p.isCancelled()) {
                p.advance();
                ++items;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        },
        [&] { ++ticks; });
    EXPECT_TRUE(timerRan);
    EXPECT_TRUE(runningSeenByTimer);
    EXPECT_FALSE(runner.isRunning());
    EXPECT_GT(items.load(), 0);
    EXPECT_GE(ticks, 1);
    EXPECT_EQ(display.begins, 1);
    EXPECT_EQ(display.ends, 1);
}

TEST(BusyRunner, StatusTextsReachTheWindowOnce)
{
    ThreadedProgress p;
    QString text;
    EXPECT_FALSE(p.takeStatus(text));
    p.setStatus(QStringLiteral("正在保存方案....."));
    ASSERT_TRUE(p.takeStatus(text));
    EXPECT_EQ(text, QStringLiteral("正在保存方案....."));
    EXPECT_FALSE(p.takeStatus(text));
}

TEST(Splash, ClosesOnAClickOnThePicture)
{
    TfrmProSplash splash;
    EXPECT_EQ(splash.timSplash->interval(), 3000);
    EXPECT_TRUE(splash.lblVersion->text().startsWith(QLatin1Char('V')));
    QTimer::singleShot(0, [&] {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(splash.imgSplash, &press);
        QCoreApplication::sendEvent(splash.imgSplash, &release);
    });
    EXPECT_EQ(splash.exec(), int(QDialog::Accepted));
}
