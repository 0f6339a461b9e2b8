// The music page driven through its controls: adding (columns, durations, bytes), removing,
// clearing, ordering, and the player's buttons, slider and status texts.

#include "fakeservices.h"

#include "app/listviews.h"
#include "app/musiclistmodel.h"
#include "app/musicpage.h"
#include "app/promain.h"
#include "common/testutil.h"
#include "model/musicplayer.h"
#include "model/projectfile.h"
#include "model/settings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vistrola;
using namespace vistrola::test;

namespace {

// A player that plays nothing but keeps the modes, so the window's reactions can be checked.
class FakePlayer : public TMusicPlayer {
public:
    // Every path handed to Play is recorded here, including ones refused while playable is false,
    // so a test can check exactly what the page asked to play.
    QStringList played;
    // When false, Play still records the path but returns false without leaving Stopped, which
    // drives the page's branch for a file that cannot be played.
    bool playable = true;
    // Tests set this directly and then call timMainTimer, so the slider and the end-of-file check
    // run without real playback or waiting.
    std::int64_t pos = 0;
    // Starts Stopped and changes only through set, so every mode change the window sees comes with
    // a notify.
    Mode now = Mode::Stopped;

    bool Play(const QString &path) override
    {
        // Recorded before the playable check, so a refused file still shows up in played.
        played << path;
        if (!playable)
            return false;
        set(Mode::Playing);
        return true;
    }
    void Pause() override
    {
        // Toggles between Playing and Paused; from Stopped it does nothing and emits nothing.
        if (now == Mode::Playing)
            set(Mode::Paused);
        else if (now == Mode::Paused)
            set(Mode::Playing);
    }
    // From Stopped this emits nothing, because set ignores a mode that does not change.
    void Stop() override { set(Mode::Stopped); }
    void Close() override { set(Mode::Stopped); }
    Mode mode() const override { return now; }
    std::int64_t position() const override { return pos; }
    // Only stores the value; nothing is emitted, so the page sees it on its next read of position.
    void setPosition(std::int64_t ms) override { pos = ms; }
    // As the media framework does when a file has played to its end.
    void finish() { set(Mode::Stopped); }

private:
    void set(Mode m)
    {
        // Skipping unchanged modes keeps repeated stops from sending the window duplicate notify
        // signals.
        if (m == now)
            return;
        now = m;
        emit notify();
    }
};

// Holds the window together with raw pointers to its fake services and fake player; both were
// handed to the window, so the pointers are usable only while w lives.
struct Window {
    FakeServices *fake = nullptr;
    FakePlayer *player = nullptr;
    std::unique_ptr<TfrmProMain> w;
};

Window musicWindow(bool realPlayer = false)
{
    Window r;
    auto services = std::make_unique<FakeServices>();
    r.fake = services.get();
    MainWindowOptions options;
    options.showSplash = false;
    options.registerFileType = false;
    if (!realPlayer)
        options.createPlayer = [&r] {
            auto p = std::make_unique<FakePlayer>();
            r.player = p.get();
            return std::unique_ptr<TMusicPlayer>(std::move(p));
        };
    r.w = std::make_unique<TfrmProMain>(std::move(services), options);
    // Start runs before the idle wait, and the tab switch and show come after it; showing at a
    // fixed size lays out the rows whose geometry the drag test uses.
    r.w->Start();
    EXPECT_TRUE(idle(*r.w));
    child<QTabWidget>(r.w.get(), "pclMain")->setCurrentIndex(1);
    r.w->resize(1000, 700);
    r.w->show();
    return r;
}

QString cell(TfrmProMain &w, int row, int column)
{
    // data() with no role gives the display text, the same string the table shows.
    return w.musicModel()->index(row, column).data().toString();
}

QString names(TfrmProMain &w)
{
    QStringList out;
    for (const MusicRow &r : w.musicModel()->rows())
        out << r.fileName.section(QLatin1Char('.'), 0, 0);
    return out.join(QLatin1Char(' '));
}

void selectRow(TfrmProMain &w, int row)
{
    // ClearAndSelect with Rows makes this row the only selection and the current index, which the
    // move, remove and play buttons act on.
    child<TRowTableView>(&w, "lsvMusic")->selectionModel()->setCurrentIndex(w.musicModel()->index(row, 0),
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

} // namespace

TEST(MusicPage, AddingListsNameTypeDurationBytesAndFolder)
{
    QTemporaryDir dir;
    // The upper-case extension on longer.WAV checks that matching is not case-sensitive.
    const QString short_ = dir.filePath(QStringLiteral("short.wav"));
    const QString longer = dir.filePath(QStringLiteral("longer.WAV"));
    const QString big = dir.filePath(QStringLiteral("big.mp3"));
    const QString odd = dir.filePath(QStringLiteral("odd.vqz"));
    ASSERT_TRUE(writeSilentWav(short_, 2500, 8000, 1));
    ASSERT_TRUE(writeSilentWav(longer, 3500, 8000, 1));
    ASSERT_TRUE(writeFile(big, QByteArray(1234567, 'x'))); // no sound in it: duration 0
    ASSERT_TRUE(writeFile(odd, "x"));
    // Linux allows control characters in file names; a project file cannot hold them.
    const QString unsaveable = dir.filePath(QStringLiteral("bad\x01name.wav"));
    ASSERT_TRUE(writeSilentWav(unsaveable, 1000, 8000, 1));
    WriteSetting(QStringLiteral("LastMusicsPath_0"), QStringLiteral("/music/"));

    auto [fake, player, w] = musicWindow();
    // The fake open dialog returns these six paths; gone.mp3 is never written, so four rows are
    // expected.
    fake->openResult = {short_, longer, dir.filePath(QStringLiteral("gone.mp3")), unsaveable, big, odd};
    child<QToolButton>(w.get(), "btnAddMusic")->click();
    ASSERT_TRUE(idle(*w));
    ASSERT_EQ(fake->messages.size(), 1u);
    EXPECT_EQ(fake->messages[0].icon, MsgIcon::Error);
    EXPECT_TRUE(fake->messages[0].text.contains(dir.filePath(QStringLiteral("bad\\u0001name.wav")))) << fake->messages[0].text.toStdString();
    EXPECT_EQ(fake->lastDialogDir, QStringLiteral("/music/"));
    EXPECT_EQ(fake->lastFilter, QStringLiteral("音乐文件 (*.mp3,*.wav)|*.mp3;*.wav"));
    // After adding, the setting holds the folder of the chosen files with a trailing slash,
    // replacing the "/music/" the dialog opened at.
    EXPECT_EQ(ReadSetting(QStringLiteral("LastMusicsPath_0")), dir.path() + QLatin1Char('/'));
    ASSERT_EQ(w->musicModel()->rowCount(), 4) << "a missing file and one the project cannot hold are left out";

    EXPECT_EQ(cell(*w, 0, MusicListModel::ColFile), QStringLiteral("short.wav"));
    // 2.5 s shows as 2 and 3.5 s as 4, so halves round to the even second.
    EXPECT_EQ(cell(*w, 0, MusicListModel::ColDuration), QStringLiteral("00:00:02")) << "2.5 s rounds to even";
    EXPECT_EQ(cell(*w, 1, MusicListModel::ColDuration), QStringLiteral("00:00:04"));
    EXPECT_EQ(cell(*w, 2, MusicListModel::ColDuration), QStringLiteral("00:00:00"));
    // Byte counts are grouped in threes with commas: 1234567 shows as 1,234,567.
    EXPECT_EQ(cell(*w, 2, MusicListModel::ColBytes), QStringLiteral("1,234,567"));
    EXPECT_EQ(cell(*w, 0, MusicListModel::ColPath), dir.path() + QLatin1Char('/'));
    EXPECT_FALSE(cell(*w, 0, MusicListModel::ColType).isEmpty());
    // An extension with no known type gets its upper-case extension followed by 文件.
    EXPECT_EQ(cell(*w, 3, MusicListModel::ColType), QStringLiteral("VQZ 文件")) << "no type known to the desktop";
    EXPECT_EQ(child<QLabel>(w.get(), "stbPanel2")->text(), QStringLiteral("照片: 0/0   歌曲:4/4"));

    // The album keeps the list order and the lengths add up (2.5 + 3.5 s).
    w->StoreSelectedAlbum();
    EXPECT_EQ(w->project().SelectedAlbum->Musics, (QStringList{short_, longer, big, odd}));
    EXPECT_EQ(w->project().SelectedAlbum->TotalAudioLength, 6);
    // Saving succeeds because the name with a control character never reached the album.
    EXPECT_TRUE(SaveProject(w->project(), dir.filePath(QStringLiteral("m.vsa"))).ok());
}

TEST(MusicPage, RemoveWithoutAskingClearAfterAskingMoveDragAndSort)
{
    QTemporaryDir dir;
    QStringList files;
    // Lengths in ms for m0..m3, so an ascending duration sort gives m1 (1 s), m2 (2 s), m0 (3 s),
    // m3 (5 s).
    const int lengths[] = {3000, 1000, 2000, 5000};
    for (int i = 0; i < 4; ++i) {
        files << dir.filePath(QStringLiteral("m%1.wav").arg(i));
        ASSERT_TRUE(writeSilentWav(files.last(), lengths[i], 8000, 1));
    }
    auto [fake, player, w] = musicWindow();
    fake->openResult = files;
    child<QToolButton>(w.get(), "btnAddMusic")->click();
    ASSERT_TRUE(idle(*w));
    ASSERT_EQ(names(*w), QStringLiteral("m0 m1 m2 m3"));

    selectRow(*w, 0);
    auto *btnMusicUp = child<QToolButton>(w.get(), "btnMusicUp");
    // Up on the first row and, further on, Down on the last row leave the order unchanged.
    btnMusicUp->click();
    EXPECT_EQ(names(*w), QStringLiteral("m0 m1 m2 m3"));
    auto *btnMusicDown = child<QToolButton>(w.get(), "btnMusicDown");
    btnMusicDown->click();
    EXPECT_EQ(names(*w), QStringLiteral("m1 m0 m2 m3"));
    auto *lsvMusic = child<TRowTableView>(w.get(), "lsvMusic");
    // After Down the selection follows the moved song to row 1.
    EXPECT_TRUE(IsRowSelected(*lsvMusic, 1));
    selectRow(*w, 3);
    btnMusicDown->click();
    EXPECT_EQ(names(*w), QStringLiteral("m1 m0 m2 m3"));

    // Dragging: onto a row's upper half goes before it; below the rows, to the end.
    const QRect first = lsvMusic->visualRect(w->musicModel()->index(0, 0));
    // Drops row 3 (m3) two pixels below the first row's top, in its upper half, so m1 m0 m2 m3
    // becomes m3 m1 m0 m2.
    EXPECT_TRUE(dropRows(lsvMusic, lsvMusic->viewport(), {3}, QPoint(first.center().x(), first.top() + 2)));
    EXPECT_EQ(names(*w), QStringLiteral("m3 m1 m0 m2"));

    // Sorting by the duration column, ascending then descending.
    QHeaderView *header = lsvMusic->horizontalHeader();
    emit header->sectionClicked(MusicListModel::ColDuration);
    EXPECT_EQ(names(*w), QStringLiteral("m1 m2 m0 m3"));
    EXPECT_TRUE(header->isSortIndicatorShown());
    // A second click on the same column reverses the order to descending.
    emit header->sectionClicked(MusicListModel::ColDuration);
    EXPECT_EQ(names(*w), QStringLiteral("m3 m0 m2 m1"));
    selectRow(*w, 1);
    // In m3 m0 m2 m1, moving row 1 (m0) up gives m0 m3 m2 m1.
    btnMusicUp->click();
    EXPECT_EQ(names(*w), QStringLiteral("m0 m3 m2 m1"));
    EXPECT_FALSE(header->isSortIndicatorShown()) << "a move ends the sorted order";

    const size_t shown = fake->messages.size();
    selectRow(*w, 1);
    // Adds row 2 to the selection, so m3 and m2 are both removed at once.
    lsvMusic->selectionModel()->select(w->musicModel()->index(2, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    child<QToolButton>(w.get(), "btnRemoveMusic")->click();
    EXPECT_EQ(fake->messages.size(), shown) << "no question";
    EXPECT_EQ(w->musicModel()->rowCount(), 2);
    EXPECT_EQ(child<QLabel>(w.get(), "stbPanel2")->text(), QStringLiteral("照片: 0/0   歌曲:2/2"));

    // The fake answers the next confirmation with No, so the list must stay as it is.
    fake->answers = {QMessageBox::No};
    auto *btnClearMusic = child<QToolButton>(w.get(), "btnClearMusic");
    btnClearMusic->click();
    ASSERT_EQ(fake->messages.size(), shown + 1);
    EXPECT_EQ(fake->messages.back().text, QStringLiteral("你确认想要清创造所有下列音乐文件吗？"));
    EXPECT_EQ(fake->messages.back().caption, QStringLiteral("确认"));
    EXPECT_EQ(w->musicModel()->rowCount(), 2);
    fake->answers = {QMessageBox::Yes};
    btnClearMusic->click();
    EXPECT_EQ(w->musicModel()->rowCount(), 0);
    EXPECT_EQ(child<QLabel>(w.get(), "stbPanel2")->text(), QStringLiteral("照片: 0/0   歌曲:0/0"));
}

TEST(MusicPage, PlayPauseStopAndTheEndOfTheFile)
{
    QTemporaryDir dir;
    const QString song = dir.filePath(QStringLiteral("song.wav"));
    ASSERT_TRUE(writeSilentWav(song, 3000, 8000, 1));
    auto [fake, player, w] = musicWindow();
    auto *panel0 = child<QLabel>(w.get(), "stbPanel0");
    auto *ssbPlay = child<QToolButton>(w.get(), "ssbPlay");
    // Before any song is loaded only play is enabled and the position timer is off.
    EXPECT_TRUE(ssbPlay->isEnabled());
    auto *ssbPause = child<QToolButton>(w.get(), "ssbPause");
    EXPECT_FALSE(ssbPause->isEnabled());
    auto *ssbStop = child<QToolButton>(w.get(), "ssbStop");
    EXPECT_FALSE(ssbStop->isEnabled());
    auto *timMain = child<QTimer>(w.get(), "timMain");
    EXPECT_FALSE(timMain->isActive());

    // Nothing to play.
    ssbPlay->click();
    ASSERT_EQ(fake->messages.size(), 1u);
    EXPECT_EQ(fake->messages[0].text, QStringLiteral("你还没有选择想要播放的音乐文件。"));
    EXPECT_EQ(fake->messages[0].caption, QStringLiteral("错误"));

    fake->openResult = {song};
    auto *btnAddMusic = child<QToolButton>(w.get(), "btnAddMusic");
    btnAddMusic->click();
    ASSERT_TRUE(idle(*w));
    selectRow(*w, 0);
    ssbPlay->click();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->played, QStringList{song});
    EXPECT_EQ(panel0->text(), QStringLiteral("播放中 ") + song);
    EXPECT_TRUE(ssbPlay->isEnabled());
    EXPECT_TRUE(ssbPause->isEnabled());
    EXPECT_TRUE(ssbStop->isEnabled());
    auto *sstPlay = child<QSlider>(w.get(), "sstPlay");
    // The slider's range is the song's length in ms, 3000 for this 3 s file.
    EXPECT_EQ(sstPlay->maximum(), 3000);
    EXPECT_TRUE(timMain->isActive());

    player->pos = 1200;
    // Calls the timer slot directly, so the slider reads pos without waiting for the timer.
    w->musicPage().timMainTimer();
    EXPECT_EQ(sstPlay->value(), 1200);

    ssbPause->click();
    EXPECT_EQ(panel0->text(), QStringLiteral("已暂停"));
    // While paused only pause stays enabled, so it is the one way back to playing.
    EXPECT_FALSE(ssbPlay->isEnabled());
    EXPECT_FALSE(ssbStop->isEnabled());
    EXPECT_TRUE(ssbPause->isEnabled());
    auto *pmnMusic = child<QMenu>(w.get(), "pmnMusic");
    pmnMusic->popup(QPoint(0, 0));
    // Checked while the menu is popped up, the moment the menu takes the button's state.
    EXPECT_FALSE(child<QAction>(w.get(), "mniPlay")->isEnabled()) << "the menu's play follows the button";
    pmnMusic->hide();
    ssbPause->click(); // a second pause resumes
    EXPECT_EQ(panel0->text(), QStringLiteral("播放中 ") + song);

    ssbStop->click();
    EXPECT_EQ(panel0->text(), QStringLiteral("已停止"));
    EXPECT_TRUE(ssbPlay->isEnabled());
    EXPECT_FALSE(ssbPause->isEnabled());
    EXPECT_FALSE(ssbStop->isEnabled());
    // Stopping resets the slider to 0 and turns the timer off.
    EXPECT_EQ(sstPlay->value(), 0);
    EXPECT_FALSE(timMain->isActive());

    // The last position reached: back to play only.
    ssbPlay->click();
    // A position equal to the slider's maximum, 3000, is treated as the end and leaves the page
    // stopped.
    player->pos = 3000;
    w->musicPage().timMainTimer();
    EXPECT_EQ(panel0->text(), QStringLiteral("已停止"));
    EXPECT_FALSE(ssbPause->isEnabled());
    // The file ending by itself does the same.
    ssbPlay->click();
    // The player going to Stopped by itself emits notify, and the page reacts as it does to the
    // stop button.
    player->finish();
    EXPECT_EQ(panel0->text(), QStringLiteral("已停止"));
    EXPECT_TRUE(ssbPlay->isEnabled());

    // Filling the list stops a playing song.
    ssbPlay->click();
    ASSERT_EQ(player->mode(), TMusicPlayer::Mode::Playing);
    // Adding songs again stops the song that is playing.
    btnAddMusic->click();
    ASSERT_TRUE(idle(*w));
    EXPECT_EQ(player->mode(), TMusicPlayer::Mode::Stopped);

    // A file that cannot be played is quietly left stopped.
    player->playable = false;
    ssbPlay->click();
    EXPECT_EQ(panel0->text(), QStringLiteral("已停止"));
    EXPECT_FALSE(ssbStop->isEnabled());
    EXPECT_EQ(fake->messages.size(), 1u);
}

TEST(MusicPage, TheRealPlayerStartsAndStopsWithOrWithoutASoundDevice)
{
    QTemporaryDir dir;
    const QString song = dir.filePath(QStringLiteral("song.wav"));
    ASSERT_TRUE(writeSilentWav(song, 1500, 8000, 1));
    auto [fake, player, w] = musicWindow(true);
    fake->openResult = {song};
    child<QToolButton>(w.get(), "btnAddMusic")->click();
    ASSERT_TRUE(idle(*w));
    selectRow(*w, 0);
    child<QToolButton>(w.get(), "ssbPlay")->click();
    // Without a fake, the window builds its own player on the first play.
    ASSERT_NE(w->musicPage().player(), nullptr);
    // Playing, or quietly stopped where no sound can be played; never a message.
    const QString status = child<QLabel>(w.get(), "stbPanel0")->text();
    // Either status is accepted, since the outcome depends on whether the machine can play sound.
    EXPECT_TRUE(status == QStringLiteral("播放中 ") + song || status == QStringLiteral("已停止")) << status.toStdString();
    w->StopMusic();
    EXPECT_EQ(w->musicPage().player()->mode(), TMusicPlayer::Mode::Stopped);
    EXPECT_EQ(child<QLabel>(w.get(), "stbPanel0")->text(), QStringLiteral("已停止"));
    // Neither outcome may show a message.
    EXPECT_TRUE(fake->messages.empty());
}
