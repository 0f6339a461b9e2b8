// The main window driven through its controls: start-up, the album tree and its commands, the
// file commands with the unsaved-changes question, and the checks before preview and burning.

#include "fakeservices.h"

#include "app/musiclistmodel.h"
#include "app/photolistmodel.h"
#include "app/promain.h"
#include "app/rearrage.h"
#include "common/testutil.h"
#include "fx/fx_effect.h"
#include "model/projectfile.h"
#include "model/settings.h"
#include "model/utilfuncs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace vistrola;
using namespace vistrola::test;

namespace {

// The error text expected both when adding and when renaming an album to a name that is already
// taken.
const QString kExists = QStringLiteral("抱歉，你指定的相册名已经存在。");

// A project file with the given albums, each holding the given photo files.
QString writeProject(const QString &dir, const std::vector<std::pair<QString, QStringList>> &albums,
                     const QString &name = QStringLiteral("p.vsa"))
{
    // Builds the project in memory and writes it with SaveProject. Every photo gets the same fixed
    // date. A failed save only fails the expectation; the path is still returned.
    Project p;
    for (const auto &[albumName, photos] : albums) {
        TAlbum *a = p.AddAlbum(albumName);
        for (const QString &file : photos) {
            auto ph = std::make_unique<TPhoto>();
            ph->FileName = file;
            ph->PhotoDate = QStringLiteral("2024:01:02 03:04:05");
            a->AddPhoto(std::move(ph));
        }
    }
    // The file name is joined to the folder with '/'.
    const QString path = dir + QLatin1Char('/') + name;
    EXPECT_TRUE(SaveProject(p, path).ok());
    return path;
}

QString currentNodeText(TfrmProMain &w)
{
    // Returns empty when the tree has no current item.
    auto *tvwMain = child<QTreeWidget>(&w, "tvwMain");
    return tvwMain->currentItem() ? tvwMain->currentItem()->text(0) : QString();
}

} // namespace

TEST(MainWindow, StartsWithOneAlbumUnderTheRootAndTheDefaults)
{
    FakeServices *fake = nullptr;
    // Without a project file the window starts with a new project.
    auto w = makeWindow(fake);

    EXPECT_EQ(w->windowTitle(), QStringLiteral("Vistrola 专业版 v") + VersionText());
    auto *tvwMain = child<QTreeWidget>(w.get(), "tvwMain");
    ASSERT_EQ(tvwMain->topLevelItemCount(), 1);
    EXPECT_EQ(tvwMain->topLevelItem(0)->text(0), QStringLiteral("照片盘"));
    EXPECT_EQ(albumNodes(*w), QStringList{QStringLiteral("相册 1")});
    EXPECT_EQ(currentNodeText(*w), QStringLiteral("相册 1"));
    // The single album is also the selected one, matching the current tree node.
    ASSERT_EQ(w->project().Albums.size(), 1u);
    EXPECT_EQ(w->project().SelectedAlbum, w->project().Albums[0].get());

    auto *tabs = child<QTabWidget>(w.get(), "pclMain");
    ASSERT_EQ(tabs->count(), 4);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("照片"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("背景音乐"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("转换效果"));
    EXPECT_EQ(tabs->tabText(3), QStringLiteral("选项"));

    auto *list = child<QListWidget>(w.get(), "lsbTransitionStyle");
    // 56 entries: "random", the bitmap animation, then EffectName(1) through EffectName(54) at
    // rows 2 to 55.
    ASSERT_EQ(list->count(), 56);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("随机选择"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("位图动画"));
    for (int i = 2; i < 56; ++i)
        EXPECT_EQ(list->item(i)->text(), EffectName(i - 1));
    EXPECT_EQ(list->currentRow(), 0);
    auto *perPhoto = child<QComboBox>(w.get(), "cmbTransitionStyle");
    // The per-photo combo box lists the same entries, in the same order, as the transition list.
    ASSERT_EQ(perPhoto->count(), list->count());
    for (int i = 0; i < 56; ++i)
        EXPECT_EQ(perPhoto->itemText(i), list->item(i)->text());
    EXPECT_EQ(perPhoto->currentIndex(), 0);
    // Default controls: transition speed 3, photo delay 1, tile count 1.
    EXPECT_EQ(child<QSlider>(w.get(), "rsdTransitionSpeed")->value(), 3);
    EXPECT_EQ(child<QSpinBox>(w.get(), "rsePhotoDelay")->value(), 1);
    EXPECT_EQ(child<QSpinBox>(w.get(), "rseTileCount")->value(), 1);
    EXPECT_EQ(child<QComboBox>(w.get(), "cmbPhotoTextPosition")->currentText(), QStringLiteral("左上"));

    // With no photos or songs, both status panels show zeros.
    EXPECT_EQ(child<QLabel>(w.get(), "stbPanel1")->text(), QStringLiteral("大小: 0/0 MB"));
    EXPECT_EQ(child<QLabel>(w.get(), "stbPanel2")->text(), QStringLiteral("照片: 0/0   歌曲:0/0"));
    // isVisibleTo checks visibility relative to the window, which has not been shown. Progress and
    // Cancel stay hidden while no work runs.
    EXPECT_FALSE(child<QProgressBar>(w.get(), "prbMain")->isVisibleTo(w.get()));
    EXPECT_FALSE(child<QPushButton>(w.get(), "btnCancel")->isVisibleTo(w.get()));
    EXPECT_FALSE(w->IsModified());
    EXPECT_TRUE(fake->messages.empty());
}

TEST(MainWindow, AStartFileThatIsMissingOrEmptyStillEndsWithOneAlbum)
{
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("empty.vsa"));
    // A well-formed project that declares no albums.
    ASSERT_TRUE(writeFile(empty, "<Project><Basic AlbumCount=\"0\" DiscMenuBGImage=\"\" DiscMenuBGMusic=\"\" DiscMenuBGColor=\"0\" "
                                 "DiscMenuFrameColor=\"0\" DiscMenuTextColor=\"0\" DiscMenuPageIcons=\"4\" NoDiscMenu=\"0\"/></Project>"));
    // Both a file that does not exist and a project with no albums end with the default album and
    // no message.
    for (const QString &file : {dir.filePath(QStringLiteral("missing.vsa")), empty}) {
        FakeServices *fake = nullptr;
        auto w = makeWindow(fake, file);
        EXPECT_EQ(albumNodes(*w), QStringList{QStringLiteral("相册 1")}) << file.toStdString();
        EXPECT_EQ(currentNodeText(*w), QStringLiteral("相册 1"));
        EXPECT_TRUE(fake->messages.empty());
    }
}

