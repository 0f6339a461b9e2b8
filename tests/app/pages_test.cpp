// The transition and album option pages: what ShowAlbum loads and StoreSelectedAlbum keeps,
// apply-to-all, caption kind enabling, the font button, and the timing controls.

#include "fakeservices.h"

#include "app/optionspage.h"
#include "app/photolistmodel.h"
#include "app/promain.h"
#include "common/testutil.h"
#include "widgets/paintsurface.h"
#include "fx/fx_effect.h"
#include "model/datapaths.h"
#include "model/projectfile.h"
#include "render/photoframe.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTimer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTreeWidget>

#include <QEventLoop>
#include <functional>
#include <gtest/gtest.h>

using namespace vistrola;
using namespace vistrola::test;

namespace {

// Albums are the children of the tree's first top-level item, so `index` counts albums from 0; the
// idle check must pass before the caller reads the switched pages.
void selectAlbum(TfrmProMain &w, int index)
{
    auto *tvwMain = child<QTreeWidget>(&w, "tvwMain");
    tvwMain->setCurrentItem(tvwMain->topLevelItem(0)->child(index));
    EXPECT_TRUE(idle(w));
}

// A window showing an album of `count` photos (files made in `dir`), with a second empty album.
std::unique_ptr<TfrmProMain> windowWithPhotos(const QTemporaryDir &dir, int count, FakeServices *&fake)
{
    // The project is saved into `dir` and opened by path through makeWindow, so the window starts
    // from a loaded file; the photo files also live in `dir`, so each caller keeps it alive for
    // the whole test.
    Project p;
    TAlbum *a = p.AddAlbum(QStringLiteral("五张"));
    for (int i = 0; i < count; ++i) {
        auto ph = std::make_unique<TPhoto>();
        ph->FileName = writePhoto(dir.path(), QStringLiteral("p%1.jpg").arg(i));
        // Each photo starts with the caption "old", so an apply-to-all that rewrites captions
        // shows up as a change.
        ph->PhotoText = QStringLiteral("old");
        a->AddPhoto(std::move(ph));
    }
    // The empty second album gives tests somewhere to switch to.
    p.AddAlbum(QStringLiteral("空"));
    const QString file = dir.filePath(QStringLiteral("photos.vsa"));
    // EXPECT rather than ASSERT, because gtest's fatal assertions need a void function and this
    // helper returns the window.
    EXPECT_TRUE(SaveProject(p, file).ok());
    return makeWindow(fake, file);
}

} // namespace

