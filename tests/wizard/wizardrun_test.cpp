// Whole production runs driven through the wizard's controls, with the real renderer, encoders,
// multiplexer and image builder: converting to an image file (read back with vcd-info), burning
// with a fake writer, cancelling, a failing run, and the advanced options reaching the encoder.

#include "wizardfixture.h"

#include "common/testutil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

using namespace vistrola;
using namespace vistrola::test;

namespace {

// Files under `folder` whose names end with `suffix`.
QStringList filesEndingWith(const QString &folder, const QString &suffix)
{
    // Walks `folder` and its subfolders, hidden files included; the tests use it to find leftover
    // ".part" files.
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        if (f.endsWith(suffix))
            found << f;
    }
    return found;
}

int stepIcon(WizardFixture &f, const char *name)
{
    // Reads the step label's "stepIcon" dynamic property; a missing property gives 0.
    return f.control<QLabel>(name)->property("stepIcon").toInt();
}

} // namespace

TEST(WizardRun, ConvertToAnImageFileThroughThePages)
{
    VISTROLA_REQUIRE_TOOLS(QStringLiteral("mpeg2enc"), QStringLiteral("mplex"), QStringLiteral("vcdxbuild"),
                           QStringLiteral("vcd-info"));
    // Two albums of two photos each, the first with music, so the run covers more than one album.
    auto project = sampleProject(2, 2, 1, /*music=*/true);
    WizardFixture f(*project);
    QTemporaryDir out;
    f.click("rdbTransferCurProject");
    // The name has no extension. The image becomes "相册 disc.bin", with its ".cue" beside it.
    f.control<QLineEdit>("txtOutputFile")->setText(out.filePath(QStringLiteral("相册 disc")));
    f.walkToLastPage();

    bool runningSeen = false;
    // runStarted is handled while the run is going on. Then the Make button reads "取消", and Close
    // and Previous are disabled.
    QObject::connect(&f.window(), &TfrmProMake::runStarted, [&] {
        runningSeen = f.makeText() == QStringLiteral("取消") && !f.control<QPushButton>("btnClose")->isEnabled()
                      && !f.control<QPushButton>("btnPrevious")->isEnabled();
    });
    const OpResult r = f.runToEnd();
    ASSERT_TRUE(r.ok()) << r.message.toStdString() << "\n" << f.log().toStdString();
    EXPECT_TRUE(runningSeen);

    const QString bin = out.filePath(QStringLiteral("相册 disc.bin"));
    ASSERT_EQ(f.fake().messages.size(), 1u);
    EXPECT_EQ(f.fake().messages[0].text, QStringLiteral("你的数码照片已经顺利转换到一个视频映像文件 '") + bin + QStringLiteral("'."));
    EXPECT_EQ(f.fake().messages[0].icon, MsgIcon::Information);

    // The total bar: nothing during the menu, at least M with the first frame, 50 + 900 after the
    // last album, 1000 with the image, then back to 0.
    const std::vector<int> &t = f.totals;
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t.back(), 0);
    EXPECT_GE(t.front(), 50);
    // The final 0 is left out, because the bar returns to 0 after the run.
    EXPECT_TRUE(std::is_sorted(t.begin(), t.end() - 1));
    EXPECT_NE(std::find(t.begin(), t.end(), 50 + 450), t.end()); // first of two albums multiplexed
    EXPECT_NE(std::find(t.begin(), t.end(), 950), t.end());
    // The last value before that reset is 1000.
    EXPECT_EQ(t[t.size() - 2], 1000);

    const QString log = f.log();
    // Each tool's log output must begin a line, either at the log's start or after a newline.
    for (const char *prefix : {"Vistrola 专业版 ", "M2V Debug:", "All2MPEG Debug:", "Mplex ", "MPG2VCD Log:"})
        EXPECT_TRUE(log.contains(QLatin1Char('\n') + QString::fromUtf8(prefix)) || log.startsWith(QString::fromUtf8(prefix)))
            << prefix;

    // Idle again, steps as the run left them; burning never took part.
    EXPECT_EQ(f.control<QLabel>("lblStatus")->text(), QStringLiteral("空闲"));
    EXPECT_EQ(f.control<QProgressBar>("prbTotal")->value(), 0);
    EXPECT_EQ(f.makeText(), QStringLiteral("开始"));
    EXPECT_TRUE(f.control<QPushButton>("btnClose")->isEnabled());
    EXPECT_EQ(stepIcon(f, "imgStep1"), int(StepIcon::Yes));
    EXPECT_EQ(stepIcon(f, "imgStep3"), int(StepIcon::Yes));
    EXPECT_FALSE(f.control<QLabel>("lblStep4")->isEnabled());
    // No burn request reached the fake writer in a conversion run.
    EXPECT_TRUE(f.writer().requests().empty());

    // vcd-info reads the cue file written next to the bin and must recognise a VCD 2.0.
    const RunResult info = run(QStringLiteral("vcd-info"), {QStringLiteral("--no-banner"), QStringLiteral("--cue-file"),
                                                            out.filePath(QStringLiteral("相册 disc.cue"))});
    EXPECT_EQ(info.exitCode, 0) << info.err.toStdString();
    EXPECT_TRUE(info.out.contains("VCD 2.0 detected")) << info.out.toStdString();
}