TEST(MainWindow, ABrokenStartFileIsReportedAndKeepsWhatWasRead)
{
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("bad.vsa"));
    // The file stops in the middle of the first tag, so it cannot be fully read.
    ASSERT_TRUE(writeFile(bad, "<Project><Basic AlbumCount=\"2\""));
    FakeServices *fake = nullptr;
    auto w = makeWindow(fake, bad);
    // Exactly one error is shown for the broken file.
    ASSERT_EQ(fake->messages.size(), 1u);
    EXPECT_EQ(fake->messages[0].icon, MsgIcon::Error);
    EXPECT_EQ(fake->messages[0].caption, QStringLiteral("Vistrola 专业版"));
    EXPECT_EQ(albumNodes(*w), QStringList{QStringLiteral("相册 1")});
    // The name is not kept, so a later Save cannot write over the broken file.
    EXPECT_TRUE(w->project().ProjectFileName.isEmpty());
}

TEST(MainWindow, ADamagedProjectOpenedAfterAGoodOneIsShownUntitledAndSaveNeverWritesOverEither)
{
    QTemporaryDir dir;
    const QString photo = writePhoto(dir.path(), QStringLiteral("a.jpg"));
    const QString good = writeProject(dir.path(), {{QStringLiteral("A"), {photo}}, {QStringLiteral("B"), {photo}},
                                                   {QStringLiteral("C"), {}}},
                                      QStringLiteral("good.vsa"));
    // The good file's bytes are kept, to prove later that nothing rewrote it.
    const QByteArray goodBytes = readFile(good);
    // Damaged copies of the good file: a quote missing, cut short, a count beyond the albums, a
    // number that is not one.
    QByteArray noQuote = goodBytes;
    // In Name="B" the offset 7 is the closing quote (N0 a1 m2 e3 =4 "5 B6 "7), so the quote after
    // B is removed.
    noQuote.remove(noQuote.indexOf("Name=\"B\"") + 7, 1);
    QByteArray bigCount = goodBytes;
    // The project has three albums, so a count of 5 claims two albums that are not there.
    bigCount.replace("AlbumCount=\"3\"", "AlbumCount=\"5\"");
    QByteArray notANumber = goodBytes;
    // Puts an x in front of the digits, so the tile count no longer reads as a number.
    notANumber.replace("TileCount=\"", "TileCount=\"x");
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"quote.vsa", noQuote},
        {"cut.vsa", goodBytes.left(goodBytes.indexOf("<Album_1"))},
        {"count.vsa", bigCount},
        {"number.vsa", notANumber},
    };
    // SCOPED_TRACE names the damaged file in any failure inside the loop.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString bad = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(writeFile(bad, c.bytes));
        FakeServices *fake = nullptr;
        // A fresh window opens the good file for each case, so each failure starts from a named,
        // fully loaded project.
        auto w = makeWindow(fake, good);
        ASSERT_EQ(w->project().ProjectFileName, good);

        fake->openResult = {bad};
        // Opening runs on the worker thread, so idle() must wait for it to end before anything is
        // checked.
        child<QAction>(w.get(), "actOpenProject")->trigger();
        ASSERT_TRUE(idle(*w));
        ASSERT_EQ(fake->messages.size(), 1u);
        EXPECT_EQ(fake->messages[0].icon, MsgIcon::Error);
        // The message names the file with the platform's own separators.
        EXPECT_TRUE(fake->messages[0].text.contains(QDir::toNativeSeparators(bad))) << fake->messages[0].text.toStdString();
        EXPECT_TRUE(fake->messages[0].text.contains(QStringLiteral("方案不完整"))) << fake->messages[0].text.toStdString();
        EXPECT_TRUE(w->project().ProjectFileName.isEmpty());
        EXPECT_EQ(child<QLabel>(w.get(), "stbPanel0")->text(), QStringLiteral("方案未完整载入（未命名）"));
        // What could be read stays shown rather than being cleared.
        EXPECT_FALSE(albumNodes(*w).isEmpty());

        // Save asks for a name; cancelling it writes nothing anywhere.
        fake->saveResult.clear();
        child<QAction>(w.get(), "actSaveProject")->trigger();
        ASSERT_TRUE(idle(*w));
        // Both files are unchanged byte for byte.
        EXPECT_EQ(readFile(good), goodBytes);
        EXPECT_EQ(readFile(bad), c.bytes);
    }
}

