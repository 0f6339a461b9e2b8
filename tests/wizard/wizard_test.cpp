// The production wizard's pages without a run: which controls the operation and the writers
// enable, page 1's checks, the page buttons, the advanced options, the report and the links, and
// the main window opening the wizard.

#include "wizardfixture.h"

#include "common/testutil.h"
#include "model/settings.h"
#include "production/ui/advancedoptions.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <functional>

using namespace vistrola;
using namespace vistrola::test;

// The default scan lists two writers, so the burn operation starts checked and the no-burner label
// is hidden; the first writer's speed list holds "Max" plus twelve fixed speeds.
TEST(Wizard, WritersChooseTheOperationAndFillTheBurnerPage)
{
    auto project = sampleProject(1, 1, 1);
    WizardFixture f(*project);
    EXPECT_TRUE(f.window().BurnerAvailable());
    EXPECT_TRUE(f.control<QRadioButton>("rdbBurnCurProject")->isChecked());
    EXPECT_FALSE(f.control<QLabel>("lblNoBurner")->isVisible());
    auto *writers = f.control<QComboBox>("cmbCDWriter");
    ASSERT_EQ(writers->count(), 2);
    EXPECT_EQ(writers->currentText(), QStringLiteral("TESTCO CDRW 48X (/dev/sr0)"));
    EXPECT_EQ(f.control<QLineEdit>("txtCDLabel")->text(), QStringLiteral("Photo_CD"));
    auto *speeds = f.control<QComboBox>("cmbSpeed");
    EXPECT_EQ(speeds->currentText(), QStringLiteral("Max"));
    EXPECT_EQ(speeds->count(), 13); // Max and 48X .. 01X
    EXPECT_TRUE(f.control<QRadioButton>("rdbTAO")->isChecked());

    // Another writer: its own speeds, "Max" and track at once again.
    f.control<QRadioButton>("rdbDAO")->click();
    // DAO is checked first so that the switch back to track-at-once after the writer change can be
    // seen. The key press moves the focused combo to the next entry the way a user would.
    writers->setFocus();
    QTest::keyClick(writers, Qt::Key_Down);
    ASSERT_EQ(writers->currentIndex(), 1);
    // The second writer's list is read item by item, so both its order and its length are
    // compared.
    QStringList texts;
    for (int i = 0; i < speeds->count(); ++i)
        texts << speeds->itemText(i);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Max"), QStringLiteral("16X (2,400KB/s)"), QStringLiteral("12X (1,800KB/s)"),
                                  QStringLiteral("08X (1,200KB/s)"), QStringLiteral("04X (600KB/s)")}));
    EXPECT_TRUE(f.control<QRadioButton>("rdbTAO")->isChecked());
    // Index 3 in the list above is "08X (1,200KB/s)", which runSettings turns into writeSpeed 8.
    speeds->setCurrentIndex(3);
    // SAO is picked after the writer change, so the reset to track-at-once no longer touches it.
    f.click("rdbSAO");
    f.control<QCheckBox>("chkTestOnly")->setChecked(true);
    // runSettings collects the page values: the second writer's device, the chosen speed and
    // method, the test-only box, and the label that was never edited.
    const ProductionSettings s = f.window().runSettings();
    EXPECT_EQ(s.writerDevice, QStringLiteral("/dev/sr1"));
    EXPECT_EQ(s.writeSpeed, 8);
    EXPECT_EQ(s.writeMethod, WriteMethod::wmSAO);
    EXPECT_TRUE(s.testOnly);
    EXPECT_EQ(s.cdLabel, QStringLiteral("Photo_CD"));
}

