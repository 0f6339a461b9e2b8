#include "app/musicpage.h"

#include "widgets/appsetup.h"
#include "app/listviews.h"
#include "app/musiclistmodel.h"
#include "widgets/pagecontrols.h"
#include "app/pagehost.h"
#include "app/qtmusicplayer.h"
#include "app/rowlistcommands.h"
#include "widgets/uiservices.h"
#include "model/settings.h"
#include "model/trtext.h"
#include "model/utilfuncs.h"
#include "model/xmltext.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace vistrola {

namespace {

const TrText kMusicFilter{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "音乐文件 (*.mp3,*.wav)|*.mp3;*.wav")};

} // namespace

TMusicPage::TMusicPage(PageHost &host, MusicListModel &model, std::function<std::unique_ptr<TMusicPlayer>()> createPlayer,
                       QWidget *parent)
    : QWidget(parent), host_(host), model_(model), createPlayer_(std::move(createPlayer))
{
    setObjectName(QStringLiteral("tabMusic"));
    auto *layout = new QVBoxLayout(this);

    auto *bar = new QHBoxLayout;
    bar->setSpacing(2);
    btnAddMusic = pageButton(this, "btnAddMusic", tr("添加音乐..."), QStringLiteral("list-add"), QStyle::SP_FileDialogNewFolder);
    btnRemoveMusic = pageButton(this, "btnRemoveMusic", tr("删除音乐"), QStringLiteral("list-remove"), QStyle::SP_TrashIcon);
    btnClearMusic = pageButton(this, "btnClearMusic", tr("全部清除"), QStringLiteral("edit-clear-all"), QStyle::SP_DialogResetButton);
    btnMusicUp = arrowButton(this, "btnMusicUp", tr("向上移动"), true);
    btnMusicDown = arrowButton(this, "btnMusicDown", tr("向下移动"), false);
    for (QToolButton *b : {btnAddMusic, btnRemoveMusic, btnClearMusic, btnMusicUp, btnMusicDown})
        bar->addWidget(b);
    bar->addStretch(1);
    layout->addLayout(bar);

    lsvMusic = listView(this, "lsvMusic", &model_);
    lsvMusic->setColumnWidth(MusicListModel::ColFile, 150);
    lsvMusic->setColumnWidth(MusicListModel::ColType, 100);
    lsvMusic->setColumnWidth(MusicListModel::ColDuration, 75);
    lsvMusic->setColumnWidth(MusicListModel::ColBytes, 75);
    lsvMusic->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(lsvMusic, 1);
    rows_ = std::make_unique<RowListCommands>(model_, *lsvMusic);

    auto *player = named(new QFrame(this), "pnlPlayer");
    buildPlayer(player);
    layout->addWidget(player);

    pmnMusic = named(new QMenu(this), "pmnMusic");
    pmnMusic->addAction(btnAddMusic->icon(), tr("添加音乐..."), this, &TMusicPage::btnAddMusicClick)
        ->setObjectName(QStringLiteral("mniAddMusic"));
    pmnMusic->addAction(btnRemoveMusic->icon(), tr("删除音乐"), this, &TMusicPage::btnRemoveMusicClick)
        ->setObjectName(QStringLiteral("mniRemoveMusic"));
    pmnMusic->addAction(btnClearMusic->icon(), tr("全部清除"), this, &TMusicPage::btnClearMusicClick)
        ->setObjectName(QStringLiteral("mniClearMusic"));
    pmnMusic->addSeparator();
    mniPlay = pmnMusic->addAction(ssbPlay->icon(), tr("播放"), this, &TMusicPage::ssbPlayClick);
    mniPlay->setObjectName(QStringLiteral("mniPlay"));

    connectControls();
}

TMusicPage::~TMusicPage() = default;

void TMusicPage::buildPlayer(QFrame *player)
{
    player->setFrameShape(QFrame::StyledPanel);
    auto *row = new QHBoxLayout(player);
    auto playerButton = [player](const char *name, const QString &icon, int fallback, const QString &hint) {
        auto *b = named(new QToolButton(player), name);
        b->setIcon(ActionIcon(icon, fallback));
        b->setIconSize(QSize(22, 22));
        b->setToolTip(hint);
        b->setAutoRaise(true);
        return b;
    };
    ssbPlay = playerButton("ssbPlay", QStringLiteral("media-playback-start"), QStyle::SP_MediaPlay, tr("播放"));
    ssbPause = playerButton("ssbPause", QStringLiteral("media-playback-pause"), QStyle::SP_MediaPause, tr("暂停"));
    ssbStop = playerButton("ssbStop", QStringLiteral("media-playback-stop"), QStyle::SP_MediaStop, tr("停止"));
    ssbPause->setEnabled(false);
    ssbStop->setEnabled(false);
    sstPlay = named(new QSlider(Qt::Horizontal, player), "sstPlay");
    sstPlay->setRange(0, 0);
    row->addWidget(ssbPlay);
    row->addWidget(ssbPause);
    row->addWidget(ssbStop);
    row->addWidget(sstPlay, 1);

    timMain = named(new QTimer(this), "timMain");
    timMain->setInterval(1000);
}