// Position and sample font belong to the album shown. Setting them on the first album, adding a
// second and switching back must show each album its own values, and the stored fonts must differ
// (20 against the default 8).
TEST(Pages, EachAlbumKeepsItsOwnPositionAndFont)
{
    FakeServices *fake = nullptr;
    auto w = makeWindow(fake);
    auto *position = child<QComboBox>(w.get(), "cmbPhotoTextPosition");
    auto *sample = child<QLabel>(w.get(), "lblSample");

    // Index 5 reads back as the first album's position text after the switch below.
    position->setCurrentIndex(5);
    // fontResult is what the fake font dialog hands back. The button applies it to the sample
    // label, whose point size and text colour are checked next.
    fake->fontResult = TFont{QStringLiteral("DejaVu Sans"), 20, MakeColor(255, 0, 0), fsBold};
    child<QPushButton>(w.get(), "btnSetFont")->click();
    EXPECT_EQ(sample->font().pointSize(), 20);
    EXPECT_EQ(sample->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    // The queued input answers the name prompt of AddAlbumClick. That call stores the first album
    // and shows the new one with the default position, an 8-point sample and a default TFont.
    fake->inputs = {QStringLiteral("B")};
    w->AddAlbumClick();
    EXPECT_EQ(position->currentText(), QStringLiteral("左上"));
    EXPECT_EQ(sample->font().pointSize(), 8);
    EXPECT_EQ(w->optionsPage().sampleFont(), TFont());

    // Showing album 0 again reloads its stored position and 20-point font, while album 1 keeps 8
    // in the project.
    selectAlbum(*w, 0);
    EXPECT_EQ(position->currentText(), QStringLiteral("右下"));
    EXPECT_EQ(sample->font().pointSize(), 20);
    EXPECT_EQ(w->project().Albums[0]->PhotoText_Font.Size, 20);
    EXPECT_EQ(w->project().Albums[1]->PhotoText_Font.Size, 8) << "one album's font must not change another's";

    // Cancelling the font dialog changes nothing.
    fake->fontResult.reset();
    // With fontResult reset the fake dialog reports a cancel, and the sample keeps its 20-point
    // font.
    child<QPushButton>(w.get(), "btnSetFont")->click();
    EXPECT_EQ(w->optionsPage().sampleFont().Size, 20);
}

// Every album-page control is moved away from its default. Adding an album stores album 0, and
// after switching back each control must read back what was set.
TEST(Pages, EveryPageValueSurvivesASwitchToAnotherAlbumAndBack)
{
    FakeServices *fake = nullptr;
    auto w = makeWindow(fake);
    // Row 1 is the entry whose name the stored album is checked against below.
    child<QListWidget>(w.get(), "lsbTransitionStyle")->setCurrentRow(1);
    child<QSlider>(w.get(), "rsdTransitionSpeed")->setValue(8);
    child<QSpinBox>(w.get(), "rsePhotoDelay")->setValue(33);
    child<QSpinBox>(w.get(), "rseTileCount")->setValue(6);
    child<QCheckBox>(w.get(), "chkStretch")->setChecked(true);
    child<QCheckBox>(w.get(), "chkAutoLoop")->setChecked(true);
    // Clicked rather than set, like the caption-kind radio, so their click handling runs; the sync
    // box's lock on the speed slider is checked after the switch back.
    child<QCheckBox>(w.get(), "chkAutoSynchronize")->click();
    child<QRadioButton>(w.get(), "rdbPhotoTextType4")->click();
    // The leading and trailing spaces show that the album caption is not trimmed, unlike the
    // per-photo caption box in the photo page tests.
    child<QLineEdit>(w.get(), "txtPhotoText")->setText(QStringLiteral("  你好  "));
    child<QComboBox>(w.get(), "cmbPhotoTextPosition")->setCurrentIndex(4);

    fake->inputs = {QStringLiteral("B")};
    w->AddAlbumClick();
    // AddAlbumClick has written the controls into Albums[0] before showing the new album, so these
    // checks read the stored album, not the widgets.
    const TAlbum &a = *w->project().Albums[0];
    EXPECT_EQ(a.TransitionStyle, QStringLiteral("位图动画"));
    EXPECT_EQ(a.TransitionSpeed, 8);
    EXPECT_EQ(a.PhotoDelay, 33);
    EXPECT_EQ(a.TileCount, 6);
    EXPECT_TRUE(a.StretchScreen);
    EXPECT_TRUE(a.AutoLoop);
    EXPECT_TRUE(a.AutoSynchronize);
    EXPECT_EQ(a.PhotoTextType, 4);
    EXPECT_EQ(a.PhotoText, QStringLiteral("  你好  ")) << "the caption text is kept as typed";
    EXPECT_EQ(a.PhotoText_Position, 4);

    // The new album shows the defaults, with its speed and delay controls usable again.
    EXPECT_EQ(child<QListWidget>(w.get(), "lsbTransitionStyle")->currentRow(), 0);
    EXPECT_EQ(child<QSlider>(w.get(), "rsdTransitionSpeed")->value(), 3);
    EXPECT_TRUE(child<QSlider>(w.get(), "rsdTransitionSpeed")->isEnabled());
    EXPECT_TRUE(child<QRadioButton>(w.get(), "rdbPhotoTextType1")->isChecked());
    EXPECT_TRUE(child<QLineEdit>(w.get(), "txtPhotoText")->isEnabled());

    // Switching back must restore the values and also the enabled states they imply: sync locks
    // the slider, and kind 4 greys the text box while keeping its text.
    selectAlbum(*w, 0);
    EXPECT_EQ(child<QListWidget>(w.get(), "lsbTransitionStyle")->currentItem()->text(), QStringLiteral("位图动画"));
    EXPECT_EQ(child<QSlider>(w.get(), "rsdTransitionSpeed")->value(), 8);
    EXPECT_EQ(child<QSpinBox>(w.get(), "rsePhotoDelay")->value(), 33);
    EXPECT_EQ(child<QSpinBox>(w.get(), "rseTileCount")->value(), 6);
    EXPECT_TRUE(child<QCheckBox>(w.get(), "chkStretch")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(w.get(), "chkAutoLoop")->isChecked());
    EXPECT_TRUE(child<QCheckBox>(w.get(), "chkAutoSynchronize")->isChecked());
    EXPECT_FALSE(child<QSlider>(w.get(), "rsdTransitionSpeed")->isEnabled()) << "ShowAlbum applies the synchronise state";
    EXPECT_TRUE(child<QRadioButton>(w.get(), "rdbPhotoTextType4")->isChecked());
    EXPECT_FALSE(child<QLineEdit>(w.get(), "txtPhotoText")->isEnabled());
    EXPECT_EQ(child<QLineEdit>(w.get(), "txtPhotoText")->text(), QStringLiteral("  你好  "));
    EXPECT_EQ(child<QComboBox>(w.get(), "cmbPhotoTextPosition")->currentIndex(), 4);
}

// An album naming a transition absent from the list must show no selection and keep the name
// untouched when stored. The second album uses a listed name, so the list can be seen to select
// again.
TEST(Pages, ATransitionNameTheListDoesNotKnowSelectsNothingAndIsKept)
{
    QTemporaryDir dir;
    Project p;
    TAlbum *a = p.AddAlbum(QStringLiteral("外来"));
    a->TransitionStyle = QStringLiteral("No Such Effect");
    p.AddAlbum(QStringLiteral("大小写"))->TransitionStyle = QStringLiteral("位图动画");
    const QString file = dir.filePath(QStringLiteral("x.vsa"));
    ASSERT_TRUE(SaveProject(p, file).ok());

    FakeServices *fake = nullptr;
    auto w = makeWindow(fake, file);
    auto *list = child<QListWidget>(w.get(), "lsbTransitionStyle");
    // The window opens on album 0, whose unknown name matches no row.
    EXPECT_TRUE(list->selectedItems().isEmpty());
    // The name still reaches the defaults given to new photos, even though the list shows nothing.
    EXPECT_EQ(w->CurrentPhotoDefaults().TransitionStyle, QStringLiteral("No Such Effect"));
    // Switching away stores album 0 and its unknown name survives the store. Row 1 is selected for
    // album 1, and since nothing differs the project is not marked modified.
    selectAlbum(*w, 1);
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(w->project().Albums[0]->TransitionStyle, QStringLiteral("No Such Effect"));
    EXPECT_FALSE(w->IsModified());
}

// Kind 1 leaves the caption box enabled with a white base; kinds 2 to 5 disable it and change the
// base colour.
TEST(Pages, CaptionKindsOtherThanTextGreyOutTheTextBox)
{
    FakeServices *fake = nullptr;
    auto w = makeWindow(fake);
    auto *text = child<QLineEdit>(w.get(), "txtPhotoText");
    EXPECT_TRUE(text->isEnabled());
    EXPECT_EQ(text->palette().color(QPalette::Base), QColor(Qt::white));
    // Clicking kind 1 after each other kind re-enables the box, so every pass starts from the
    // enabled state.
    for (const char *kind : {"rdbPhotoTextType2", "rdbPhotoTextType3", "rdbPhotoTextType4", "rdbPhotoTextType5"}) {
        child<QRadioButton>(w.get(), kind)->click();
        EXPECT_FALSE(text->isEnabled()) << kind;
        EXPECT_NE(text->palette().color(QPalette::Base), QColor(Qt::white)) << kind;
        child<QRadioButton>(w.get(), "rdbPhotoTextType1")->click();
        EXPECT_TRUE(text->isEnabled());
    }
}

// Apply-to-all copies the page's transition, speed, delay and tile count into every row of the
// photo model and reports success with one information message. Once the album is stored, the
// project counts as modified.
TEST(Pages, ApplyTransitionToAllPhotos)
{
    QTemporaryDir dir;
    FakeServices *fake = nullptr;
    auto w = windowWithPhotos(dir, 5, fake);
    // Five rows confirm the album loaded before the page values are changed.
    ASSERT_EQ(w->photoModel()->rowCount(), 5);
    child<QListWidget>(w.get(), "lsbTransitionStyle")->setCurrentRow(1);
    child<QSlider>(w.get(), "rsdTransitionSpeed")->setValue(7);
    child<QSpinBox>(w.get(), "rsePhotoDelay")->setValue(11);
    child<QSpinBox>(w.get(), "rseTileCount")->setValue(2);
    child<QPushButton>(w.get(), "btnApplyTransitionToAll")->click();

    EXPECT_EQ(fake->texts(), QStringList{QStringLiteral("成功应用当前转换风格到所有照片中。")});
    EXPECT_EQ(fake->messages[0].icon, MsgIcon::Information);
    PhotoListModel *m = w->photoModel();
    for (int i = 0; i < 5; ++i) {
        // The transition and delay columns show the new values as text; speed and tiles are read
        // from the row's photo.
        EXPECT_EQ(m->index(i, PhotoListModel::ColTransition).data().toString(), QStringLiteral("位图动画"));
        EXPECT_EQ(m->index(i, PhotoListModel::ColDelay).data().toString(), QStringLiteral("11"));
        EXPECT_EQ(m->row(i).photo.TransitionSpeed, 7);
        EXPECT_EQ(m->row(i).photo.TileCount, 2);
    }
    // The album's Photos are checked after StoreSelectedAlbum copies the rows back; photo 4 is the
    // last of five.
    w->StoreSelectedAlbum();
    EXPECT_EQ(w->project().Albums[0]->Photos[4]->PhotoDelay, 11);
    EXPECT_TRUE(w->IsModified());
}

// Caption kind 3 greys the text box, yet the typed text is still copied to every photo, along with
// position 2 and the chosen font.
TEST(Pages, ApplyCaptionToAllSetsTheTextWhateverTheKind)
{
    QTemporaryDir dir;
    FakeServices *fake = nullptr;
    auto w = windowWithPhotos(dir, 3, fake);
    child<QLineEdit>(w.get(), "txtPhotoText")->setText(QStringLiteral("春游"));
    child<QRadioButton>(w.get(), "rdbPhotoTextType3")->click();
    child<QComboBox>(w.get(), "cmbPhotoTextPosition")->setCurrentIndex(2);
    // The fake dialog's font becomes the page font, and every photo must end with an equal TFont.
    fake->fontResult = TFont{QStringLiteral("DejaVu Serif"), 14, MakeColor(0, 0, 255), fsItalic};
    child<QPushButton>(w.get(), "btnSetFont")->click();
    child<QPushButton>(w.get(), "btnApplyPhotoTextToAll")->click();

    EXPECT_EQ(fake->texts(), QStringList{QStringLiteral("成功应用当前字幕到所有照片中。")});
    for (int i = 0; i < 3; ++i) {
        const TPhoto &p = w->photoModel()->row(i).photo;
        EXPECT_EQ(p.PhotoText, QStringLiteral("春游"));
        EXPECT_EQ(p.PhotoText_Position, 2);
        EXPECT_EQ(p.PhotoText_Font, *fake->fontResult);
    }
}

// Recalculate sums the readable music files into the audio length. Ticking AutoSynchronize makes
// the video length follow it and locks the album and per-photo speed and delay controls.
TEST(Pages, AutoSynchroniseLocksSpeedAndDelayAndRecalculateShowsTheMusicLength)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.wav")), b = dir.filePath(QStringLiteral("b.wav"));
    // By the test's own sum each silent wav lasts 1250 ms, 2500 ms for the pair.
    ASSERT_TRUE(writeSilentWav(a, 1250, 8000, 1));
    ASSERT_TRUE(writeSilentWav(b, 1250, 8000, 1));
    Project p;
    // The third entry names a file never written, so it adds nothing to the length.
    p.AddAlbum(QStringLiteral("音乐"))->Musics << a << b << dir.filePath(QStringLiteral("missing.mp3"));
    const QString file = dir.filePath(QStringLiteral("m.vsa"));
    ASSERT_TRUE(SaveProject(p, file).ok());
    FakeServices *fake = nullptr;
    auto w = makeWindow(fake, file);

    child<QPushButton>(w.get(), "btnReCalculate")->click();
    // 2500 ms in all: two seconds, halves rounding to even.
    EXPECT_EQ(child<QLineEdit>(w.get(), "txtAudioLength")->text(), QStringLiteral("00:00:02"));
    // 2.5 s is stored as 2 whole seconds, and the missing file has been dropped from Musics,
    // leaving the two wavs.
    EXPECT_EQ(w->project().SelectedAlbum->TotalAudioLength, 2);
    EXPECT_EQ(w->project().SelectedAlbum->Musics.size(), 2) << "a missing file is dropped at the store";
    EXPECT_TRUE(child<QPushButton>(w.get(), "btnReCalculate")->isEnabled());

    auto *sync = child<QCheckBox>(w.get(), "chkAutoSynchronize");
    // Synchronising copies the 2 s audio length into the video length box.
    sync->click();
    EXPECT_EQ(child<QLineEdit>(w.get(), "txtVideoLength")->text(), QStringLiteral("00:00:02"));
    for (const char *name : {"rsdTransitionSpeed", "rseMyTransitionSpeed", "rsePhotoDelay", "rseMyPhotoDelay"})
        EXPECT_FALSE(child<QWidget>(w.get(), name)->isEnabled()) << name;
    // Tile count stays usable under sync.
    EXPECT_TRUE(child<QWidget>(w.get(), "rseTileCount")->isEnabled());
    // The second click unsynchronises. WA_ForceDisabled is set only by an explicit
    // setEnabled(false) on the widget itself, so its absence shows the lock lifted, even on
    // per-photo boxes still disabled through their parent.
    sync->click();
    // Unlocked (the per-photo panel itself waits for a selected photo).
    for (const char *name : {"rsdTransitionSpeed", "rseMyTransitionSpeed", "rsePhotoDelay", "rseMyPhotoDelay"})
        EXPECT_FALSE(child<QWidget>(w.get(), name)->testAttribute(Qt::WA_ForceDisabled)) << name;
    // The locked look is undone too: the delay box's base colour returns to white.
    EXPECT_EQ(child<QSpinBox>(w.get(), "rsePhotoDelay")->palette().color(QPalette::Base), QColor(Qt::white));
}