TEST(MainWindow, AddAlbumProposesTheNextNumberAndRefusesTakenNames)
{
    FakeServices *fake = nullptr;
    auto w = makeWindow(fake);
    auto *add = child<QPushButton>(w.get(), "btnAddAlbum");

    // Cancelling the input box adds the proposed album all the same.
    fake->inputs = {std::nullopt};
    add->click();
    // With one album, the proposal is the next number.
    EXPECT_EQ(fake->proposals, QStringList{QStringLiteral("相册 2")});
    EXPECT_EQ(albumNodes(*w), (QStringList{QStringLiteral("相册 1"), QStringLiteral("相册 2")}));
    EXPECT_EQ(currentNodeText(*w), QStringLiteral("相册 2"));
    EXPECT_EQ(w->project().SelectedAlbum->Name, QStringLiteral("相册 2"));

    // Blanks around a typed name are trimmed.
    fake->inputs = {QStringLiteral("  Trip  ")};
    add->click();
    // Two albums existed when this box opened, so the proposal is number 3, although the album
    // just added is called Trip.
    EXPECT_EQ(fake->proposals.last(), QStringLiteral("相册 3"));
    EXPECT_EQ(albumNodes(*w).last(), QStringLiteral("Trip"));
    EXPECT_EQ(w->project().Albums.back()->Name, QStringLiteral("Trip"));

    // Letter case does not make a name new, nor a character a project file cannot hold (it is
    // dropped as typed); a blank answer ends the command.
    fake->inputs = {QStringLiteral("TRIP"), QStringLiteral("T\x01rip"), QStringLiteral("   ")};
    add->click();
    add->click();
    add->click();
    // TRIP and Trip, once the control character is dropped, are both refused. The blank answer
    // shows no message, so exactly two errors appear.
    EXPECT_EQ(fake->texts(), (QStringList{kExists, kExists}));
    EXPECT_EQ(fake->messages[0].icon, MsgIcon::Error);
    EXPECT_EQ(fake->messages[0].caption, QStringLiteral("Vistrola 专业版"));
    // None of the three answers added an album.
    EXPECT_EQ(w->project().Albums.size(), 3u);
}

TEST(MainWindow, RenameAlbum)
{
    FakeServices *fake = nullptr;
    auto w = makeWindow(fake);
    fake->inputs = {QStringLiteral("Trip")};
    // Calling the slot directly works like clicking the button and takes the next queued answer.
    w->AddAlbumClick();
    auto *tvwMain = child<QTreeWidget>(w.get(), "tvwMain");
    tvwMain->setCurrentItem(tvwMain->topLevelItem(0)->child(0)); // "相册 1"
    auto *rename = child<QPushButton>(w.get(), "btnRenameAlbum");

    // The same name with a trailing blank changes nothing and asks nothing more.
    fake->inputs = {QStringLiteral("相册 1 ")};
    rename->click();
    // The rename box proposes the album's current name.
    EXPECT_EQ(fake->proposals.last(), QStringLiteral("相册 1"));
    EXPECT_EQ(albumNodes(*w), (QStringList{QStringLiteral("相册 1"), QStringLiteral("Trip")}));
    EXPECT_TRUE(fake->messages.empty());

    // Another album's name in other letter case is refused.
    fake->inputs = {QStringLiteral("trip")};
    rename->click();
    EXPECT_EQ(fake->texts(), QStringList{kExists});
    EXPECT_EQ(w->project().Albums[0]->Name, QStringLiteral("相册 1"));

    fake->inputs = {QStringLiteral("家庭")};
    rename->click();
    EXPECT_EQ(albumNodes(*w), (QStringList{QStringLiteral("家庭"), QStringLiteral("Trip")}));
    EXPECT_EQ(w->project().Albums[0]->Name, QStringLiteral("家庭"));
    // FindAlbum returns the album's index; the renamed album is still first.
    EXPECT_EQ(w->project().FindAlbum(QStringLiteral("家庭")), 0);

    // A change of letter case alone is refused too: the name exists, ignoring case.
    tvwMain->setCurrentItem(tvwMain->topLevelItem(0)->child(1));
    // Showing another album loads its lists on the worker thread, so the test waits before
    // renaming.
    ASSERT_TRUE(idle(*w));
    fake->inputs = {QStringLiteral("TRIP")};
    rename->click();
    EXPECT_EQ(fake->texts().last(), kExists);
    EXPECT_EQ(w->project().Albums[1]->Name, QStringLiteral("Trip"));

    // With the root selected there is nothing to rename.
    tvwMain->setCurrentItem(tvwMain->topLevelItem(0));
    ASSERT_TRUE(idle(*w));
    // Counting proposals shows whether the input box opened at all.
    const qsizetype asked = fake->proposals.size();
    rename->click();
    EXPECT_EQ(fake->proposals.size(), asked);
}