TEST(WizardRun, BurningAsksToRetryAFailedStartAndUsesThePageTwoSettings)
{
    VISTROLA_REQUIRE_TOOLS(QStringLiteral("mpeg2enc"), QStringLiteral("mplex"), QStringLiteral("vcdxbuild"),
                           QStringLiteral("vcd-info"), QStringLiteral("cdrdao"));
    auto project = sampleProject(1, 1, 1);
    WizardFixture f(*project);
    // Outcomes are used in order. The first burn start fails with NoDisc; the retried one
    // succeeds.
    f.writer().outcomes = {BurnOutcome::startFailed(BurnProblem::NoDisc, QStringLiteral("no disc in the drive")),
                           BurnOutcome::done()};
    EXPECT_TRUE(f.control<QRadioButton>("rdbBurnCurProject")->isChecked());
    // Make moves to page 2, where the speed, method and test-only controls are set.
    f.click("btnMake");
    auto *speeds = f.control<QComboBox>("cmbSpeed");
    speeds->setCurrentIndex(speeds->findText(QStringLiteral("08X (1,200KB/s)")));
    f.click("rdbDAO");
    f.control<QCheckBox>("chkTestOnly")->setChecked(true);
    f.walkToLastPage();
    // Answers are used in order: Ok for the insert-disc prompt, then Retry for the failure
    // question.
    f.fake().answers = {QMessageBox::Ok, QMessageBox::Retry};
    // The run's stage, read by the window's thread while the run waits for the answer.
    RunStage stageAsked = RunStage::None;
    // The stage is read at the moment the job asks its question, which must fall in the Burning
    // stage.
    QObject::connect(&f.window().job(), &ProductionJob::question, [&] { stageAsked = f.window().job().stage(); });
    const OpResult r = f.runToEnd();
    EXPECT_EQ(stageAsked, RunStage::Burning);
    EXPECT_EQ(f.window().job().stage(), RunStage::None);
    ASSERT_TRUE(r.ok()) << r.message.toStdString() << "\n" << f.log().toStdString();

    const QStringList texts = f.fake().texts();
    // Three messages: the insert prompt, the retry question, and the success message.
    ASSERT_EQ(texts.size(), 3) << texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(texts[0], QStringLiteral("请在你的 CD-RW 驱动器中插入了一张空白 CD。"));
    EXPECT_EQ(texts[1], QStringLiteral("刻录 CD 失败。请确认你已经在你的 CD-RW 驱动器中插入了一张空白 CD。你想要重试吗？"));
    EXPECT_EQ(f.fake().messages[1].buttons, QMessageBox::Retry | QMessageBox::Cancel);
    EXPECT_EQ(f.fake().messages[1].icon, MsgIcon::Error);
    EXPECT_EQ(texts[2], QStringLiteral("恭喜! 你的照片 VCD 已经顺利创建。"));

    const auto requests = f.writer().requests();
    // Two requests were made, the failed start and its retry; the retry carries page 2's device,
    // speed 8, DAO and test write.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].device, QStringLiteral("/dev/sr0"));
    EXPECT_EQ(requests[1].speed, 8);
    EXPECT_EQ(requests[1].method, WriteMethod::wmDAO);
    EXPECT_TRUE(requests[1].testWrite);
    // A good burn ends the test writes; the bar went through 900 (image) to 1000.
    EXPECT_FALSE(f.control<QCheckBox>("chkTestOnly")->isChecked());
    EXPECT_NE(std::find(f.totals.begin(), f.totals.end(), 900), f.totals.end());
    EXPECT_NE(std::find(f.totals.begin(), f.totals.end(), 1000), f.totals.end());
    EXPECT_EQ(stepIcon(f, "imgStep4"), int(StepIcon::Yes));
}

