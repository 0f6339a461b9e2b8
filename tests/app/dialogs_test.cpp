// The small pieces around the main window: the file-filter conversion, the busy runner's cancel
// and the splash window.

#include "widgets/busyrunner.h"
#include "widgets/desktopopener.h"
#include "app/prosplash.h"
#include "widgets/uiservices.h"
#include "common/testutil.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <atomic>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

using namespace vistrola;
using vistrola::test::writeFile;

// Each case pairs a pipe filter with the expected Qt filter and the expected hideDetails value.
TEST(FileFilter, PipeFiltersBecomeQtFiltersWithBothCases)
{
    struct Case {
        const char16_t *pipe;
        const char16_t *qt;
        bool hide;
    };
    const Case cases[] = {
        {u"Vistrola 方案(*.vsa)|*.vsa", u"Vistrola 方案(*.vsa) (*.vsa *.VSA)", true},
        {u"音乐文件 (*.mp3,*.wav)|*.mp3;*.wav", u"音乐文件 (*.mp3,*.wav) (*.mp3 *.MP3 *.wav *.WAV)", true},
        {u"TIFF 位图|*.tif;*.tiff|PaintBrush|*.pcx", u"TIFF 位图 (*.tif *.TIF *.tiff *.TIFF);;PaintBrush (*.pcx *.PCX)", false},
    };
    for (const Case &c : cases) {
        // Starting hide at the opposite of the expected value proves that QtFileFilter really
        // writes it.
        bool hide = !c.hide;
        EXPECT_EQ(QtFileFilter(QString::fromUtf16(c.pipe), &hide), QString::fromUtf16(c.qt));
        EXPECT_EQ(hide, c.hide) << QString::fromUtf16(c.pipe).toStdString();
    }
}

TEST(FileFilter, TheMusicDialogListsMusicFilesOfEitherCaseAndShowsTheTextAsWritten)
{
    QTemporaryDir dir;
    for (const char *name : {"a.mp3", "B.WAV", "c.wav", "d.txt", "e.mp3.txt"})
        ASSERT_TRUE(writeFile(dir.filePath(QString::fromLatin1(name)), "x"));
    bool hide = false;
    QFileDialog dialog(nullptr, QString(), dir.path(), QtFileFilter(QStringLiteral("音乐文件 (*.mp3,*.wav)|*.mp3;*.wav"), &hide));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::HideNameFilterDetails, hide);
    auto *model = dialog.findChild<QFileSystemModel *>();
    ASSERT_NE(model, nullptr);
    QEventLoop loop;
    // The loop waits for directoryLoaded, at most 5 seconds, and is skipped when the rows are
    // already there.
    QObject::connect(model, &QFileSystemModel::directoryLoaded, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    dialog.setDirectory(dir.path());
    if (model->rowCount(model->index(dir.path())) == 0)
        loop.exec();
    QStringList shown;
    const QModelIndex root = model->index(dir.path());
    for (int i = 0; i < model->rowCount(root); ++i)
        shown << model->index(i, 0, root).data().toString();
    // QStringList::sort compares case-sensitively, so "B.WAV" sorts before "a.mp3".
    shown.sort();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("B.WAV"), QStringLiteral("a.mp3"), QStringLiteral("c.wav")}));
    auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(combo, nullptr);
    // With hide set, the combo shows the description exactly as written, without the appended
    // pattern list.
    EXPECT_EQ(combo->itemText(0), QStringLiteral("音乐文件 (*.mp3,*.wav)"));
}

namespace {

// Counts the calls BusyRunner makes on its display, so the test can check one begin and one end.
class RecordingDisplay : public BusyDisplay {
public:
    int begins = 0, ends = 0, updates = 0;
    void busyBegin(ThreadedProgress &) override { ++begins; }
    void busyUpdate(ThreadedProgress &) override { ++updates; }
    void busyEnd() override { ++ends; }
};

} // namespace

TEST(BusyRunner, StartsAtOnceReportsByTicksAndEndsInItsCompletionAfterCancel)
{
    RecordingDisplay display;
    BusyRunner runner(display);
    std::atomic<bool> started{false};
    int ticks = 0, done = 0;
    // Starting at true proves that the completion really ran and saw isRunning() as false.
    bool runningInDone = true;
    ASSERT_TRUE(runner.start(
        [&](ThreadedProgress &p) {
            p.begin(1);
            started = true;
            // Until the Cancel button is pressed.
            while (!p.isCancelled())
                std::this_thread::yield();
        },
        [&] { ++ticks; },
        [&] {
            ++done;
            runningInDone = runner.isRunning();
        }));
    EXPECT_TRUE(runner.isRunning()) << "start returns while the work runs";
    EXPECT_EQ(display.begins, 1);
    // A second start while work runs is refused, and its callbacks are never used.
    EXPECT_FALSE(runner.start([](ThreadedProgress &) {}, {}, {})) << "one piece of work at a time";
    ASSERT_TRUE(test::waitFor([&] { return started.load(); }));
    // The worker loops until this cancel sets the flag it polls.
    runner.cancel();
    ASSERT_TRUE(test::waitFor([&] { return done == 1; }));
    EXPECT_FALSE(runner.isRunning());
    EXPECT_FALSE(runningInDone) << "the completion may start the next work";
    EXPECT_GE(ticks, 1);
    EXPECT_EQ(display.ends, 1);
}

TEST(DesktopOpener, TellsWhetherTheDesktopsOpenerManaged)
{
    // An opener that gives up (no program set up for the address) ends with an error status.
    for (const auto &[program, expected] : {std::pair{"true", true}, std::pair{"false", false}}) {
        // The programs true and false exit with success and failure, standing in for an opener
        // that succeeds and one that gives up.
        DesktopOpener opener(QString::fromLatin1(program));
        std::optional<bool> answer;
        QEventLoop loop;
        opener.open(QUrl(QStringLiteral("https://example.org/")), [&](bool ok) {
            answer = ok;
            loop.quit();
        });
        // A 10-second guard stops the loop; the loop is entered only if the answer has not already
        // arrived.
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        if (!answer)
            loop.exec();
        ASSERT_TRUE(answer.has_value()) << program;
        EXPECT_EQ(*answer, expected) << program;
    }
}

TEST(Splash, ClosesOnAClickOnThePicture)
{
    TfrmProSplash splash;
    EXPECT_EQ(splash.timSplash->interval(), 3000);
    EXPECT_TRUE(splash.lblVersion->text().startsWith(QLatin1Char('V')));
    // exec() blocks, so the clicks are posted to run inside the splash's own event loop.
    QTimer::singleShot(0, [&] {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(splash.imgSplash, &press);
        QCoreApplication::sendEvent(splash.imgSplash, &release);
    });
    EXPECT_EQ(splash.exec(), int(QDialog::Accepted));
}