TEST(MainWindow, DeleteAlbum)
{
    FakeServices *fake = nullptr;
    auto w = makeWindow(fake);
    auto *del = child<QPushButton>(w.get(), "btnDeleteAlbum");

    // The window refuses to delete its only album.
    del->click();
    EXPECT_EQ(fake->texts(), QStringList{QStringLiteral("抱歉，你不能删除最后一个相册。")});
    EXPECT_EQ(w->project().Albums.size(), 1u);

    // One queued name for each of the two additions.
    fake->inputs = {QStringLiteral("B"), QStringLiteral("C")};
    w->AddAlbumClick();
    w->AddAlbumClick();
    auto *tvwMain = child<QTreeWidget>(w.get(), "tvwMain");
    tvwMain->setCurrentItem(tvwMain->topLevelItem(0)->child(1)); // B
    ASSERT_EQ(w->project().SelectedAlbum->Name, QStringLiteral("B"));

    fake->messages.clear();
    fake->answers = {QMessageBox::No};
    // The No answer leaves all three albums.
    del->click();
    ASSERT_EQ(fake->messages.size(), 1u);
    EXPECT_EQ(fake->messages[0].text, QStringLiteral("你确实要删除相册B?"));
    EXPECT_EQ(fake->messages[0].icon, MsgIcon::Question);
    EXPECT_EQ(w->project().Albums.size(), 3u);

    // The answer queue is empty now, so the question gets the fake's default Yes.
    del->click(); // answered Yes
    EXPECT_EQ(albumNodes(*w), (QStringList{QStringLiteral("相册 1"), QStringLiteral("C")}));
    ASSERT_EQ(w->project().Albums.size(), 2u);
    EXPECT_EQ(w->project().FindAlbum(QStringLiteral("B")), -1);
    // After B goes, 相册 1 is both the selected album and the current tree node.
    EXPECT_EQ(w->project().SelectedAlbum->Name, QStringLiteral("相册 1"));
    EXPECT_EQ(currentNodeText(*w), QStringLiteral("相册 1"));

    // Deleting the first album shows the one that is first now.
    fake->messages.clear();
    // Answered Yes by default again. The only other album, C, is left and shown.
    del->click();
    EXPECT_EQ(albumNodes(*w), QStringList{QStringLiteral("C")});
    EXPECT_EQ(w->project().SelectedAlbum->Name, QStringLiteral("C"));
    EXPECT_EQ(currentNodeText(*w), QStringLiteral("C"));
}

TEST(MainWindow, ClickingAnAlbumStoresTheShownOneAndClickingTheRootDoesNothing)
{
    FakeServices *fake = nullptr;
    auto w = makeWindow(fake);
    fake->inputs = {QStringLiteral("B")};
    w->AddAlbumClick();
    auto *delay = child<QSpinBox>(w.get(), "rsePhotoDelay");
    // Changes the delay shown for B; it is not written into B until another album is shown.
    delay->setValue(9);

    auto *tvwMain = child<QTreeWidget>(w.get(), "tvwMain");
    tvwMain->setCurrentItem(tvwMain->topLevelItem(0)); // root
    EXPECT_EQ(w->project().SelectedAlbum->Name, QStringLiteral("B"));
    EXPECT_EQ(delay->value(), 9);
    // B still holds its original delay of 1.
    EXPECT_EQ(w->project().Albums[1]->PhotoDelay, 1); // not stored by a root click

    tvwMain->setCurrentItem(tvwMain->topLevelItem(0)->child(0));
    ASSERT_TRUE(idle(*w));
    EXPECT_EQ(w->project().SelectedAlbum->Name, QStringLiteral("相册 1"));
    // Showing 相册 1 first stores the control's 9 into B, then loads 相册 1's own delay of 1.
    EXPECT_EQ(w->project().Albums[1]->PhotoDelay, 9);
    EXPECT_EQ(delay->value(), 1);
}

TEST(MainWindow, RearrangeMovesAlbumsAndOkRebuildsTheTree)
{
    FakeServices *fake = nullptr;
    auto w = makeWindow(fake);
    fake->inputs = {QStringLiteral("B"), QStringLiteral("C")};
    w->AddAlbumClick();
    w->AddAlbumClick(); // C shown

    // Runs instead of the modal loop: the dialog's buttons are clicked directly, and the returned
    // code is what exec() reports.
    fake->onExec = [](QDialog &d) {
        auto &r = dynamic_cast<TfrmRearrage &>(d);
        EXPECT_EQ(r.windowTitle(), QStringLiteral("重排相册"));
        // The dialog opens on the selected album, C.
        EXPECT_EQ(r.lsbAlbums->currentItem()->text(), QStringLiteral("C"));
        r.btnUp->click();
        r.btnUp->click();
        r.btnUp->click(); // already at the top
        return int(QDialog::Accepted);
    };
    child<QPushButton>(w.get(), "btnRearrange")->click();
    // C moved up twice, from index 2 to 0, and the tree was rebuilt in the new order with C still
    // current.
    EXPECT_EQ(albumNodes(*w), (QStringList{QStringLiteral("C"), QStringLiteral("相册 1"), QStringLiteral("B")}));
    EXPECT_EQ(w->project().Albums[0]->Name, QStringLiteral("C"));
    EXPECT_EQ(currentNodeText(*w), QStringLiteral("C"));
    EXPECT_EQ(w->project().SelectedAlbum->Name, QStringLiteral("C"));
}