TEST(WizardRun, CancelStopsCleanlyAndTheNextRunStartsAfresh)
{
    VISTROLA_REQUIRE_TOOLS(QStringLiteral("mplex"));
    // Four photos of eight seconds each make a run long enough to cancel partway through.
    auto project = sampleProject(1, 4, 8);
    WizardFixture f(*project);
    QTemporaryDir out;
    f.click("rdbTransferMPEG");
    f.control<QLineEdit>("txtMPEGDirectory")->setText(out.path());
    f.walkToLastPage();

    // Once the bar moves: the close box asks (No: the run goes on, the window stays), then the
    // cancel button asks (Yes).
    bool closed = true;
    bool asked = false;
    auto *total = f.control<QProgressBar>("prbTotal");
    // On the first non-zero value of the bar, close() is tried (answered No, so it returns false),
    // then the Make button, now the cancel button, is clicked (answered Yes). `asked` stops a
    // second attempt.
    QObject::connect(total, &QProgressBar::valueChanged, &f.window(), [&](int v) {
        if (v == 0 || asked)
            return;
        asked = true;
        closed = f.window().close();
        f.click("btnMake");
    });
    f.fake().answers = {QMessageBox::No, QMessageBox::Yes};
    const OpResult r = f.runToEnd();
    EXPECT_TRUE(r.isCancelled()) << r.message.toStdString();
    EXPECT_FALSE(closed);
    EXPECT_TRUE(f.window().isVisible());
    EXPECT_EQ(f.fake().texts(), QStringList(2, QStringLiteral("你确认想要取消当前的刻录操作吗？")));
    EXPECT_EQ(f.control<QLabel>("lblStatus")->text(), QStringLiteral("空闲"));
    // The step that was going on and the time left show the run stopped.
    EXPECT_EQ(f.control<QLabel>("txtRemainingTime")->text(), QStringLiteral("已取消"));
    // No step may still show the in-progress icon after a cancel.
    for (const char *step : {"imgStep1", "imgStep2", "imgStep3", "imgStep4"})
        EXPECT_NE(stepIcon(f, step), int(StepIcon::Sign)) << step;
    EXPECT_EQ(total->value(), 0);
    EXPECT_EQ(f.control<QProgressBar>("prbCurrent")->value(), 0);
    EXPECT_EQ(f.makeText(), QStringLiteral("开始"));
    EXPECT_TRUE(f.control<QPushButton>("btnPrevious")->isEnabled());
    // Neither the output folder nor the work folder may keep output or partial files.
    EXPECT_TRUE(QDir(out.path()).isEmpty());
    EXPECT_TRUE(filesEndingWith(f.workFolder(), QStringLiteral(".part")).isEmpty());

    // The same window runs again from the first album, to the end.
    for (auto &photo : project->Albums[0]->Photos)
        photo->PhotoDelay = 1;
    // Old messages are cleared, and the delays were shortened to 1 second so the second run stays
    // quick.
    f.fake().messages.clear();
    const OpResult again = f.runToEnd();
    ASSERT_TRUE(again.ok()) << again.message.toStdString() << "\n" << f.log().toStdString();
    EXPECT_TRUE(QFile::exists(out.filePath(QStringLiteral("album_1.mpg"))));
    // The second run's bar moves above 0 again and reaches 1000 before its reset.
    EXPECT_EQ(f.totals.front() > 0, true);
    EXPECT_EQ(f.totals[f.totals.size() - 2], 1000);
}

