// Page 1, the background music: the album's music files and the small player under them.

#include "app/listviews.h"
#include "app/musiclistmodel.h"
#include "app/qtmusicplayer.h"
#include "app/promain.h"
#include "app/uiservices.h"
#include "model/settings.h"

#include <QAction>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

namespace vistrola {

namespace {

const QString kMusicFilter = QStringLiteral("音乐文件 (*.mp3,*.wav)|*.mp3;*.wav");

} // namespace

void TfrmProMain::connectMusicPage()
{
    connect(btnAddMusic, &QToolButton::clicked, this, &TfrmProMain::btnAddMusicClick);
    connect(btnRemoveMusic, &QToolButton::clicked, this, &TfrmProMain::btnRemoveMusicClick);
    connect(btnClearMusic, &QToolButton::clicked, this, &TfrmProMain::btnClearMusicClick);
    connect(btnMusicUp, &QToolButton::clicked, this, &TfrmProMain::btnMusicUpClick);
    connect(btnMusicDown, &QToolButton::clicked, this, &TfrmProMain::btnMusicDownClick);
    connect(ssbPlay, &QToolButton::clicked, this, &TfrmProMain::ssbPlayClick);
    connect(ssbPause, &QToolButton::clicked, this, &TfrmProMain::ssbPauseClick);
    connect(ssbStop, &QToolButton::clicked, this, &TfrmProMain::ssbStopClick);
    connect(timMain, &QTimer::timeout, this, &TfrmProMain::timMainTimer);
    connect(lsvMusic, &TRowTableView::rowsDropped, this, &TfrmProMain::MoveMusicRows);
    connect(lsvMusic, &QAbstractItemView::doubleClicked, this, &TfrmProMain::ssbPlayClick);
    connect(lsvMusic->horizontalHeader(), &QHeaderView::sectionClicked, this, &TfrmProMain::SortMusic);
    connect(lsvMusic, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { pmnMusic->popup(lsvMusic->viewport()->mapToGlobal(pos)); });
    connect(pmnMusic, &QMenu::aboutToShow, this, [this] { mniPlay->setEnabled(ssbPlay->isEnabled()); });
    // Moving the slider by hand moves the playing position.
    connect(sstPlay, &QSlider::sliderReleased, this, [this] {
        if (player_ && player_->mode() != TMusicPlayer::Mode::Stopped)
            player_->setPosition(sstPlay->value());
    });
    connect(sstPlay, &QSlider::actionTriggered, this, [this](int action) {
        if (action != QAbstractSlider::SliderMove && player_ && player_->mode() != TMusicPlayer::Mode::Stopped)
            QTimer::singleShot(0, this, [this] {
                if (player_)
                    player_->setPosition(sstPlay->value());
            });
    });
}

void TfrmProMain::hideMusicSortArrows()
{
    lsvMusic->horizontalHeader()->setSortIndicatorShown(false);
    musicSortColumn_ = -1;
}

// ---- list commands ------------------------------------------------------------------------------

void TfrmProMain::btnAddMusicClick()
{
    if (isBusy() || hourglass_ > 0 || !project_->SelectedAlbum)
        return;
    const QString setting = QStringLiteral("LastMusicsPath_") + QString::number(project_->FindAlbum(project_->SelectedAlbum->Name));
    const QStringList files = services_->openFileNames(this, QStringLiteral("添加音乐"), ReadSetting(setting), kMusicFilter, true);
    if (files.isEmpty() || files.constFirst().isEmpty())
        return;
    FillList(files, false, false);
    QString dir = QFileInfo(files.constFirst()).absolutePath();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    WriteSetting(setting, dir);
}

void TfrmProMain::btnRemoveMusicClick()
{
    if (isBusy() || hourglass_ > 0)
        return;
    musicModel_->removeRowSet(SelectedRows(*lsvMusic));
    UpdateStatusCounts();
}

void TfrmProMain::btnClearMusicClick()
{
    if (isBusy() || hourglass_ > 0)
        return;
    if (!services_->askYesNo(this, QStringLiteral("你确认想要清创造所有下列音乐文件吗？"), QStringLiteral("确认")))
        return;
    musicModel_->clear();
    UpdateStatusCounts();
}

void TfrmProMain::btnMusicUpClick() { stepMusic(true); }
void TfrmProMain::btnMusicDownClick() { stepMusic(false); }

void TfrmProMain::stepMusic(bool up)
{
    if (isBusy() || hourglass_ > 0)
        return;
    const RowOrder order = OrderStepping(musicModel_->rowCount(), SelectedRows(*lsvMusic), up);
    if (order.empty())
        return;
    musicModel_->applyOrder(order);
    hideMusicSortArrows();
    lsvMusic->scrollTo(lsvMusic->currentIndex());
}

void TfrmProMain::MoveMusicRows(const std::vector<int> &rows, int destination)
{
    if (isBusy() || hourglass_ > 0)
        return;
    const RowOrder order = OrderMovingRows(musicModel_->rowCount(), rows, destination);
    if (order.empty())
        return;
    musicModel_->applyOrder(order);
    hideMusicSortArrows();
    const std::vector<int> newRowOf = InverseOrder(order);
    QItemSelection selection;
    for (int r : rows)
        if (r >= 0 && size_t(r) < newRowOf.size())
            selection.select(musicModel_->index(newRowOf[size_t(r)], 0),
                             musicModel_->index(newRowOf[size_t(r)], MusicListModel::ColumnCount - 1));
    lsvMusic->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void TfrmProMain::SortMusic(int column)
{
    if (isBusy() || hourglass_ > 0 || column < 0 || column >= MusicListModel::ColumnCount)
        return;
    musicSortOrder_ = column == musicSortColumn_ && musicSortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    musicSortColumn_ = column;
    musicModel_->sort(column, musicSortOrder_);
    lsvMusic->horizontalHeader()->setSortIndicator(column, musicSortOrder_);
    lsvMusic->horizontalHeader()->setSortIndicatorShown(true);
}

// ---- player -------------------------------------------------------------------------------------

TMusicPlayer &TfrmProMain::ensurePlayer()
{
    // Made on first use: starting the media framework takes a moment the window need not wait for.
    if (!player_) {
        player_ = options_.createPlayer ? options_.createPlayer() : CreateMusicPlayer();
        connect(player_.get(), &TMusicPlayer::notify, this, &TfrmProMain::PlayerNotify);
    }
    return *player_;
}

void TfrmProMain::ssbPlayClick()
{
    if (!ssbPlay->isEnabled())
        return;
    const QModelIndex current = lsvMusic->currentIndex();
    int row = -1;
    if (current.isValid() && IsRowSelected(*lsvMusic, current.row()))
        row = current.row();
    else if (const std::vector<int> rows = SelectedRows(*lsvMusic); !rows.empty())
        row = rows.front();
    if (row < 0) {
        services_->error(this, QStringLiteral("你还没有选择想要播放的音乐文件。"), QStringLiteral("错误"));
        return;
    }
    const MusicRow &music = musicModel_->row(row);
    TMusicPlayer &player = ensurePlayer();
    player.Close();
    playerFile_ = music.path();
    playerLength_ = music.lengthMs;
    // A file that cannot be played leaves the player stopped; the buttons show just that.
    player.Play(playerFile_);
    sstPlay->setRange(0, int(std::clamp<std::int64_t>(playerLength_, 0, INT_MAX)));
    sstPlay->setValue(0);
    PlayerNotify();
    if (player.mode() != TMusicPlayer::Mode::Stopped)
        timMain->start();
}

void TfrmProMain::ssbPauseClick()
{
    if (!player_)
        return;
    player_->Pause();
    PlayerNotify();
}

void TfrmProMain::ssbStopClick()
{
    timMain->stop();
    if (player_)
        player_->Stop();
    PlayerNotify();
}

void TfrmProMain::StopMusic()
{
    if (player_ && player_->mode() != TMusicPlayer::Mode::Stopped)
        ssbStopClick();
}

void TfrmProMain::PlayerNotify()
{
    const TMusicPlayer::Mode mode = player_ ? player_->mode() : TMusicPlayer::Mode::Stopped;
    switch (mode) {
    case TMusicPlayer::Mode::Playing:
        ssbPlay->setEnabled(true);
        ssbPause->setEnabled(true);
        ssbStop->setEnabled(true);
        stbPanel0->setText(QStringLiteral("播放中 ") + playerFile_);
        break;
    case TMusicPlayer::Mode::Paused:
        ssbPlay->setEnabled(false);
        ssbStop->setEnabled(false);
        ssbPause->setEnabled(true);
        stbPanel0->setText(QStringLiteral("已暂停"));
        break;
    case TMusicPlayer::Mode::Stopped:
        ssbPlay->setEnabled(true);
        ssbPause->setEnabled(false);
        ssbStop->setEnabled(false);
        sstPlay->setValue(0);
        timMain->stop();
        if (player_)
            player_->Close();
        stbPanel0->setText(QStringLiteral("已停止"));
        break;
    }
}

void TfrmProMain::timMainTimer()
{
    if (!player_)
        return;
    const std::int64_t position = player_->position();
    if (!sstPlay->isSliderDown())
        sstPlay->setValue(int(std::clamp<std::int64_t>(position, 0, INT_MAX)));
    if (playerLength_ > 0 && position >= playerLength_) {
        ssbStopClick();
        playerFile_.clear();
    }
}

} // namespace vistrola