TEST(Rearrange, UpDownAtTheEndsAndCancelRestoresTheOrder)
{
    // The dialog is built on a bare Project, without any main window.
    Project p;
    for (const char *n : {"A", "B", "C"})
        p.AddAlbum(QString::fromLatin1(n));
    p.SelectedAlbum = p.Albums[2].get();
    auto names = [&p] {
        QStringList out;
        for (const auto &a : p.Albums)
            out << a->Name;
        return out;
    };
    TfrmRearrage d(p);
    // The list starts on the project's selected album.
    EXPECT_EQ(d.lsbAlbums->currentRow(), 2);
    d.btnDown->click(); // at the bottom: nothing
    EXPECT_EQ(names(), (QStringList{"A", "B", "C"}));
    d.btnUp->click();
    // The dialog reorders the project's own album list at once, while it is still open.
    EXPECT_EQ(names(), (QStringList{"A", "C", "B"}));
    EXPECT_EQ(d.lsbAlbums->item(1)->text(), QStringLiteral("C"));
    d.lsbAlbums->setCurrentRow(0);
    d.btnDown->click();
    // A, at row 0, moves down past C: from A C B to C A B.
    EXPECT_EQ(names(), (QStringList{"C", "A", "B"}));
    d.btnCancel->click();
    // Cancel puts back the order the dialog started with and keeps the selected album.
    EXPECT_EQ(names(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(p.SelectedAlbum->Name, QStringLiteral("C"));
}

TEST(MainWindow, SaveAsThenSaveThenReopenFromTheCommandLine)
{
    QTemporaryDir dir;
    const QString photo = writePhoto(dir.path(), QStringLiteral("a.jpg"));
    const QString start = writeProject(dir.path(), {{QStringLiteral("Trip"), {photo}}}, QStringLiteral("start.vsa"));
    FakeServices *fake = nullptr;
    auto w = makeWindow(fake, start);
    EXPECT_EQ(w->project().ProjectFileName, start);

    fake->inputs = {QStringLiteral("第二")};
    w->AddAlbumClick();
    // Both edits apply to the shown album, 第二, the one just added.
    child<QCheckBox>(w.get(), "chkAutoLoop")->setChecked(true);
    child<QSpinBox>(w.get(), "rseTileCount")->setValue(4);
    EXPECT_TRUE(w->IsModified());

    // Save As: a name without extension gets ".vsa"; the folder is remembered.
    fake->saveResult = dir.filePath(QStringLiteral("saved"));
    child<QAction>(w.get(), "actSaveAs")->trigger();
    ASSERT_TRUE(idle(*w));
    const QString saved = dir.filePath(QStringLiteral("saved.vsa"));
    ASSERT_TRUE(QFile::exists(saved));
    EXPECT_EQ(w->project().ProjectFileName, saved);
    // The remembered folder ends with a slash.
    EXPECT_EQ(ReadSetting(QStringLiteral("LastProjectPath")), dir.path() + QLatin1Char('/'));
    EXPECT_FALSE(w->IsModified());
    EXPECT_EQ(child<QLabel>(w.get(), "stbPanel0")->text(), QStringLiteral("已完成"));
    // An edit put back by hand is no change.
    child<QSpinBox>(w.get(), "rseTileCount")->setValue(5);
    EXPECT_TRUE(w->IsModified());
    child<QSpinBox>(w.get(), "rseTileCount")->setValue(4);
    EXPECT_FALSE(w->IsModified());

    // Save writes to the same file without asking.
    fake->saveResult = dir.filePath(QStringLiteral("never.vsa"));
    child<QSpinBox>(w.get(), "rsePhotoDelay")->setValue(12);
    child<QAction>(w.get(), "actSaveProject")->trigger();
    ASSERT_TRUE(idle(*w));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("never.vsa"))));
    EXPECT_TRUE(fake->messages.empty());

    FakeServices *fake2 = nullptr;
    // A second window started on the saved file checks what was written.
    auto w2 = makeWindow(fake2, saved);
    EXPECT_EQ(albumNodes(*w2), (QStringList{QStringLiteral("Trip"), QStringLiteral("第二")}));
    // The first album is shown after loading, with its one photo listed.
    EXPECT_EQ(w2->project().SelectedAlbum->Name, QStringLiteral("Trip"));
    EXPECT_EQ(w2->photoModel()->rowCount(), 1);
    auto *tvwMain = child<QTreeWidget>(w2.get(), "tvwMain");
    // Switching to 第二 shows the options stored in that album.
    tvwMain->setCurrentItem(tvwMain->topLevelItem(0)->child(1));
    ASSERT_TRUE(idle(*w2));
    EXPECT_TRUE(child<QCheckBox>(w2.get(), "chkAutoLoop")->isChecked());
    EXPECT_EQ(child<QSpinBox>(w2.get(), "rseTileCount")->value(), 4);
    EXPECT_EQ(child<QSpinBox>(w2.get(), "rsePhotoDelay")->value(), 12);
    EXPECT_FALSE(w2->IsModified());
}

TEST(MainWindow, SaveOnAFreshProjectAsksForANameAndAFailedSaveKeepsTheOldFile)
{
    QTemporaryDir dir;
    // The remembered folder is cleared, so a value written by a failed save would show.
    WriteSetting(QStringLiteral("LastProjectPath"), QString());
    FakeServices *fake = nullptr;
    auto w = makeWindow(fake);
    fake->saveResult.clear(); // the user cancels the dialog
    w->SaveProjectClick();
    // A cancelled dialog starts no work on the worker thread.
    EXPECT_FALSE(w->isBusy());
    EXPECT_TRUE(w->project().ProjectFileName.isEmpty());

    // The folder does not exist, so writing the file fails.
    const QString target = dir.filePath(QStringLiteral("no-such-folder/x.vsa"));
    fake->saveResult = target;
    w->SaveProjectClick();
    ASSERT_TRUE(idle(*w));
    ASSERT_EQ(fake->messages.size(), 1u);
    EXPECT_EQ(fake->messages[0].icon, MsgIcon::Error);
    EXPECT_TRUE(w->project().ProjectFileName.isEmpty());
    // A failed save remembers no folder.
    EXPECT_TRUE(ReadSetting(QStringLiteral("LastProjectPath")).isEmpty());
}