TEST(WizardRun, TheCancelQuestionWarnsWhileTheDiscIsWrittenAndClosesWhenTheRunEnds)
{
    VISTROLA_REQUIRE_TOOLS(QStringLiteral("mpeg2enc"), QStringLiteral("mplex"), QStringLiteral("vcdxbuild"),
                           QStringLiteral("cdrdao"));
    auto project = sampleProject(1, 1, 1);
    WizardFixture f(*project);
    ASSERT_TRUE(f.control<QRadioButton>("rdbBurnCurProject")->isChecked());
    f.writer().holdWrite = true;
    f.walkToLastPage();
    // realQuestions makes the fake show real QMessageBox questions, so the run's end has a visible
    // box to close.
    f.fake().realQuestions = true;

    // While the fake writer writes: the cancel button opens the real question; with it open the
    // writer finishes, and the run's end closes the question unanswered.
    bool clicked = false, released = false;
    QString asked;
    QTimer poll;
    poll.setInterval(20);
    // Polls every 20 ms. Once the writer is writing, Make is clicked from a zero-delay timer so
    // this slot returns before the question opens. Later ticks find the visible box, record its
    // text, check that No is the default, and release the writer.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!clicked && f.writer().writing()) {
            clicked = true;
            QTimer::singleShot(0, [&] { f.click("btnMake"); });
            return;
        }
        if (!clicked || released)
            return;
        for (QMessageBox *box : f.window().findChildren<QMessageBox *>()) {
            if (!box->isVisible())
                continue;
            asked = box->text();
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
            released = true;
            f.writer().holdWrite = false;
        }
    });
    poll.start();
    const OpResult r = f.runToEnd();
    // The release happens from inside the question's event loop, so the test waits for it before
    // checking.
    ASSERT_TRUE(QTest::qWaitFor([&] { return released; }, 10000));
    QCoreApplication::processEvents();
    poll.stop();
    EXPECT_TRUE(r.ok()) << r.message.toStdString() << "\n" << f.log().toStdString();
    EXPECT_TRUE(asked.contains(QStringLiteral("无法使用"))) << asked.toStdString();
    // The run's end must close the unanswered question within 5 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (QMessageBox *box : f.window().findChildren<QMessageBox *>())
            if (box->isVisible())
                return false;
        return true;
    }, 5000));
    EXPECT_TRUE(f.fake().texts().contains(QStringLiteral("恭喜! 你的照片 VCD 已经顺利创建。")));
    // Only one burn request was made; the cancel question never stopped the write.
    EXPECT_EQ(f.writer().requests().size(), 1u);
    EXPECT_EQ(f.makeText(), QStringLiteral("开始"));
}

TEST(WizardRun, AFailingRunShowsItsMessageAndLeavesTheWindowUsable)
{
    QTemporaryDir out;
    auto project = sampleProject(1, 2, 1);
    QTemporaryDir photos;
    const QString gone = photos.filePath(QStringLiteral("gone.jpg"));
    // The second photo points into an empty temporary folder, so reading it fails and the run ends
    // as failed.
    project->Albums[0]->Photos[1]->FileName = gone;
    WizardFixture f(*project);
    f.click("rdbTransferMPEG");
    f.control<QLineEdit>("txtMPEGDirectory")->setText(out.path());
    f.walkToLastPage();
    const OpResult r = f.runToEnd();
    EXPECT_TRUE(r.isFailed());
    ASSERT_FALSE(f.fake().messages.empty());
    const FakeServices::Shown &m = f.fake().messages[0];
    EXPECT_EQ(m.icon, MsgIcon::Error);
    EXPECT_EQ(m.caption, QStringLiteral("Vistrola 专业版"));
    EXPECT_TRUE(m.text.contains(gone)) << m.text.toStdString();
    // The log holds the same text as the error message, after "failed: " at the start of a line.
    EXPECT_TRUE(f.log().contains(QStringLiteral("\nfailed: ") + m.text));
    EXPECT_EQ(f.makeText(), QStringLiteral("开始"));
    EXPECT_TRUE(f.control<QPushButton>("btnMake")->isEnabled());
    EXPECT_TRUE(f.control<QPushButton>("btnClose")->isEnabled());
    // The failed run leaves no MPEG output and no partial files behind.
    EXPECT_TRUE(QDir(out.path()).isEmpty());
    EXPECT_TRUE(filesEndingWith(f.workFolder(), QStringLiteral(".part")).isEmpty());
}

TEST(WizardRun, AdvancedOptionsReachTheEncoder)
{
    VISTROLA_REQUIRE_TOOLS(QStringLiteral("mplex"));
    QTemporaryDir out;
    auto project = sampleProject(1, 1, 1);
    WizardFixture f(*project);
    f.click("rdbTransferMPEG");
    f.control<QLineEdit>("txtMPEGDirectory")->setText(out.path());
    f.walkToLastPage();
    // Previous returns to page 2, where the advanced options button is.
    f.click("btnPrevious");
    f.fake().onExec = [](QDialog &d) {
        child<QComboBox>(&d, "cmb4x4")->setCurrentIndex(2); // search range 24
        child<QComboBox>(&d, "cmb2x2")->setCurrentIndex(3); // sub-pixel quality 2
        return int(QDialog::Accepted);
    };
    f.click("btnAdvancedOptions");
    // Make moves on to page 3; the run is then started from there by runToEnd.
    f.click("btnMake");
    const OpResult r = f.runToEnd();
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    // The encoder's log line shows the two chosen values, 24 and 2.
    EXPECT_TRUE(f.log().contains(QStringLiteral("search range 24, subpel quality 2"))) << f.log().toStdString();
}
