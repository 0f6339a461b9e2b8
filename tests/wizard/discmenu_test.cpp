// The disc-menu designer: its preview is the menu page the disc gets, its controls write the
// project at every refresh, a missing background picture is refused, and what it stores goes
// through the project file.

#include "wizardfixture.h"

#include "widgets/colorbox.h"
#include "common/testutil.h"
#include "model/projectfile.h"
#include "production/menu.h"
#include "production/ui/discmenudialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace vistrola;
using namespace vistrola::test;

namespace {

// Waits for the preview drawing that is running or about to run.
bool waitForPreview(TfrmDiscMenu &dialog)
{
    QTest::qWait(0);
    return QTest::qWaitFor([&] { return !dialog.isRendering(); }, 20000) && (QTest::qWait(0), true);
}

QImage expectedPage(const Project &project, int page)
{
    QImage picture(352, 240, QImage::Format_RGB32);
    EXPECT_TRUE(RenderMenuPage(project, page, picture));
    return picture;
}

} // namespace

TEST(DiscMenu, PreviewShowsTheCurrentPageAndFollowsTheSettings)
{
    auto project = sampleProject(5, 1, 1);
    project->DiscMenuPageIcons = 2;
    FakeServices fake;
    TfrmDiscMenu dialog(*project, fake);
    dialog.show();
    ASSERT_TRUE(waitForPreview(dialog));
    EXPECT_EQ(dialog.preview().size(), QSize(352, 240));
    EXPECT_EQ(dialog.preview(), expectedPage(*project, 1));
    auto *previous = child<QPushButton>(&dialog, "btnPrevious");
    auto *next = child<QPushButton>(&dialog, "btnNext");
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_TRUE(next->isEnabled());

    next->click();
    next->click();
    ASSERT_TRUE(waitForPreview(dialog));
    EXPECT_EQ(dialog.currentPage(), 3);
    EXPECT_FALSE(next->isEnabled());
    EXPECT_TRUE(previous->isEnabled());
    EXPECT_EQ(dialog.preview(), expectedPage(*project, 3));

    // A colour or the page list: back to page 1, written into the project. Without a background
    // picture the chosen colour fills the page.
    child<QLineEdit>(&dialog, "txtDiscMenuBGImage")->clear();
    auto *bg = child<TColorBox>(&dialog, "ccbDiscMenuBGColor");
    bg->setFocus();
    bg->setCurrentIndex(9); // red
    emit bg->activated(9);
    ASSERT_TRUE(waitForPreview(dialog));
    EXPECT_EQ(dialog.currentPage(), 1);
    EXPECT_EQ(project->DiscMenuBGColor, MakeColor(255, 0, 0));
    EXPECT_TRUE(project->DiscMenuBGImage.isEmpty());
    EXPECT_EQ(dialog.preview().pixel(2, 2), qRgb(255, 0, 0));

    child<QComboBox>(&dialog, "cmbDiscMenuPageIcons")->setCurrentIndex(2); // 6 per page
    ASSERT_TRUE(waitForPreview(dialog));
    EXPECT_EQ(project->DiscMenuPageIcons, 6);
    EXPECT_FALSE(next->isEnabled());
    EXPECT_EQ(dialog.preview(), expectedPage(*project, 1));
    EXPECT_TRUE(fake.messages.empty());
}

TEST(DiscMenu, AMissingOrUnreadableBackgroundIsRefused)
{
    auto project = sampleProject(1, 1, 1);
    QTemporaryDir dir;
    FakeServices fake;
    TfrmDiscMenu dialog(*project, fake);
    dialog.show();
    ASSERT_TRUE(waitForPreview(dialog));
    const QImage before = dialog.preview();

    auto *edit = child<QLineEdit>(&dialog, "txtDiscMenuBGImage");
    edit->setText(QLatin1Char('"') + dir.filePath(QStringLiteral("none.jpg")) + QLatin1Char('"'));
    child<QPushButton>(&dialog, "btnApply")->click();
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, QStringLiteral("Sorry, the background image file you specify does not exists."));
    EXPECT_EQ(fake.messages[0].caption, QStringLiteral("错误"));
    EXPECT_EQ(fake.messages[0].icon, MsgIcon::NoIcon);
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_TRUE(project->DiscMenuBGImage.isEmpty());
    ASSERT_TRUE(waitForPreview(dialog));
    EXPECT_EQ(dialog.preview().pixel(2, 2), ToQColor(project->DiscMenuBGColor).rgb());

    // A file that is there but is no picture: the rendering error, the old preview stays.
    const QImage colour = dialog.preview();
    const QString junk = dir.filePath(QStringLiteral("junk.jpg"));
    ASSERT_TRUE(writeFile(junk, "not a picture"));
    edit->setText(junk);
    child<QPushButton>(&dialog, "btnApply")->click();
    ASSERT_TRUE(waitForPreview(dialog));
    ASSERT_EQ(fake.messages.size(), 2u);
    EXPECT_EQ(fake.messages[1].text, QStringLiteral("创建菜单图片时发生错误。"));
    EXPECT_EQ(fake.messages[1].icon, MsgIcon::Error);
    EXPECT_EQ(dialog.preview(), colour);
    EXPECT_NE(colour, before);
}