TEST(MainWindow, OpenReplacesTheProjectAndStartsInTheRememberedFolder)
{
    QTemporaryDir dir;
    const QString a = writePhoto(dir.path(), QStringLiteral("a.jpg"));
    const QString gone = dir.filePath(QStringLiteral("gone.jpg"));
    // Album X lists the same photo twice, around a file that does not exist.
    const QString file = writeProject(dir.path(), {{QStringLiteral("X"), {a, gone, a}}, {QStringLiteral("Y"), {}}});
    WriteSetting(QStringLiteral("LastProjectPath"), QStringLiteral("/somewhere/"));

    FakeServices *fake = nullptr;
    auto w = makeWindow(fake);
    fake->openResult = {file};
    child<QAction>(w.get(), "actOpenProject")->trigger();
    ASSERT_TRUE(idle(*w));
    // The open dialog started in the remembered folder; after a successful open, the project's own
    // folder is remembered instead.
    EXPECT_EQ(fake->lastDialogDir, QStringLiteral("/somewhere/"));
    EXPECT_EQ(ReadSetting(QStringLiteral("LastProjectPath")), dir.path() + QLatin1Char('/'));
    EXPECT_EQ(albumNodes(*w), (QStringList{QStringLiteral("X"), QStringLiteral("Y")}));
    EXPECT_EQ(currentNodeText(*w), QStringLiteral("X"));
    // The missing photo is not listed; the same file twice counts twice.
    EXPECT_EQ(w->photoModel()->rowCount(), 2);
    const std::int64_t size = QFileInfo(a).size();
    // Both listed copies count toward the size; the missing file adds nothing.
    EXPECT_EQ(w->project().SelectedAlbum->TotalSize, 2 * size);
    EXPECT_EQ(child<QLabel>(w.get(), "stbPanel2")->text(), QStringLiteral("照片: 2/2   歌曲:0/0"));
    // Two small photos still show as 1 MB.
    EXPECT_EQ(child<QLabel>(w.get(), "stbPanel1")->text(), QStringLiteral("大小: 1/1 MB"));
    EXPECT_FALSE(w->IsModified()) << "showing an album is not a change";
    EXPECT_TRUE(fake->messages.empty());
}

TEST(MainWindow, UnsavedChangesAreOfferedForSavingOnExitNewAndOpen)
{
    QTemporaryDir dir;
    FakeServices *fake = nullptr;
    auto w = makeWindow(fake);
    // The window is shown so that close() goes through its close handling.
    w->show();

    // Nothing changed: exit asks nothing.
    EXPECT_TRUE(w->close());
    EXPECT_TRUE(fake->messages.empty());

    w->show();
    fake->inputs = {QStringLiteral("B")};
    w->AddAlbumClick();

    // Cancel on the save question refuses the close, and the window stays open.
    fake->answers = {QMessageBox::Cancel};
    EXPECT_FALSE(w->close());
    ASSERT_EQ(fake->messages.size(), 1u);
    EXPECT_EQ(fake->messages[0].text, QStringLiteral("当前方案已经修改。是否保存修改？"));
    EXPECT_TRUE(w->isVisible());

    // New: its own question first, then the save question; Cancel keeps everything.
    fake->messages.clear();
    // Yes confirms the new project; Cancel on the save question then stops it.
    fake->answers = {QMessageBox::Yes, QMessageBox::Cancel};
    auto *actNewProject = child<QAction>(w.get(), "actNewProject");
    actNewProject->trigger();
    ASSERT_TRUE(idle(*w));
    EXPECT_EQ(fake->texts(), (QStringList{QStringLiteral("你确认想要清除所有当前工程的数据吗？"),
                                          QStringLiteral("当前方案已经修改。是否保存修改？")}));
    EXPECT_EQ(w->project().Albums.size(), 2u);

    // Yes saves (asking for a name) and then goes on.
    fake->messages.clear();
    fake->saveResult = dir.filePath(QStringLiteral("kept.vsa"));
    // Yes to both questions: the project is saved to kept.vsa through the save dialog, and the new
    // project replaces it.
    fake->answers = {QMessageBox::Yes, QMessageBox::Yes};
    actNewProject->trigger();
    ASSERT_TRUE(idle(*w));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("kept.vsa"))));
    EXPECT_EQ(albumNodes(*w), QStringList{QStringLiteral("相册 1")});
    EXPECT_TRUE(w->project().ProjectFileName.isEmpty()) << "a new project must not overwrite the old file";

    // Open with changes, answered No: the changes are dropped and the file opens.
    fake->inputs = {QStringLiteral("丢弃")};
    w->AddAlbumClick();
    fake->messages.clear();
    fake->answers = {QMessageBox::No};
    fake->openResult = {dir.filePath(QStringLiteral("kept.vsa"))};
    child<QAction>(w.get(), "actOpenProject")->trigger();
    ASSERT_TRUE(idle(*w));
    EXPECT_EQ(fake->texts(), QStringList{QStringLiteral("当前方案已经修改。是否保存修改？")});
    // The open ran without saving: kept.vsa holds 相册 1 and B, saved before the new project.
    EXPECT_EQ(albumNodes(*w), (QStringList{QStringLiteral("相册 1"), QStringLiteral("B")}));

    fake->inputs = {QStringLiteral("C")};
    w->AddAlbumClick();
    // No drops the unsaved album, so the close succeeds.
    fake->answers = {QMessageBox::No};
    EXPECT_TRUE(w->close());
}