void TMusicPage::connectControls()
{
    connect(btnAddMusic, &QToolButton::clicked, this, &TMusicPage::btnAddMusicClick);
    connect(btnRemoveMusic, &QToolButton::clicked, this, &TMusicPage::btnRemoveMusicClick);
    connect(btnClearMusic, &QToolButton::clicked, this, &TMusicPage::btnClearMusicClick);
    connect(btnMusicUp, &QToolButton::clicked, this, &TMusicPage::btnMusicUpClick);
    connect(btnMusicDown, &QToolButton::clicked, this, &TMusicPage::btnMusicDownClick);
    connect(ssbPlay, &QToolButton::clicked, this, &TMusicPage::ssbPlayClick);
    connect(ssbPause, &QToolButton::clicked, this, &TMusicPage::ssbPauseClick);
    connect(ssbStop, &QToolButton::clicked, this, &TMusicPage::ssbStopClick);
    connect(timMain, &QTimer::timeout, this, &TMusicPage::timMainTimer);
    connect(lsvMusic, &TRowTableView::rowsDropped, this, &TMusicPage::MoveMusicRows);
    connect(lsvMusic, &QAbstractItemView::doubleClicked, this, &TMusicPage::ssbPlayClick);
    connect(lsvMusic->horizontalHeader(), &QHeaderView::sectionClicked, this, &TMusicPage::SortMusic);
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

void TMusicPage::setListCommandsEnabled(bool enabled)
{
    for (QToolButton *b : {btnAddMusic, btnRemoveMusic, btnClearMusic})
        b->setEnabled(enabled);
}

void TMusicPage::hideSortArrows()
{
    rows_->hideSortArrows();
}

bool TMusicPage::isWaiting() const
{
    return host_.isBusy() || host_.isHourglass();
}

// ---- list commands ------------------------------------------------------------------------------

void TMusicPage::btnAddMusicClick()
{
    Project &project = host_.project();
    if (isWaiting() || !project.SelectedAlbum)
        return;
    const QString setting = QStringLiteral("LastMusicsPath_") + QString::number(project.FindAlbum(project.SelectedAlbum->Name));
    QStringList files = host_.services().openFileNames(this, tr("添加音乐"), ReadSetting(setting), kMusicFilter, true);
    // A file name the project file cannot hold would make the project unsaveable.
    if (const QStringList refused = TakeXmlUnsafePaths(files); !refused.isEmpty())
        host_.services().error(this, UnsafeMusicPathsMessage(refused));
    if (files.isEmpty() || files.constFirst().isEmpty())
        return;
    host_.FillList(files, false, false, {});
    WriteSetting(setting, FolderOf(files.constFirst()));
}

void TMusicPage::btnRemoveMusicClick()
{
    if (isWaiting())
        return;
    model_.removeRowSet(SelectedRows(*lsvMusic));
    host_.UpdateStatusCounts();
}

void TMusicPage::btnClearMusicClick()
{
    if (isWaiting())
        return;
    if (!host_.services().askYesNo(this, tr("你确认想要清创造所有下列音乐文件吗？"), tr("确认")))
        return;
    model_.clear();
    host_.UpdateStatusCounts();
}

void TMusicPage::btnMusicUpClick() { stepMusic(true); }
void TMusicPage::btnMusicDownClick() { stepMusic(false); }

void TMusicPage::stepMusic(bool up)
{
    if (!isWaiting())
        rows_->stepSelected(up);
}

void TMusicPage::MoveMusicRows(const std::vector<int> &rows, int destination)
{
    if (!isWaiting())
        rows_->moveRows(rows, destination);
}

void TMusicPage::SortMusic(int column)
{
    if (!isWaiting())
        rows_->sortBy(column, [this](int c, Qt::SortOrder order) { model_.sort(c, order); });
}

// ---- player -------------------------------------------------------------------------------------

TMusicPlayer &TMusicPage::ensurePlayer()
{
    // Made on first use: starting the media framework takes a moment the window need not wait for.
    if (!player_) {
        player_ = createPlayer_ ? createPlayer_() : CreateMusicPlayer();
        connect(player_.get(), &TMusicPlayer::notify, this, &TMusicPage::PlayerNotify);
    }
    return *player_;
}

void TMusicPage::ssbPlayClick()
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
        host_.services().error(this, tr("你还没有选择想要播放的音乐文件。"), tr("错误"));
        return;
    }
    const MusicRow &music = model_.row(row);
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

void TMusicPage::ssbPauseClick()
{
    if (!player_)
        return;
    player_->Pause();
    PlayerNotify();
}

void TMusicPage::ssbStopClick()
{
    timMain->stop();
    if (player_)
        player_->Stop();
    PlayerNotify();
}

void TMusicPage::StopMusic()
{
    if (player_ && player_->mode() != TMusicPlayer::Mode::Stopped)
        ssbStopClick();
}

void TMusicPage::PlayerNotify()
{
    const TMusicPlayer::Mode mode = player_ ? player_->mode() : TMusicPlayer::Mode::Stopped;
    switch (mode) {
    case TMusicPlayer::Mode::Playing:
        ssbPlay->setEnabled(true);
        ssbPause->setEnabled(true);
        ssbStop->setEnabled(true);
        host_.ShowStatus(tr("播放中 %1").arg(playerFile_));
        break;
    case TMusicPlayer::Mode::Paused:
        ssbPlay->setEnabled(false);
        ssbStop->setEnabled(false);
        ssbPause->setEnabled(true);
        host_.ShowStatus(tr("已暂停"));
        break;
    case TMusicPlayer::Mode::Stopped:
        ssbPlay->setEnabled(true);
        ssbPause->setEnabled(false);
        ssbStop->setEnabled(false);
        sstPlay->setValue(0);
        timMain->stop();
        if (player_)
            player_->Close();
        host_.ShowStatus(tr("已停止"));
        break;
    }
}

void TMusicPage::timMainTimer()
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