// Lengths are computed per album when it is shown, not carried over from the previous album.
TEST(Pages, ShowingAnAlbumShowsItsOwnLengths)
{
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("14s.wav"));
    ASSERT_TRUE(writeSilentWav(wav, 14000, 8000, 1));
    Project p;
    // Two photos of 3 s at speed 10 (10 frames each): 6 + Round(20 / 30) = 7 s at NTSC.
    TAlbum *music = p.AddAlbum(QStringLiteral("有音乐"));
    music->Musics << wav;
    // One photo of 5 s at speed 1 (100 frames): 5 + Round(100 / 30) = 8 s; synchronised, the
    // video takes the music's length instead.
    TAlbum *silent = p.AddAlbum(QStringLiteral("无音乐"));
    // Photos 0 and 1 (3 s, speed 10) go to the music album and photo 2 (5 s, speed 1) to the
    // silent one, matching the sums in the comments above.
    for (int i = 0; i < 3; ++i) {
        auto ph = std::make_unique<TPhoto>();
        ph->FileName = writePhoto(dir.path(), QStringLiteral("%1.jpg").arg(i));
        ph->PhotoDelay = i < 2 ? 3 : 5;
        ph->TransitionSpeed = i < 2 ? 10 : 1;
        (i < 2 ? music : silent)->AddPhoto(std::move(ph));
    }
    // The synchronised album has music and no photos; its video length is the 14 s of music.
    TAlbum *synced = p.AddAlbum(QStringLiteral("同步"));
    synced->Musics << wav;
    synced->AutoSynchronize = true;
    const QString file = dir.filePath(QStringLiteral("l.vsa"));
    ASSERT_TRUE(SaveProject(p, file).ok());
    FakeServices *fake = nullptr;
    auto w = makeWindow(fake, file);
    auto *audio = child<QLineEdit>(w.get(), "txtAudioLength");
    auto *video = child<QLineEdit>(w.get(), "txtVideoLength");

    // Each entry is an album to show and the audio and video lengths then expected. The last entry
    // returns to album 0 after the synchronised album, proving the 14 s video length is not kept
    // (album 0 shows 7).
    const struct {
        int album;
        const char *audio, *video;
    } shown[] = {{0, "00:00:14", "00:00:07"}, {1, "00:00:00", "00:00:08"}, {2, "00:00:14", "00:00:14"}, {0, "00:00:14", "00:00:07"}};
    for (const auto &s : shown) {
        selectAlbum(*w, s.album);
        EXPECT_EQ(audio->text(), QLatin1String(s.audio)) << "album " << s.album;
        EXPECT_EQ(video->text(), QLatin1String(s.video)) << "album " << s.album;
    }
}