TEST(MainWindow, PreviewAndBurnNameTheFirstAlbumWithoutPhotos)
{
    QTemporaryDir dir;
    const QString a = writePhoto(dir.path(), QStringLiteral("a.jpg"));
    const QString file = writeProject(dir.path(), {{QStringLiteral("有照片"), {a}}, {QStringLiteral("空相册"), {}}});
    FakeServices *fake = nullptr;
    auto w = makeWindow(fake, file);

    child<QAction>(w.get(), "actPreview")->trigger();
    child<QAction>(w.get(), "actBurnCD")->trigger();
    // Both commands check every album and name the first one with no photos. Each is refused with
    // its own message.
    EXPECT_EQ(fake->texts(),
              (QStringList{QStringLiteral("抱歉，你还没有添加照片到相册 [空相册]。在预览视频前每个相册应该至少有一张照片。"),
                           QStringLiteral("抱歉，你还没有添加照片到相册 [空相册]。在刻录视频 CD 前每个相册应该至少有一张照片。")}));
    EXPECT_EQ(fake->messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(fake->messages[0].caption, QStringLiteral("Vistrola 专业版"));
}

TEST(MainWindow, PreviewOpensThePreviewWindowOnTheMenuOfTheProject)
{
    QTemporaryDir dir;
    const QString a = writePhoto(dir.path(), QStringLiteral("a.jpg"));
    const QString file = writeProject(dir.path(), {{QStringLiteral("一"), {a}}, {QStringLiteral("二"), {a}}});
    FakeServices *fake = nullptr;
    auto w = makeWindow(fake, file);
    QString title;
    QStringList enabledKeys;
    // Records the preview window's title and which numbered keys are enabled. Rejected returns at
    // once, as if the window were closed.
    fake->onExec = [&](QDialog &d) {
        d.show();
        title = d.windowTitle();
        for (const char *key : {"btn1", "btn2", "btn3"})
            if (d.findChild<QWidget *>(QString::fromLatin1(key))->isEnabled())
                enabledKeys << QString::fromLatin1(key);
        return int(QDialog::Rejected);
    };
    child<QAction>(w.get(), "actPreview")->trigger();
    EXPECT_TRUE(fake->messages.empty()) << fake->texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(title, QStringLiteral("预览"));
    // The project has two albums, and only btn1 and btn2 are enabled.
    EXPECT_EQ(enabledKeys, (QStringList{QStringLiteral("btn1"), QStringLiteral("btn2")}));
}

TEST(MainWindow, HelpHomePageAndAbout)
{
    FakeServices *fake = nullptr;
    auto w = makeWindow(fake);
    child<QAction>(w.get(), "actHomePage")->trigger();
    ASSERT_EQ(fake->opened.size(), 1u);
    // The home page is opened through the services, not directly, so the fake records the URL.
    EXPECT_EQ(fake->opened[0], QUrl(TfrmProMain::HomePageUrl()));

    auto *actHelp = child<QAction>(w.get(), "actHelp");
    actHelp->trigger();
    EXPECT_EQ(actHelp->shortcut(), QKeySequence(Qt::Key_F1));
    ASSERT_EQ(fake->opened.size(), 2u) << fake->texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(fake->opened[1].isLocalFile());
    // Help opens a local file that exists on disk.
    EXPECT_TRUE(QFileInfo(fake->opened[1].toLocalFile()).isFile());

    // Without a browser the user hears why nothing opened.
    fake->openFails = true;
    child<QAction>(w.get(), "actHomePage")->trigger();
    ASSERT_EQ(fake->messages.size(), 1u);
    EXPECT_EQ(fake->messages[0].icon, MsgIcon::Error);
    // The error message names the address that could not be opened.
    EXPECT_TRUE(fake->messages[0].text.contains(TfrmProMain::HomePageUrl()));
    // Reset, so later opens in this test succeed again.
    fake->openFails = false;
    // Save As has its key whatever the desktop's key theme says.
    EXPECT_EQ(child<QAction>(w.get(), "actSaveAs")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));

    QString title, version;
    // Reads the About dialog's title and version label, then closes it.
    fake->onExec = [&](QDialog &d) {
        title = d.windowTitle();
        version = child<QLabel>(&d, "lblVersion")->text();
        return int(QDialog::Accepted);
    };
    child<QAction>(w.get(), "actAbout")->trigger();
    EXPECT_EQ(title, QStringLiteral("关于"));
    EXPECT_EQ(version, QStringLiteral("V") + VersionText());
}