// The fixture is built with lateListing, so the writer listing ends only when the test allows it.
// Burning becomes the checked operation only if nothing on page 1 was touched by then.
TEST(Wizard, ALateWriterListingChoosesBurningOnlyWhilePageOneIsUntouched)
{
    auto project = sampleProject(1, 1, 1);
    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("disc.bin"));
    // Each case gives the name used in SCOPED_TRACE, what the user did to page 1 while the listing
    // was held, and the button expected to be checked afterwards.
    const struct {
        const char *touch;
        std::function<void(WizardFixture &)> act;
        const char *checked; // the operation button checked once the listing ended
    } cases[] = {
        {"nothing", [](WizardFixture &) {}, "rdbBurnCurProject"},
        {"typed", [](WizardFixture &f) { QTest::keyClicks(f.control<QLineEdit>("txtOutputFile"), QStringLiteral("disc")); },
         "rdbTransferCurProject"},
        {"browsed",
         [&](WizardFixture &f) {
             // saveResult is what the fake save dialog returns, so triggering the browse action
             // fills the output edit without showing a real dialog.
             f.fake().saveResult = image;
             f.control<QAction>("actOutputFile")->trigger();
         },
         "rdbTransferCurProject"},
        {"next page",
         [&](WizardFixture &f) {
             f.control<QLineEdit>("txtOutputFile")->setText(image);
             f.click("btnMake");
             // Moving on to page 2 also counts as touching page 1. An ASSERT here only returns
             // from the lambda, so the loop still runs the case's final checks.
             ASSERT_EQ(f.window().pageIndex(), 1);
         },
         "rdbTransferCurProject"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.touch);
        // Each case gets a new fixture, so what one case touched cannot carry over into the next.
        WizardFixture f(*project, FakeDiscWriter::TwoWriters(), true);
        // Before the listing ends no writer is known, so converting to an image file is the
        // operation checked.
        ASSERT_FALSE(f.window().writersListed());
        EXPECT_TRUE(f.control<QRadioButton>("rdbTransferCurProject")->isChecked());
        c.act(f);
        // Clearing holdListing lets the fake writer finish its listing. The wait below gives it up
        // to 10 seconds.
        f.writer().holdListing = false;
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.window().writersListed(); }, 10000));
        EXPECT_TRUE(f.window().BurnerAvailable());
        EXPECT_TRUE(f.control<QRadioButton>(c.checked)->isChecked());
    }
}

// Names typed on page 1 are remembered for the next wizard on a project with the same
// ProjectFileName. A project with another file name starts with an empty output edit.
TEST(Wizard, PageOneNamesAreKeptForTheProjectWhileTheProgramRuns)
{
    auto project = sampleProject(1, 1, 1);
    project->ProjectFileName = QStringLiteral("/tmp/trip.vsa");
    {
        WizardFixture f(*project);
        // With keepNames set, the fixture's destructor skips TfrmProMake::ForgetNames, so the
        // second wizard can see the names.
        f.keepNames = true;
        f.click("rdbTransferCurProject");
        // The output name is typed key by key and the MPEG folder is set directly; both ways are
        // kept.
        QTest::keyClicks(f.control<QLineEdit>("txtOutputFile"), QStringLiteral("/tmp/trip.bin"));
        f.control<QLineEdit>("txtMPEGDirectory")->setText(QStringLiteral("/tmp/mpeg"));
    }
    {
        WizardFixture again(*project);
        again.keepNames = true;
        EXPECT_EQ(again.control<QLineEdit>("txtOutputFile")->text(), QStringLiteral("/tmp/trip.bin"));
        EXPECT_EQ(again.control<QLineEdit>("txtMPEGDirectory")->text(), QStringLiteral("/tmp/mpeg"));
    }
    auto other = sampleProject(1, 1, 1);
    other->ProjectFileName = QStringLiteral("/tmp/other.vsa");
    // The names were still remembered when this wizard opened (`again` kept them too). The empty
    // edit therefore comes from the different project file name. This fixture's destructor then
    // forgets the names.
    WizardFixture third(*other);
    EXPECT_TRUE(third.control<QLineEdit>("txtOutputFile")->text().isEmpty());
}