// The album page's slider and spin boxes keep fixed ranges: speed 1 to 10, delay 1 to 60, tiles 1
// to 10.
TEST(Pages, SpinEditsAndSliderKeepTheirRanges)
{
    FakeServices *fake = nullptr;
    auto w = makeWindow(fake);
    auto *speed = child<QSlider>(w.get(), "rsdTransitionSpeed");
    EXPECT_EQ(speed->minimum(), 1);
    EXPECT_EQ(speed->maximum(), 10);
    auto *delay = child<QSpinBox>(w.get(), "rsePhotoDelay");
    EXPECT_EQ(delay->minimum(), 1);
    EXPECT_EQ(delay->maximum(), 60);
    auto *tiles = child<QSpinBox>(w.get(), "rseTileCount");
    EXPECT_EQ(tiles->minimum(), 1);
    EXPECT_EQ(tiles->maximum(), 10);
    // The delay takes only its buttons.
    EXPECT_TRUE(delay->findChild<QLineEdit *>()->isReadOnly());
    // Typing is blocked but stepping still works: one step from the minimum 1 gives 2.
    delay->stepUp();
    EXPECT_EQ(delay->value(), 2);
}

// Paints every page off screen; with VISTROLA_SHOTS_DIR set the pictures are kept for a look.
TEST(Pages, EveryPagePaints)
{
    // Three photos give the photo page rows to draw, and the fixed 1280 x 760 size is what each
    // grab must match.
    QTemporaryDir dir;
    FakeServices *fake = nullptr;
    auto w = windowWithPhotos(dir, 3, fake);
    w->resize(1280, 760);
    w->show();
    const QString shots = qEnvironmentVariable("VISTROLA_SHOTS_DIR");
    auto *pclMain = child<QTabWidget>(w.get(), "pclMain");
    // Each tab is made current in turn and grabbed into an image, which must be non-null and the
    // window's size.
    for (int page = 0; page < pclMain->count(); ++page) {
        pclMain->setCurrentIndex(page);
        const QImage img = w->grab().toImage();
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), w->size());
        // Pictures are written, as pageN.png, only when VISTROLA_SHOTS_DIR names a folder.
        if (!shots.isEmpty())
            img.save(QStringLiteral("%1/page%2.png").arg(shots).arg(page));
    }
}