TEST(MainWindow, ControlsCarryTheirNamesAndTexts)
{
    FakeServices *fake = nullptr;
    auto w = makeWindow(fake);
    const std::pair<const char *, const char16_t *> buttons[] = {
        {"btnAddAlbum", u"添加"},           {"btnRenameAlbum", u"重命名"},      {"btnDeleteAlbum", u"删除"},
        {"btnRearrange", u"重排"},          {"btnPlay", u"播放"},               {"btnApplyTransitionToAll", u"应用到所有照片"},
        {"btnReCalculate", u"重新计算"},    {"btnSetFont", u"设置字体和颜色..."}, {"btnApplyPhotoTextToAll", u"应用到所有照片"},
        {"btnCancel", u"取消"},
    };
    for (const auto &[name, text] : buttons) {
        // child() fails the test when a control is missing and returns null; the if then skips the
        // text check.
        if (auto *b = child<QAbstractButton>(w.get(), name)) {
            EXPECT_EQ(b->text(), QString::fromUtf16(text)) << name;
        }
    }
    const std::pair<const char *, const char16_t *> checks[] = {
        {"chkAutoLoop", u"自动循环播放该相册，直到手动停止。"},
        {"chkStretch", u"拉伸照片到全屏幕。"},
        {"chkAutoSynchronize", u"自动同步当前相册的音频和视频:"},
        {"chkTransitionTime", u"不包含转换时间。"},
        {"chkShowThumbnail", u"不显示缩略图。"},
        {"chkShowEffect", u"不显示转换效果。"},
        {"rdbAutoNTSC", u"NTSC"},
        {"rdbAutoPAL", u"PAL"},
        {"rdbPhotoTextType1", u"文字:"},
        {"rdbPhotoTextType2", u"照片日期"},
        {"rdbPhotoTextType3", u"带扩展名的照片文件名"},
        {"rdbPhotoTextType5", u"在数码照片文件中包含照片注释。"},
    };
    for (const auto &[name, text] : checks) {
        if (auto *b = child<QAbstractButton>(w.get(), name)) {
            EXPECT_EQ(b->text(), QString::fromUtf16(text)) << name;
        }
    }
    // By default NTSC and text type 1 are the chosen options.
    EXPECT_TRUE(child<QAbstractButton>(w.get(), "rdbAutoNTSC")->isChecked());
    EXPECT_TRUE(child<QAbstractButton>(w.get(), "rdbPhotoTextType1")->isChecked());

    QStringList menus;
    for (QAction *a : w->menuBar()->actions())
        menus << a->text();
    // The & before a letter marks its Alt shortcut.
    EXPECT_EQ(menus, (QStringList{QStringLiteral("文件(&F)"), QStringLiteral("编辑(&D)"), QStringLiteral("视图(&V)"),
                                  QStringLiteral("帮助(&H)")}));
    QStringList popup;
    for (QAction *a : child<QMenu>(w.get(), "pmnAlbums")->actions())
        popup << a->text();
    EXPECT_EQ(popup, (QStringList{QStringLiteral("添加相册..."), QStringLiteral("重命名"), QStringLiteral("删除")}));
}

TEST(MainWindow, ASaveShowsProgressAndCancelKeepsTheOldFileWhileAlbumCommandsWait)
{
    QTemporaryDir dir;
    FakeServices *fake = nullptr;
    auto w = makeWindow(fake);
    w->show();
    // A second album large enough for the save to take a while; it is not shown, so it is saved
    // as it stands.
    TAlbum *big = w->project().AddAlbum(QStringLiteral("大相册"));
    for (int i = 0; i < 40000; ++i) {
        auto ph = std::make_unique<TPhoto>();
        ph->FileName = QStringLiteral("/photos/%1.jpg").arg(i);
        big->AddPhoto(std::move(ph));
    }
    const QString target = dir.filePath(QStringLiteral("p.vsa"));
    // A file already stands at the target, to show whether a cancelled save replaced it.
    ASSERT_TRUE(writeFile(target, "old"));

    auto *cancel = child<QPushButton>(w.get(), "btnCancel");
    auto *progress = child<QProgressBar>(w.get(), "prbMain");
    bool sawProgress = false, addedWhileBusy = false;
    QString statusWhileBusy;
    // While the save runs, the timer polls every 2 ms. It acts once, on the first tick where
    // Cancel is visible, then stops.
    QTimer poll;
    poll.setInterval(2);
    auto *btnAddAlbum = child<QPushButton>(w.get(), "btnAddAlbum");
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!cancel->isVisible())
            return;
        poll.stop();
        // Over panel 1, with Cancel (40 wide) directly to its right.
        const QLabel *panel1 = child<QLabel>(w.get(), "stbPanel1");
        // Progress covers panel 1 except for 40 pixels on the right, where a 40-wide Cancel button
        // of the same height sits.
        sawProgress = progress->isVisible() && progress->x() == panel1->x() && progress->width() == panel1->width() - 40
                      && cancel->x() == progress->x() + progress->width() && cancel->width() == 40
                      && cancel->height() == progress->height();
        statusWhileBusy = child<QLabel>(w.get(), "stbPanel0")->text();
        // An answer is queued so that an input box opening would be seen in proposals. The click
        // should change nothing.
        fake->inputs = {QStringLiteral("不该出现")};
        btnAddAlbum->click(); // album commands do nothing while busy
        addedWhileBusy = w->project().FindAlbum(QStringLiteral("不该出现")) >= 0;
        // Cancels the save from inside the poll, while it is still running.
        cancel->click();
    });
    poll.start();
    fake->saveResult = target;
    w->SaveAsClick();
    // SaveAsClick returns while the save goes on in the background.
    EXPECT_TRUE(w->isBusy()) << "the save runs on, the click returned";
    ASSERT_TRUE(idle(*w));

    EXPECT_TRUE(sawProgress);
    EXPECT_EQ(statusWhileBusy, QStringLiteral("正在保存方案....."));
    EXPECT_FALSE(addedWhileBusy);
    EXPECT_EQ(fake->proposals.size(), 0) << "the input box must not even open";
    // The cancelled save left the old file's contents in place and gave the project no name.
    EXPECT_EQ(readFile(target), QByteArray("old"));
    EXPECT_TRUE(w->project().ProjectFileName.isEmpty());
    EXPECT_TRUE(fake->messages.empty()) << "a cancelled save is no error";
    EXPECT_FALSE(cancel->isVisible());
    EXPECT_FALSE(progress->isVisible());
    // After the save ends, the album commands and the tree are enabled again.
    EXPECT_TRUE(btnAddAlbum->isEnabled());
    EXPECT_TRUE(child<QTreeWidget>(w.get(), "tvwMain")->isEnabled());
}