TEST(DiscMenu, EnterAppliesThePictureAndCancelPutsItBackWithoutTouchingAnUnofferedCount)
{
    auto project = sampleProject(3, 1, 1);
    const QString opened = samplePath("spring_1.jpg");
    const QString typed = samplePath("summer_1.jpg");
    project->DiscMenuBGImage = opened;
    project->DiscMenuPageIcons = 3; // not one of 2, 4, 6
    FakeServices fake;
    TfrmDiscMenu dialog(*project, fake);
    dialog.show();
    ASSERT_TRUE(waitForPreview(dialog));
    EXPECT_EQ(project->DiscMenuPageIcons, 3);
    const QImage first = dialog.preview();

    auto *edit = child<QLineEdit>(&dialog, "txtDiscMenuBGImage");
    edit->setFocus();
    edit->setText(typed);
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(waitForPreview(dialog));
    EXPECT_TRUE(dialog.isVisible()) << "Enter is not OK";
    EXPECT_EQ(project->DiscMenuBGImage, typed);
    EXPECT_NE(dialog.preview(), first);

    child<QPushButton>(&dialog, "btnCancel")->click();
    EXPECT_EQ(dialog.result(), int(QDialog::Rejected));
    EXPECT_EQ(project->DiscMenuBGImage, opened);
    EXPECT_EQ(project->DiscMenuPageIcons, 3);
    EXPECT_TRUE(fake.messages.empty());
}

TEST(DiscMenu, TheMainWindowStoresNoMenuAfterEitherButtonAndTheFileKeepsIt)
{
    QTemporaryDir dir;
    FakeServices *fake = nullptr;
    auto w = makeWindow(fake);
    for (const bool noMenu : {true, false}) {
        fake->onExec = [&](QDialog &d) {
            EXPECT_NE(dynamic_cast<TfrmDiscMenu *>(&d), nullptr);
            child<QCheckBox>(&d, "chkNoMenu")->setChecked(noMenu);
            child<QComboBox>(&d, "cmbDiscMenuPageIcons")->setCurrentIndex(0);
            auto *frame = child<TColorBox>(&d, "ccbDiscMenuFrameColor");
            frame->setCurrentIndex(4);
            emit frame->activated(4);
            child<QPushButton>(&d, "btnApply")->click();
            // Cancel keeps what was applied; the check box counts either way.
            return int(noMenu ? QDialog::Rejected : QDialog::Accepted);
        };
        child<QAction>(w.get(), "actDiscMenu")->trigger();
        EXPECT_EQ(w->project().NoDiscMenu, noMenu);
        EXPECT_EQ(w->project().DiscMenuPageIcons, 2);
        EXPECT_EQ(w->project().DiscMenuFrameColor, MakeColor(0, 0, 128));

        const QString file = dir.filePath(QStringLiteral("menu.vsa"));
        ASSERT_TRUE(SaveProject(w->project(), file).ok());
        Project loaded;
        ASSERT_TRUE(LoadProject(loaded, file).ok());
        EXPECT_EQ(loaded.NoDiscMenu, noMenu);
        EXPECT_EQ(loaded.DiscMenuPageIcons, 2);
        EXPECT_EQ(loaded.DiscMenuFrameColor, MakeColor(0, 0, 128));
        EXPECT_EQ(loaded.DiscMenuBGImage, w->project().DiscMenuBGImage);
    }
}