// The estimate is the photo delays plus, unless excluded, the transition frames divided by the
// standard's frame rate and rounded; speed 3 counts 34 frames a photo here.
TEST(Pages, RecalculateEstimatesTheVideoLengthForTheChosenStandard)
{
    QTemporaryDir dir;
    // Three photos of 2 s at speed 3 give 6 s of delays and 102 transition frames.
    Project p;
    TAlbum *a = p.AddAlbum(QStringLiteral("三张"));
    for (int i = 0; i < 3; ++i) {
        auto ph = std::make_unique<TPhoto>();
        ph->FileName = writePhoto(dir.path(), QStringLiteral("%1.jpg").arg(i));
        ph->PhotoDelay = 2;
        ph->TransitionSpeed = 3;
        a->AddPhoto(std::move(ph));
    }
    const QString file = dir.filePath(QStringLiteral("t.vsa"));
    ASSERT_TRUE(SaveProject(p, file).ok());
    FakeServices *fake = nullptr;
    auto w = makeWindow(fake, file);
    auto *video = child<QLineEdit>(w.get(), "txtVideoLength");
    auto *recalc = child<QPushButton>(w.get(), "btnReCalculate");

    // 6 s of photos plus Round(3 x 34 frames / 25) = 4 s of transitions at PAL.
    child<QRadioButton>(w.get(), "rdbAutoPAL")->click();
    recalc->click();
    EXPECT_EQ(video->text(), QStringLiteral("00:00:10"));
    // Toggling chkTransitionTime leaves the transition frames out, so the same album estimates
    // just the 6 s of delays.
    child<QCheckBox>(w.get(), "chkTransitionTime")->click();
    recalc->click();
    EXPECT_EQ(video->text(), QStringLiteral("00:00:06"));
    // NTSC counts 30 frames a second: Round(102 / 30) = 3.
    child<QCheckBox>(w.get(), "chkTransitionTime")->click();
    // The box was toggled back first, so the transitions count again, now at NTSC's 30 frames a
    // second: 6 + 3 = 9 s.
    child<QRadioButton>(w.get(), "rdbAutoNTSC")->click();
    recalc->click();
    EXPECT_EQ(video->text(), QStringLiteral("00:00:09"));
    // This album has no music, so the audio length stays at zero.
    EXPECT_EQ(child<QLineEdit>(w.get(), "txtAudioLength")->text(), QStringLiteral("00:00:00"));
}