TEST(Wizard, WithoutAWriterOnlyTheConvertOperationsRemain)
{
    auto project = sampleProject(1, 1, 1);
    // The scan succeeded but found no drive. This differs from the error case further down, which
    // reports a message.
    WriterScan none;
    none.available = true;
    WizardFixture f(*project, none);
    EXPECT_FALSE(f.window().BurnerAvailable());
    EXPECT_TRUE(f.control<QLabel>("lblNoBurner")->isVisible());
    EXPECT_TRUE(f.control<QRadioButton>("rdbTransferCurProject")->isChecked());
    EXPECT_FALSE(f.control<QRadioButton>("rdbBurnCurProject")->isEnabled());
    EXPECT_FALSE(f.control<QRadioButton>("rdbBurnExistingFile")->isEnabled());
    EXPECT_TRUE(f.control<QRadioButton>("rdbTransferMPEG")->isEnabled());
    EXPECT_FALSE(f.control<QComboBox>("cmbCDWriter")->isEnabled());
    // A working listing with no writers shows no message at all; only the label and the disabled
    // burn controls tell the user.
    EXPECT_TRUE(f.fake().messages.empty());

    // No way to talk to drives at all (cdrdao missing): the message, and the same page.
    WriterScan broken;
    // Only the error is set here, so this scan counts as a failed listing.
    broken.error = QStringLiteral("cdrdao was not found on the PATH");
    WizardFixture g(*project, broken);
    // The failed listing yields exactly one Information message, whose detail carries the scan's
    // error text.
    ASSERT_EQ(g.fake().messages.size(), 1u);
    EXPECT_EQ(g.fake().messages[0].text, QStringLiteral("初始化 ASPI 管理器失败。视频 CD 刻录功能已被禁用。"));
    EXPECT_EQ(g.fake().messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(g.fake().messages[0].detail, broken.error);
    EXPECT_TRUE(g.control<QRadioButton>("rdbTransferCurProject")->isChecked());
}

// Clicking each operation button in turn and reading isEnabled of twelve controls shows which
// controls each operation switches on.
TEST(Wizard, EachOperationEnablesItsOwnControls)
{
    auto project = sampleProject(1, 1, 1);
    WizardFixture f(*project);
    const char *controls[] = {"cmbCDWriter",   "cmbSpeed",         "chkStorePhoto",   "chkTestOnly",   "rdbDAO", "txtCDLabel",
                              "txtOutputFile", "txtMPEGDirectory", "txtExistingFile", "rdbVCD",        "rdbNTSC",
                              "btnAdvancedOptions"};
    struct Case {
        const char *button;
        const char *enabled; // one letter per control above
    };
    // Each string has one character per control, in the order of `controls`. For example
    // "110110001000" for burning an existing file enables the writer, speed, test-only, DAO and
    // existing-file controls, and disables the other seven.
    const Case cases[] = {
        {"rdbBurnCurProject", "111111000111"},
        {"rdbTransferCurProject", "000001100111"},
        {"rdbTransferMPEG", "000001010111"},
        {"rdbExportVideo", "000001000000"},
        {"rdbBurnExistingFile", "110110001000"},
    };
    for (const Case &c : cases) {
        f.click(c.button);
        QString got;
        // Builds the same kind of string from the live widgets, so a mismatch prints both patterns
        // side by side.
        for (const char *name : controls)
            got += f.control<QWidget>(name)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        EXPECT_EQ(got, QString::fromLatin1(c.enabled)) << c.button;
        // The video file edit and the size combo are outside the string; they are enabled only
        // while exporting a video.
        const bool video = QLatin1String(c.button) == QLatin1String("rdbExportVideo");
        EXPECT_EQ(f.control<QWidget>("txtVideoFile")->isEnabled(), video) << c.button;
        EXPECT_EQ(f.control<QWidget>("cmbVideoSize")->isEnabled(), video) << c.button;
    }
    // The edit of the chosen operation is white, the others take the window's colour.
    auto *existing = f.control<QLineEdit>("txtExistingFile");
    auto *output = f.control<QLineEdit>("txtOutputFile");
    EXPECT_EQ(existing->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_NE(output->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST(Wizard, PageOneChecksTheNameOfEachOperation)
{
    auto project = sampleProject(1, 1, 1);
    WizardFixture f(*project);
    QTemporaryDir dir;
    const QString noName = QStringLiteral("在继续之前请为新视频指定一个有效的输出文件名。");
    struct Case {
        const char *button;
        const char *edit;
        QString text;
        QString message; // empty: the next page follows (page 2; for the video, the run's page)
    };
    // All cases run in order on one fixture. The names accepted along the way stay in the edits
    // and in runSettings, and the checks after the loop read them. A folder path given as a file
    // name, like dir.path() here, is refused.
    const Case cases[] = {
        {"rdbTransferCurProject", "txtOutputFile", QStringLiteral("   "), noName},
        {"rdbTransferCurProject", "txtOutputFile", QStringLiteral("\"\""), noName},
        {"rdbTransferCurProject", "txtOutputFile", QStringLiteral("disc\".bin"), noName},
        {"rdbTransferCurProject", "txtOutputFile", dir.path(), noName},
        {"rdbTransferCurProject", "txtOutputFile", QLatin1Char('"') + dir.filePath(QStringLiteral("my disc")) + QStringLiteral("\" x"), {}},
        {"rdbTransferMPEG", "txtMPEGDirectory", QString(), QStringLiteral("在继续之前请为 MPEG 文件输入一个有效的输出目录。")},
        {"rdbTransferMPEG", "txtMPEGDirectory", dir.filePath(QStringLiteral("none")), QStringLiteral("指定给 MPEG 文件的目录不存在。")},
        {"rdbTransferMPEG", "txtMPEGDirectory", dir.path(), {}},
        {"rdbTransferMPEG", "txtMPEGDirectory", dir.path() + QLatin1Char('/'), {}},
        {"rdbBurnExistingFile", "txtExistingFile", QStringLiteral(" "), QStringLiteral("在继续之前请指定一个现有的 CUE/BIN 视频镜像文件。")},
        {"rdbBurnExistingFile", "txtExistingFile", QStringLiteral("\"/tmp/a b.cue\""), {}},
        {"rdbExportVideo", "txtVideoFile", QStringLiteral(" "), QStringLiteral("在继续之前请为 MP4 视频指定一个有效的输出文件名。")},
        {"rdbExportVideo", "txtVideoFile", dir.path(), QStringLiteral("在继续之前请为 MP4 视频指定一个有效的输出文件名。")},
        {"rdbExportVideo", "txtVideoFile", dir.filePath(QStringLiteral("trip")), {}},
    };
    for (const Case &c : cases) {
        // Messages are cleared before each case, so index 0 always belongs to the current case.
        f.fake().messages.clear();
        f.click(c.button);
        f.control<QLineEdit>(c.edit)->setText(c.text);
        f.click("btnMake");
        if (c.message.isEmpty()) {
            EXPECT_TRUE(f.fake().messages.empty()) << c.text.toStdString();
            const bool video = QLatin1String(c.button) == QLatin1String("rdbExportVideo");
            // An accepted video name jumps straight to the last page (3); every other operation
            // goes on to page 1.
            EXPECT_EQ(f.window().pageIndex(), video ? 3 : 1) << c.text.toStdString();
            EXPECT_TRUE(f.control<QPushButton>("btnPrevious")->isEnabled());
            // Previous takes the wizard back to page 0, ready for the next case.
            f.click("btnPrevious");
        } else {
            ASSERT_EQ(f.fake().messages.size(), 1u) << c.text.toStdString();
            EXPECT_EQ(f.fake().messages[0].text, c.message);
            EXPECT_EQ(f.fake().messages[0].icon, MsgIcon::Error);
            // A refused name keeps page 0 and shows one Error message with the case's text.
            EXPECT_EQ(f.window().pageIndex(), 0);
        }
    }
    // What the accepted names became: quotes gone, ".bin" added, one "/" after the folder.
    EXPECT_EQ(f.control<QLineEdit>("txtOutputFile")->text(), dir.filePath(QStringLiteral("my disc")));
    const ProductionSettings s = f.window().runSettings();
    // runSettings appends ".bin" to the output name. Example: "<dir>/my disc" becomes "<dir>/my
    // disc.bin".
    EXPECT_EQ(s.imageFile, dir.filePath(QStringLiteral("my disc.bin")));
    // The last accepted MPEG folder already ended in '/', and the setting still holds only one.
    EXPECT_EQ(s.mpegFolder, dir.path() + QLatin1Char('/'));
    EXPECT_EQ(s.existingImage, QStringLiteral("/tmp/a b.cue"));
    // The video file gets ".mp4"; the size offered first is 1080p.
    EXPECT_EQ(s.operation, Operation::ExportVideo);
    EXPECT_EQ(s.videoFile, dir.filePath(QStringLiteral("trip.mp4")));
    EXPECT_EQ(s.videoSize, VideoSize::P1080);
    EXPECT_EQ(f.control<QLineEdit>("txtExistingFile")->text(), QStringLiteral("/tmp/a b.cue"));
}

// The Make button's label follows the page, and Previous is disabled only on page 0. Walking goes
// 0 → 1 → 3, then back 2, 1, 0.
TEST(Wizard, PageButtonsWalkForwardAndBack)
{
    auto project = sampleProject(1, 1, 1);
    WizardFixture f(*project);
    auto *previous = f.control<QPushButton>("btnPrevious");
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_EQ(f.makeText(), QStringLiteral("下一步 >>"));
    f.click("btnMake");
    EXPECT_EQ(f.window().pageIndex(), 1);
    EXPECT_EQ(f.makeText(), QStringLiteral("下一步 >>"));
    // Starting from page 1, walkToLastPage clicks on until page 3 shows.
    f.walkToLastPage();
    f.click("btnPrevious");
    EXPECT_EQ(f.window().pageIndex(), 2);
    // Page 2 labels the Make button differently from page 1.
    EXPECT_EQ(f.makeText(), QStringLiteral("前进 >>"));
    f.click("btnPrevious");
    f.click("btnPrevious");
    EXPECT_EQ(f.window().pageIndex(), 0);
    EXPECT_FALSE(previous->isEnabled());
    // Close hides the wizard.
    f.click("btnClose");
    EXPECT_FALSE(f.window().isVisible());
}

// Exporting a video jumps from page 0 straight to page 3 and back again. Picking another operation
// afterwards brings pages 1 and 2 back into the walk.
TEST(Wizard, TheVideoOperationSkipsTheBurnerAndFormatPages)
{
    auto project = sampleProject(1, 1, 1);
    WizardFixture f(*project);
    QTemporaryDir dir;
    f.click("rdbExportVideo");
    f.control<QLineEdit>("txtVideoFile")->setText(dir.filePath(QStringLiteral("trip.mp4")));
    f.click("btnMake");
    EXPECT_EQ(f.window().pageIndex(), 3);
    EXPECT_EQ(f.makeText(), QStringLiteral("开始"));
    // For the video operation, Previous on the last page returns to page 0.
    f.click("btnPrevious");
    EXPECT_EQ(f.window().pageIndex(), 0);
    EXPECT_FALSE(f.control<QPushButton>("btnPrevious")->isEnabled());

    // Another operation chosen on the way back walks every page again.
    f.control<QLineEdit>("txtOutputFile")->setText(dir.filePath(QStringLiteral("disc.bin")));
    // The output name was set before clicking, so page 1's check passes on every Make.
    f.click("rdbTransferCurProject");
    for (int page : {1, 2, 3}) {
        f.click("btnMake");
        EXPECT_EQ(f.window().pageIndex(), page);
    }
    // Now that the operation is not video, Previous from page 3 lands on page 2.
    f.click("btnPrevious");
    EXPECT_EQ(f.window().pageIndex(), 2);
}

// The wizard starts with default AdvancedOptions. Picking a format applies its preset, and the
// dialog's values replace the wizard's only when the dialog returns Accepted.
TEST(Wizard, AdvancedOptionsAreKeptOnlyAfterOkAndFormatsSetTheirPresets)
{
    auto project = sampleProject(1, 1, 1);
    WizardFixture f(*project);
    EXPECT_EQ(f.window().advancedOptions(), AdvancedOptions{});

    // The SVCD preset differs from the defaults in exactly three fields, as the expected value
    // shows.
    f.click("rdbSVCD");
    AdvancedOptions svcd;
    svcd.InterlaceMode = 0;
    svcd.Reduction4x4 = 4;
    svcd.Reduction2x2 = 4;
    EXPECT_EQ(f.window().advancedOptions(), svcd);

    // The dialog opens with the wizard's values; OK takes its values back.
    AdvancedOptions shown;
    // onExec stands in for the dialog's exec. It records the options the dialog opened with, moves
    // its controls, and returns Accepted as if OK were pressed.
    f.fake().onExec = [&](QDialog &d) {
        auto *dialog = dynamic_cast<TfrmAdvancedOptions *>(&d);
        EXPECT_NE(dialog, nullptr);
        shown = dialog->options();
        child<QSlider>(dialog, "rsdquantisation")->setValue(7);
        child<QSlider>(dialog, "rsdquantisationReduction")->setValue(3);
        child<QComboBox>(dialog, "cmb4x4")->setCurrentIndex(2);
        child<QComboBox>(dialog, "cmb2x2")->setCurrentIndex(1);
        child<QComboBox>(dialog, "cmbInterlace")->setCurrentIndex(2);
        child<QCheckBox>(dialog, "chkNoiseReduction")->setChecked(true);
        return int(QDialog::Accepted);
    };
    f.click("btnAdvancedOptions");
    EXPECT_EQ(shown.Reduction4x4, 4);
    EXPECT_EQ(shown.Quantisation, 1); // the slider starts at 1 while the value is not set
    // The brace values follow the field order of AdvancedOptions. runSettings below carries the
    // same values.
    const AdvancedOptions chosen{7, 3, 1, 2, 3, 2};
    EXPECT_EQ(f.window().advancedOptions(), chosen);
    EXPECT_EQ(f.window().runSettings().advanced, chosen);

    // Cancel keeps them; so do the stills buttons.
    f.fake().onExec = [](QDialog &d) {
        // The combo change is rejected, so it must not reach the wizard.
        child<QComboBox>(&d, "cmb4x4")->setCurrentIndex(0);
        return int(QDialog::Rejected);
    };
    f.click("btnAdvancedOptions");
    // The stills button leaves the options as they were.
    f.click("rdbVCDStills");
    EXPECT_EQ(f.window().advancedOptions(), chosen);
    f.click("rdbVCD");
    // Clicking VCD changes only the last three values here; the first three keep 7, 3 and 1.
    EXPECT_EQ(f.window().advancedOptions(), (AdvancedOptions{7, 3, 1, 1, 1, 1}));
}

// Reporting a bug saves the log through the save dialog. A mail is opened only when the
// SupportMailAddress setting holds an address; otherwise the first message names that setting.
TEST(Wizard, ReportBugSavesTheLogAndMailsOnlyAConfiguredAddress)
{
    auto project = sampleProject(1, 1, 1);
    QTemporaryDir dir;
    // One pass with no address and one with an address. Each pass saves to its own file, so the
    // second pass cannot read the first pass's log.
    for (const QString &address : {QString(), QStringLiteral("support@example.org")}) {
        // WriteSetting stores the value outside the fixture, which is why it is reset after the
        // loop.
        WriteSetting(QStringLiteral("SupportMailAddress"), address);
        WizardFixture f(*project);
        const QString file = dir.filePath(address.isEmpty() ? QStringLiteral("a.txt") : QStringLiteral("b.txt"));
        f.fake().saveResult = file;
        f.click("btnReportBug");
        ASSERT_FALSE(f.fake().messages.empty());
        const QString first = f.fake().messages[0].text;
        EXPECT_EQ(first.contains(QStringLiteral("SupportMailAddress")), address.isEmpty()) << first.toStdString();
        // The saved log is split into lines; the first line must start with the product heading.
        const QStringList saved = QString::fromUtf8(readFile(file)).split(QLatin1Char('\n'));
        ASSERT_FALSE(saved.isEmpty());
        EXPECT_TRUE(saved[0].startsWith(QStringLiteral("Vistrola 专业版 "))) << saved[0].toStdString();
        if (address.isEmpty()) {
            // Without an address, no URL is opened at all.
            EXPECT_TRUE(f.fake().opened.empty());
        } else {
            ASSERT_EQ(f.fake().opened.size(), 1u);
            const QUrl mail = f.fake().opened[0];
            EXPECT_EQ(mail.scheme(), QStringLiteral("mailto"));
            EXPECT_EQ(mail.path(), address);
            // The mailto URL's path is the address, and its body query item contains the saved
            // file's path.
            EXPECT_TRUE(QUrlQuery(mail).queryItemValue(QStringLiteral("body")).contains(file));
        }
    }
    // The setting is cleared so later tests see no address.
    WriteSetting(QStringLiteral("SupportMailAddress"), QString());
}

TEST(Wizard, TheTvStandardsTextOpensItsPage)
{
    auto project = sampleProject(1, 1, 1);
    WizardFixture f(*project);
    // Clicking the label opens its URL through the fakes, which record it in `opened`.
    QLabel *link = f.control<QLabel>("Label16");
    QTest::mouseClick(link, Qt::LeftButton);
    ASSERT_EQ(f.fake().opened.size(), 1u);
    // With no TvStandardsUrl setting, the built-in https address is used.
    EXPECT_EQ(f.fake().opened[0], QUrl(TfrmProMake::TvStandardsUrl()));
    EXPECT_TRUE(f.fake().opened[0].scheme() == QStringLiteral("https"));
    // A stored setting replaces the built-in address on the next click.
    WriteSetting(QStringLiteral("TvStandardsUrl"), QStringLiteral("https://example.org/tv"));
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_EQ(f.fake().opened.back(), QUrl(QStringLiteral("https://example.org/tv")));
    // The setting is cleared so later tests get the built-in address again.
    WriteSetting(QStringLiteral("TvStandardsUrl"), QString());
}

// The main window's burn action opens a TfrmProMake once its own checks pass. Here the list holds
// one written photo and the window is idle.
TEST(Wizard, TheMainWindowOpensItAfterItsChecks)
{
    QTemporaryDir dir;
    FakeServices *fake = nullptr;
    // makeWindow sets `fake` to the services the window uses, so onExec can be installed on them
    // afterwards.
    auto w = makeWindow(fake);
    w->FillList({writePhoto(dir.path(), QStringLiteral("a.jpg"))}, true, true);
    ASSERT_TRUE(idle(*w));
    bool opened = false;
    // Every dialog exec goes through onExec. Returning Rejected closes the wizard at once, after
    // noting its type.
    fake->onExec = [&](QDialog &d) {
        opened = dynamic_cast<TfrmProMake *>(&d) != nullptr;
        return int(QDialog::Rejected);
    };
    child<QAction>(w.get(), "actBurnCD")->trigger();
    EXPECT_TRUE(opened);
}