namespace {

// A window on a project whose two albums play fast samples (speeds 10 and 9).
std::unique_ptr<TfrmProMain> sampleWindow(const QTemporaryDir &dir, FakeServices *&fake)
{
    // Speeds 10 and 9 keep each sample short; the timing test relies on speed 10 playing for 400
    // ms.
    Project p;
    p.AddAlbum(QStringLiteral("快"))->TransitionSpeed = 10;
    p.AddAlbum(QStringLiteral("也快"))->TransitionSpeed = 9;
    const QString file = dir.filePath(QStringLiteral("s.vsa"));
    EXPECT_TRUE(SaveProject(p, file).ok());
    return makeWindow(fake, file);
}

// Sends a real left press and release at the item's centre to the viewport, where item views take
// mouse input; unlike setCurrentRow, this goes through the view's own click handling.
void clickItem(QListWidget *list, int row)
{
    // Scrolling first gives the row a visible rectangle; a row outside the viewport would give a
    // point that misses it.
    list->scrollToItem(list->item(row));
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, list->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &press);
    QCoreApplication::sendEvent(list->viewport(), &release);
}

} // namespace

// A sample plays when the transition page is shown, when a list row is clicked, when the speed
// slider is stepped and when Play is pressed. None plays when showing another album sets the list
// and slider.
TEST(TransitionSample, PlaysOnThePageTheListTheSliderAndTheButtonButNotWhenAnAlbumIsShown)
{
    QTemporaryDir dir;
    FakeServices *fake = nullptr;
    auto w = sampleWindow(dir, fake);
    w->resize(1100, 700);
    w->show();
    QStringList played;
    // Each reported effect name is collected, so the count and the last name can be checked after
    // each trigger.
    QObject::connect(w.get(), &TfrmProMain::transitionSamplePlayed, [&](const QString &effect) { played << effect; });

    // Tab 2 is the transition page; showing it triggers the first sample.
    child<QTabWidget>(w.get(), "pclMain")->setCurrentIndex(2);
    ASSERT_TRUE(advanceUntil([&] { return played.size() == 1; }));
    auto *ptbTransition = child<TPaintSurface>(w.get(), "ptbTransition");
    // The animation is drawn on the paint surface with the static label hidden, and no temporary
    // bitmap appears in the work folder.
    EXPECT_TRUE(ptbTransition->isVisible());
    EXPECT_FALSE(child<QLabel>(w.get(), "imgTransition1")->isVisible());
    EXPECT_FALSE(QFileInfo::exists(WorkDir() + QStringLiteral("~tmp.bmp"))) << "the pictures are composed in memory";
    EXPECT_TRUE(child<QPushButton>(w.get(), "btnPlay")->isEnabled());

    // The surface ends on the first sample picture composed into 352 x 240.
    const QString first = dir.filePath(QStringLiteral("first.bmp"));
    // The hidden label still holds the first sample picture. Saving it and loading it back through
    // LoadPhotoFrame at 352 x 240 gives the reference, compared at five points including both
    // corners.
    ASSERT_TRUE(child<QLabel>(w.get(), "imgTransition1")->pixmap().toImage().save(first, "BMP"));
    QImage expected;
    ASSERT_TRUE(LoadPhotoFrame(first, 352, 240, expected, false));
    const QImage &shown = ptbTransition->picture();
    ASSERT_EQ(shown.size(), QSize(352, 240));
    for (const QPoint at : {QPoint(0, 0), QPoint(10, 120), QPoint(176, 120), QPoint(300, 200), QPoint(351, 239)})
        EXPECT_EQ(QColor(shown.pixel(at)), QColor(expected.pixel(at))) << at.x() << "," << at.y();

    auto *list = child<QListWidget>(w.get(), "lsbTransitionStyle");
    // Clicking row 7 must play that row's effect, reported under the row's text.
    clickItem(list, 7);
    ASSERT_TRUE(advanceUntil([&] { return played.size() == 2; }));
    EXPECT_EQ(played.last(), list->item(7)->text());

    // One step down moves the slider from the album's 10 to 9, and that change plays a sample
    // again.
    child<QSlider>(w.get(), "rsdTransitionSpeed")->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_TRUE(advanceUntil([&] { return played.size() == 3; }));

    selectAlbum(*w, 1); // sets the slider to 9 and the list to the album's entry: no sample
    // A full second of clock and a run of the event loop show that the album switch queued no
    // sample.
    windowClock().advance(1000);
    runEventLoop(20);
    EXPECT_EQ(played.size(), 3);

    child<QPushButton>(w.get(), "btnPlay")->click();
    EXPECT_TRUE(advanceUntil([&] { return played.size() == 4; }));
    // "随机选择" lets the engine pick one of the registered effects.
    EXPECT_TRUE(TransitionNames().mid(2).contains(played.last())) << played.last().toStdString();
}

// A sample runs on the window clock for a time set by its speed. While it runs, Play stays
// disabled and list clicks start nothing, and none of them is queued for later.
TEST(TransitionSample, PlaysFromTheClockForItsTimeAndIgnoresClicksMeanwhile)
{
    QTemporaryDir dir;
    FakeServices *fake = nullptr;
    auto w = sampleWindow(dir, fake);
    w->show();
    int played = 0;
    QObject::connect(w.get(), &TfrmProMain::transitionSamplePlayed, [&] { ++played; });
    auto *btnPlay = child<QPushButton>(w.get(), "btnPlay");
    // The first play waits for its pictures, made on a worker thread; later ones start at once.
    btnPlay->click();
    // The click only starts preparing pictures on a worker thread, so nothing has played yet and
    // Play is already disabled.
    EXPECT_EQ(played, 0) << "the click returns at once";
    EXPECT_FALSE(btnPlay->isEnabled());
    ASSERT_TRUE(advanceUntil([&] { return played == 1; }));

    // With the pictures ready, the second play starts at once and disables Play for its duration.
    btnPlay->click();
    EXPECT_FALSE(btnPlay->isEnabled());
    clickItem(child<QListWidget>(w.get(), "lsbTransitionStyle"), 3); // a sample plays: nothing more
    // At speed 10 the sample lasts 400 ms. 380 ms falls short of the end; 40 ms more passes it,
    // reporting the second play and re-enabling Play.
    windowClock().advance(380);
    EXPECT_EQ(played, 1) << "speed 10 plays for 400 ms";
    windowClock().advance(40);
    EXPECT_EQ(played, 2);
    EXPECT_TRUE(btnPlay->isEnabled());
    // Another second with events run shows that the ignored list click left no sample pending.
    windowClock().advance(1000);
    runEventLoop(20);
    EXPECT_EQ(played, 2);
}
