#include "app/promain.h"

#include "app/about.h"
#include "app/appsetup.h"
#include "app/imageviewer.h"
#include "app/listviews.h"
#include "app/qtmusicplayer.h"
#include "imaging/thumbnailloader.h"
#include "app/musiclistmodel.h"
#include "app/photolistmodel.h"
#include "app/prosplash.h"
#include "app/rearrage.h"
#include "app/uiservices.h"
#include "fx/fx_random.h"
#include "model/datapaths.h"
#include "model/numeric.h"
#include "model/projectfile.h"
#include "model/settings.h"
#include "model/shellintegration.h"
#include "model/utilfuncs.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QStackedWidget>
#include <QBuffer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>
#include <climits>
#include <mutex>

namespace vistrola {

namespace {

const QString kRootNodeText = QStringLiteral("照片盘");
const QString kLoadingPhotosText = QStringLiteral("正在载入照片....");
const QString kLoadingMusicText = QStringLiteral("正在载入音乐....");
const QString kLastProjectPath = QStringLiteral("LastProjectPath");

QString folderOf(const QString &file)
{
    QString dir = QFileInfo(file).absolutePath();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

// Whole megabytes, rounded up: 0 stays 0, one byte is 1.
std::int64_t megabytesUp(std::int64_t bytes)
{
    return bytes <= 0 ? 0 : (bytes + 1048575) / 1048576;
}

} // namespace

QString TfrmProMain::HomePageUrl()
{
    return QStringLiteral("https://vistrola.org/");
}

QString TfrmProMain::HelpFilePath()
{
    return DataDir() + QStringLiteral("help/index.html");
}

TfrmProMain::TfrmProMain(std::unique_ptr<UiServices> services, MainWindowOptions options, QWidget *parent)
    : QMainWindow(parent),
      services_(services ? std::move(services) : std::make_unique<UiServices>()),
      options_(options),
      project_(std::make_unique<Project>())
{
    InitUiResources();
    setObjectName(QStringLiteral("frmProMain"));
    // The random transitions differ from run to run.
    FxRandomize();

    if (options_.showSplash) {
        TfrmProSplash splash;
        services_->exec(splash);
    }

    QApplication::setApplicationName(kAppTitle);
    setWindowTitle(kAppTitle + QStringLiteral(" v") + VersionText());
    setWindowIcon(AppIcon());

    // Double-clicking a project file on the desktop starts the program with it; a failure to
    // register is not worth bothering the user about.
    if (options_.registerFileType)
        RegisterFileType(QStringLiteral(".vsa"), QStringLiteral("Vistrola Project"), QCoreApplication::applicationFilePath());

    photoModel_ = new PhotoListModel(this);
    musicModel_ = new MusicListModel(this);

    buildActions();
    buildMenusAndToolBar();
    splMain = new QSplitter(Qt::Horizontal, this);
    splMain->setObjectName(QStringLiteral("splMain"));
    splMain->setChildrenCollapsible(false);
    buildLeftColumn();
    pclMain = new QTabWidget(splMain);
    pclMain->setObjectName(QStringLiteral("pclMain"));
    pclMain->addTab(buildPhotoPage(), ThemeIcon(QStringLiteral("image-x-generic"), QStyle::SP_FileIcon), QStringLiteral("照片"));
    pclMain->addTab(buildMusicPage(), ThemeIcon(QStringLiteral("audio-x-generic"), QStyle::SP_MediaVolume), QStringLiteral("背景音乐"));
    pclMain->addTab(buildTransitionPage(), ThemeIcon(QStringLiteral("video-x-generic"), QStyle::SP_MediaSeekForward),
                    QStringLiteral("转换效果"));
    pclMain->addTab(buildOptionsPage(), ThemeIcon(QStringLiteral("document-properties"), QStyle::SP_FileDialogInfoView),
                    QStringLiteral("选项"));
    splMain->addWidget(pclMain);
    splMain->setStretchFactor(0, 0);
    splMain->setStretchFactor(1, 1);
    splMain->setSizes({169, 900});
    setCentralWidget(splMain);
    buildStatusBar();
    stbMain->installEventFilter(this);

    fillTransitionLists();
    setSampleFont(TFont());
    updatePhotoTextEnabling();
    pclMain->setCurrentIndex(0);
    pclPhotos->setCurrentIndex(0);
    rebuildTree();
    connectSignals();
    connectPhotoPage();
    connectMusicPage();
    UpdateStatusCounts();
    resize(1024, 700);
}

TfrmProMain::~TfrmProMain() = default;

void TfrmProMain::connectSignals()
{
    connect(actNewProject, &QAction::triggered, this, &TfrmProMain::NewProjectClick);
    connect(actOpenProject, &QAction::triggered, this, &TfrmProMain::OpenProjectClick);
    connect(actSaveProject, &QAction::triggered, this, [this] { SaveProjectClick(); });
    connect(actSaveAs, &QAction::triggered, this, [this] { SaveAsClick(); });
    connect(actExit, &QAction::triggered, this, &TfrmProMain::ExitClick);
    connect(actPreview, &QAction::triggered, this, &TfrmProMain::PreviewClick);
    connect(actDiscMenu, &QAction::triggered, this, &TfrmProMain::DiscMenuClick);
    connect(actBurnCD, &QAction::triggered, this, &TfrmProMain::BurnCDClick);
    connect(actAddAlbum, &QAction::triggered, this, &TfrmProMain::AddAlbumClick);
    connect(actRenameAlbum, &QAction::triggered, this, &TfrmProMain::RenameAlbumClick);
    connect(actDeleteAlbum, &QAction::triggered, this, &TfrmProMain::DeleteAlbumClick);
    connect(actRearrangeAlbums, &QAction::triggered, this, &TfrmProMain::RearrangeAlbumsClick);
    connect(actViewPhotos, &QAction::triggered, this, [this] { pclMain->setCurrentIndex(0); });
    connect(actViewMusic, &QAction::triggered, this, [this] { pclMain->setCurrentIndex(1); });
    connect(actViewTransition, &QAction::triggered, this, [this] { pclMain->setCurrentIndex(2); });
    connect(actViewOptions, &QAction::triggered, this, [this] { pclMain->setCurrentIndex(3); });
    connect(actHelp, &QAction::triggered, this, &TfrmProMain::HelpClick);
    connect(actHomePage, &QAction::triggered, this, &TfrmProMain::HomePageClick);
    connect(actAbout, &QAction::triggered, this, &TfrmProMain::AboutClick);

    connect(btnAddAlbum, &QPushButton::clicked, this, &TfrmProMain::AddAlbumClick);
    connect(btnRenameAlbum, &QPushButton::clicked, this, &TfrmProMain::RenameAlbumClick);
    connect(btnDeleteAlbum, &QPushButton::clicked, this, &TfrmProMain::DeleteAlbumClick);
    connect(btnRearrange, &QPushButton::clicked, this, &TfrmProMain::RearrangeAlbumsClick);
    connect(tvwMain, &QTreeWidget::currentItemChanged, this, &TfrmProMain::tvwMainCurrentChanged);
    connect(tvwMain, &QTreeWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { pmnAlbums->popup(tvwMain->viewport()->mapToGlobal(pos)); });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        btnCancel->setEnabled(false);
        busy_.cancel();
    });

    connect(btnListView, &QToolButton::clicked, this, [this] { pclPhotos->setCurrentWidget(lsvMain); });
    connect(btnThumbnails, &QToolButton::clicked, this, [this] { pclPhotos->setCurrentWidget(ievMain); });

    connect(pclMain, &QTabWidget::currentChanged, this, &TfrmProMain::pclMainChange);
    connect(btnPlay, &QPushButton::clicked, this, &TfrmProMain::btnPlayClick);
    connect(lsbTransitionStyle, &QListWidget::itemClicked, this, &TfrmProMain::btnPlayClick);
    connect(rsdTransitionSpeed, &QSlider::sliderReleased, this, &TfrmProMain::rsdTransitionSpeedReleased);
    connect(rsdTransitionSpeed, &QSlider::valueChanged, this, [this] {
        // Keyboard, wheel and clicks beside the handle end a move at once; a drag ends on release.
        if (!loadingPages_ && !rsdTransitionSpeed->isSliderDown())
            rsdTransitionSpeedReleased();
    });
    connect(btnApplyTransitionToAll, &QPushButton::clicked, this, &TfrmProMain::btnApplyTransitionToAllClick);
    connect(btnApplyPhotoTextToAll, &QPushButton::clicked, this, &TfrmProMain::btnApplyPhotoTextToAllClick);
    connect(btnSetFont, &QPushButton::clicked, this, &TfrmProMain::btnSetFontClick);
    connect(btnReCalculate, &QPushButton::clicked, this, &TfrmProMain::RecalculateLengths);
    connect(chkAutoSynchronize, &QCheckBox::clicked, this, &TfrmProMain::AutoSynchronizeChanged);
    connect(grpPhotoTextType, &QButtonGroup::idClicked, this, &TfrmProMain::PhotoTextTypeClick);
}

// ---- start-up -----------------------------------------------------------------------------------

void TfrmProMain::Start(const QString &projectFile)
{
    if (projectFile.isEmpty()) {
        resetToFirstAlbum();
    } else {
        loadFrom(projectFile);
        showFirstAlbum();
    }
    markSaved();
}

void TfrmProMain::resetToFirstAlbum()
{
    project_->ClearProject();
    rebuildTree();
    project_->AddAlbum(kFirstAlbumName);
    addAlbumNode(kFirstAlbumName);
    ShowAlbum(kFirstAlbumName);
    selectTreeNode(1);
}

void TfrmProMain::showFirstAlbum()
{
    rebuildTree();
    // A file that held no album (or none could be read) still leaves the user with one to work in.
    if (project_->Albums.empty()) {
        project_->AddAlbum(kFirstAlbumName);
        addAlbumNode(kFirstAlbumName);
    }
    ShowAlbum(project_->Albums.front()->Name);
    selectTreeNode(1);
}

// ---- album tree ---------------------------------------------------------------------------------

void TfrmProMain::rebuildTree()
{
    treeUpdating_ = true;
    tvwMain->setEnabled(false);
    tvwMain->clear();
    auto *root = new QTreeWidgetItem(tvwMain, {kRootNodeText});
    root->setIcon(0, ThemeIcon(QStringLiteral("media-optical"), QStyle::SP_DriveCDIcon));
    QTreeWidgetItem *selected = nullptr;
    for (const auto &album : project_->Albums) {
        QTreeWidgetItem *node = addAlbumNode(album->Name);
        if (album.get() == project_->SelectedAlbum)
            selected = node;
    }
    root->setExpanded(true);
    if (selected)
        tvwMain->setCurrentItem(selected);
    tvwMain->setEnabled(!isBusy());
    treeUpdating_ = false;
}

QTreeWidgetItem *TfrmProMain::addAlbumNode(const QString &name)
{
    static const QIcon albumIcon = [] {
        QIcon icon;
        const QIcon closed = ThemeIcon(QStringLiteral("folder-pictures"), QStyle::SP_DirClosedIcon);
        const QIcon open = ThemeIcon(QStringLiteral("folder-open"), QStyle::SP_DirOpenIcon);
        for (int s : {16, 22, 24, 32}) {
            icon.addPixmap(closed.pixmap(s, s), QIcon::Normal);
            icon.addPixmap(open.pixmap(s, s), QIcon::Selected);
        }
        return icon;
    }();
    QTreeWidgetItem *root = tvwMain->topLevelItem(0);
    auto *node = new QTreeWidgetItem(root, {name});
    node->setIcon(0, albumIcon);
    root->setExpanded(true);
    return node;
}

int TfrmProMain::treeNodeCount() const
{
    const QTreeWidgetItem *root = tvwMain->topLevelItem(0);
    return root ? 1 + root->childCount() : 0;
}

void TfrmProMain::selectTreeNode(int index)
{
    QTreeWidgetItem *root = tvwMain->topLevelItem(0);
    if (!root)
        return;
    QTreeWidgetItem *node = index == 0 ? root : root->child(index - 1);
    if (!node)
        return;
    const bool wasUpdating = treeUpdating_;
    treeUpdating_ = true;
    tvwMain->setCurrentItem(node);
    treeUpdating_ = wasUpdating;
}

void TfrmProMain::tvwMainCurrentChanged()
{
    if (treeUpdating_ || isBusy())
        return;
    if (hourglass_ > 0) {
        // The viewer's transition ends at its next frame; the album changes right after it.
        viewerAbort_ = true;
        QTimer::singleShot(20, this, &TfrmProMain::tvwMainCurrentChanged);
        return;
    }
    QTreeWidgetItem *node = tvwMain->currentItem();
    if (!node || node == tvwMain->topLevelItem(0) || !project_->SelectedAlbum)
        return;
    if (node->text(0) == project_->SelectedAlbum->Name)
        return;
    StoreSelectedAlbum();
    ShowAlbum(node->text(0));
}

// ---- show and store -----------------------------------------------------------------------------

bool TfrmProMain::ShowAlbum(const QString &name)
{
    const int index = project_->FindAlbum(name);
    if (index < 0) {
        services_->error(this, QStringLiteral("抱歉，你选择的相册不存在。"));
        return false;
    }
    TAlbum *album = project_->Albums[size_t(index)].get();
    project_->SelectedAlbum = album;
    photoModel_->clear();
    musicModel_->clear();
    album->TotalSize = 0;
    ievViewer->clear();
    UpdateStatusCounts();

    LoadAlbumPages(*album);
    updatePhotoTextEnabling();

    QStringList photoPaths;
    std::vector<TPhoto> photos;
    photos.reserve(album->Photos.size());
    for (const auto &p : album->Photos) {
        photoPaths << p->FileName;
        photos.push_back(*p);
    }
    const QStringList musics = album->Musics;
    FillList(photoPaths, true, false, photos);
    FillList(musics, false, false);

    AutoSynchronizeChanged();
    return true;
}

void TfrmProMain::StoreSelectedAlbum()
{
    TAlbum *album = project_->SelectedAlbum;
    const bool known = std::any_of(project_->Albums.begin(), project_->Albums.end(),
                                   [album](const auto &a) { return a.get() == album; });
    if (!album || !known)
        return;
    StoreAlbumPages(*album);

    album->Photos.clear();
    album->Photos.reserve(photoModel_->rows().size());
    for (const PhotoRow &row : photoModel_->rows())
        album->Photos.push_back(std::make_unique<TPhoto>(row.photo));

    // The lengths were measured when the rows were made; adding them up again gives the same
    // total as measuring every file anew.
    album->Musics.clear();
    std::int64_t ms = 0;
    for (const MusicRow &row : musicModel_->rows()) {
        album->Musics << row.path();
        ms += row.lengthMs;
    }
    album->TotalAudioLength = Round(static_cast<long double>(ms) / 1000.0L);
}

void TfrmProMain::UpdateStatusCounts()
{
    std::int64_t photos = 0, musics = 0, bytes = 0;
    for (const auto &album : project_->Albums) {
        // The shown album's lists may be ahead of its stored lists.
        if (album.get() == project_->SelectedAlbum) {
            photos += photoModel_->rowCount();
            musics += musicModel_->rowCount();
        } else {
            photos += std::int64_t(album->Photos.size());
            musics += album->Musics.size();
        }
        bytes += album->TotalSize;
    }
    const std::int64_t selected = project_->SelectedAlbum ? project_->SelectedAlbum->TotalSize : 0;
    stbPanel1->setText(QStringLiteral("大小: %1/%2 MB").arg(megabytesUp(selected)).arg(megabytesUp(bytes)));
    stbPanel2->setText(QStringLiteral("照片: %1/%2   歌曲:%3/%4")
                           .arg(photoModel_->rowCount())
                           .arg(photos)
                           .arg(musicModel_->rowCount())
                           .arg(musics));
}

void TfrmProMain::FillList(const QStringList &paths, bool photos, bool newPhotos, const std::vector<TPhoto> &existing)
{
    if (paths.isEmpty()) {
        stbPanel0->setText(kDoneText);
        UpdateStatusCounts();
        return;
    }
    if (!photos)
        StopMusic();
    stbPanel0->setText(photos ? kLoadingPhotosText : kLoadingMusicText);
    Hourglass hourglass(*this);

    TAlbum *album = project_->SelectedAlbum;
    const PhotoDefaults defaults = CurrentPhotoDefaults();
    std::mutex mutex;
    std::vector<PhotoRow> readyPhotos;
    std::vector<MusicRow> readyMusic;

    auto work = [&](ThreadedProgress &progress) {
        progress.begin(paths.size());
        for (qsizetype i = 0; i < paths.size(); ++i) {
            const QString &path = paths[i];
            if (photos) {
                if (QFileInfo(path).isFile()) {
                    PhotoRow row;
                    if (newPhotos)
                        row.photo = *NewPhoto(path, defaults);
                    else if (size_t(i) < existing.size())
                        row.photo = existing[size_t(i)];
                    else
                        row.photo.FileName = path;
                    row.fileSize = std::int64_t(PhotoFileSize(path));
                    std::lock_guard lock(mutex);
                    readyPhotos.push_back(std::move(row));
                }
            } else {
                MusicRow row;
                if (MusicRow::fromFile(path, row)) {
                    std::lock_guard lock(mutex);
                    readyMusic.push_back(std::move(row));
                }
            }
            progress.setPosition(i + 1);
            if (progress.isCancelled())
                break;
        }
    };
    // Rows appear as they are read, so a long list fills visibly.
    auto takeOver = [&] {
        std::vector<PhotoRow> newPhotoRows;
        std::vector<MusicRow> newMusicRows;
        {
            std::lock_guard lock(mutex);
            newPhotoRows.swap(readyPhotos);
            newMusicRows.swap(readyMusic);
        }
        if (newPhotoRows.empty() && newMusicRows.empty())
            return;
        if (album)
            for (const PhotoRow &r : newPhotoRows)
                album->TotalSize += r.fileSize;
        // New rows come after the sorted ones: the list no longer shows a sort.
        if (!newPhotoRows.empty())
            hidePhotoSortArrows();
        if (!newMusicRows.empty())
            hideMusicSortArrows();
        photoModel_->append(std::move(newPhotoRows));
        musicModel_->append(std::move(newMusicRows));
        UpdateStatusCounts();
    };
    busy_.run(work, takeOver);

    stbPanel0->setText(kDoneText);
    UpdateStatusCounts();
}

// ---- busy state ---------------------------------------------------------------------------------

void TfrmProMain::setListCommandsEnabled(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{tvwMain, btnAddPhoto, btnRemovePhoto, btnEditPhoto, btnClearPhotos,
                                                       btnMoveTo, btnAddMusic, btnRemoveMusic, btnClearMusic, btnReCalculate,
                                                       btnAddAlbum, btnRenameAlbum, btnDeleteAlbum, btnRearrange})
        w->setEnabled(enabled);
    for (QAction *a : {actNewProject, actOpenProject, actSaveProject, actSaveAs, actPreview, actDiscMenu, actBurnCD,
                       actAddAlbum, actRenameAlbum, actDeleteAlbum, actRearrangeAlbums})
        a->setEnabled(enabled);
}

void TfrmProMain::busyBegin(ThreadedProgress &progress)
{
    setListCommandsEnabled(false);
    prbMain->setRange(0, int(std::min<std::int64_t>(progress.maximum(), INT_MAX)));
    prbMain->setValue(0);
    btnCancel->setEnabled(true);
    placeProgress();
}

void TfrmProMain::busyUpdate(ThreadedProgress &progress)
{
    QString status;
    if (progress.takeStatus(status))
        stbPanel0->setText(status);
    const std::int64_t max = std::max<std::int64_t>(progress.maximum(), 0);
    // Large counts are scaled so the bar's int range always holds them.
    const std::int64_t scale = max > INT_MAX ? max / INT_MAX + 1 : 1;
    prbMain->setRange(0, int(max / scale));
    prbMain->setValue(int(std::clamp<std::int64_t>(progress.position(), 0, max) / scale));
}

void TfrmProMain::busyEnd()
{
    prbMain->hide();
    btnCancel->hide();
    setListCommandsEnabled(true);
    if (closePending_) {
        closePending_ = false;
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

void TfrmProMain::placeProgress()
{
    const int h = std::max(stbMain->height() - 2, 1);
    const int left = stbPanel1->x() > 0 ? stbPanel1->x() : stbPanel0->width() + 1;
    const int width = std::max(stbPanel1->width() - 40, 1);
    prbMain->setGeometry(left, 1, width, h);
    btnCancel->setGeometry(left + width, 1, 40, h);
    prbMain->setVisible(isBusy());
    btnCancel->setVisible(isBusy());
    prbMain->raise();
    btnCancel->raise();
}

bool TfrmProMain::eventFilter(QObject *watched, QEvent *event)
{
    if (tvwMain && watched == tvwMain->viewport() && treeDragEvent(event))
        return true;
    if (watched == stbMain && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        QTimer::singleShot(0, this, &TfrmProMain::placeProgress);
    return QMainWindow::eventFilter(watched, event);
}

void TfrmProMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    placeProgress();
}

// ---- album commands -----------------------------------------------------------------------------

void TfrmProMain::AddAlbumClick()
{
    if (isBusy())
        return;
    const QString proposed = QStringLiteral("相册 ") + QString::number(treeNodeCount());
    const QString name = services_->inputBox(this, QStringLiteral("输入"), QStringLiteral("请输入新相册的名字:"), proposed).trimmed();
    if (name.isEmpty())
        return;
    if (project_->FindAlbum(name) >= 0) {
        services_->error(this, QStringLiteral("抱歉，你指定的相册名已经存在。"));
        return;
    }
    StoreSelectedAlbum();
    project_->AddAlbum(name);
    addAlbumNode(name);
    ShowAlbum(name);
    selectTreeNode(treeNodeCount() - 1);
}

void TfrmProMain::RenameAlbumClick()
{
    if (isBusy())
        return;
    QTreeWidgetItem *node = tvwMain->currentItem();
    if (!node || node == tvwMain->topLevelItem(0) || !project_->SelectedAlbum)
        return;
    const QString name = services_->inputBox(this, QStringLiteral("输入"), QStringLiteral("请输入新相册的名字:"), node->text(0)).trimmed();
    if (name.isEmpty())
        return;
    // Only another album's name is refused, but that comparison ignores letter case, so a change
    // of case alone is refused as well.
    if (name != node->text(0) && project_->FindAlbum(name) >= 0) {
        services_->error(this, QStringLiteral("抱歉，你指定的相册名已经存在。"));
        return;
    }
    node->setText(0, name);
    project_->SelectedAlbum->Name = name;
}

void TfrmProMain::DeleteAlbumClick()
{
    if (isBusy())
        return;
    if (treeNodeCount() <= 2) {
        services_->error(this, QStringLiteral("抱歉，你不能删除最后一个相册。"));
        return;
    }
    QTreeWidgetItem *node = tvwMain->currentItem();
    if (!node || node == tvwMain->topLevelItem(0))
        return;
    const QString name = node->text(0);
    if (!services_->askYesNo(this, QStringLiteral("你确实要删除相册") + name + QStringLiteral("?")))
        return;
    const int index = project_->FindAlbum(name);
    treeUpdating_ = true;
    delete node;
    treeUpdating_ = false;
    selectTreeNode(1);
    // The deleted album is not stored: the next album is shown straight away.
    if (QTreeWidgetItem *first = tvwMain->topLevelItem(0)->child(0))
        ShowAlbum(first->text(0));
    if (index >= 0 && size_t(index) < project_->Albums.size()) {
        if (project_->SelectedAlbum == project_->Albums[size_t(index)].get())
            project_->SelectedAlbum = nullptr;
        project_->Albums.erase(project_->Albums.begin() + index);
    }
    UpdateStatusCounts();
}

void TfrmProMain::RearrangeAlbumsClick()
{
    if (isBusy())
        return;
    TfrmRearrage dialog(*project_, this);
    if (services_->exec(dialog) != QDialog::Accepted)
        return;
    rebuildTree();
}

// ---- file commands ------------------------------------------------------------------------------

QByteArray TfrmProMain::projectSnapshot(const Project &project)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteProjectTo(project, buffer);
    return buffer.data();
}

void TfrmProMain::markSaved()
{
    StoreSelectedAlbum();
    savedSnapshot_ = projectSnapshot(*project_);
}

bool TfrmProMain::IsModified()
{
    StoreSelectedAlbum();
    return projectSnapshot(*project_) != savedSnapshot_;
}

bool TfrmProMain::confirmDiscardChanges()
{
    if (!IsModified())
        return true;
    switch (services_->message(this, MsgIcon::Question, kAppTitle, QStringLiteral("当前方案已经修改。是否保存修改？"),
                               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes: return SaveProjectClick();
    case QMessageBox::No: return true;
    default: return false;
    }
}

void TfrmProMain::NewProjectClick()
{
    if (isBusy())
        return;
    if (!services_->askYesNo(this, QStringLiteral("你确认想要清除所有当前工程的数据吗？")))
        return;
    if (!confirmDiscardChanges())
        return;
    // A new project has no file yet; keeping the old name would let Save overwrite the old
    // project with the new one.
    project_->ProjectFileName.clear();
    resetToFirstAlbum();
    markSaved();
}

void TfrmProMain::OpenProjectClick()
{
    if (isBusy())
        return;
    const QStringList files = services_->openFileNames(this, QStringLiteral("打开方案"), ReadSetting(kLastProjectPath),
                                                       kProjectFileFilter, false);
    if (files.isEmpty() || files.constFirst().isEmpty())
        return;
    if (!confirmDiscardChanges())
        return;
    const QString file = files.constFirst();
    WriteSetting(kLastProjectPath, folderOf(file));
    loadFrom(file);
    showFirstAlbum();
    markSaved();
}

bool TfrmProMain::loadFrom(const QString &path)
{
    // The file is read into a project of its own on a worker thread; the window's project is
    // replaced only afterwards. ClearProject keeps these two, so the fresh project starts with them.
    auto loaded = std::make_unique<Project>();
    loaded->ProjectFileName = project_->ProjectFileName;
    loaded->DiscMenuBGMusic = project_->DiscMenuBGMusic;

    photoModel_->clear();
    musicModel_->clear();
    project_->ClearProject();
    rebuildTree();

    OpResult result;
    stbPanel0->setText(kLoadingProjectText);
    busy_.run([&](ThreadedProgress &progress) { result = LoadProject(*loaded, path, &progress); });
    project_ = std::move(loaded);
    project_->SelectedAlbum = nullptr;
    if (result.isFailed())
        services_->error(this, result.message);
    else if (result.ok())
        stbPanel0->setText(kDoneText);
    return result.ok();
}

bool TfrmProMain::saveTo(const QString &path)
{
    // The worker writes a copy, so the window may repaint (and even be edited) meanwhile.
    std::unique_ptr<Project> copy = project_->Clone();
    OpResult result;
    saving_ = true;
    stbPanel0->setText(kSavingProjectText);
    busy_.run([&](ThreadedProgress &progress) { result = SaveProject(*copy, path, &progress); });
    saving_ = false;
    if (result.ok()) {
        project_->ProjectFileName = path;
        savedSnapshot_ = projectSnapshot(*copy);
        stbPanel0->setText(kDoneText);
        return true;
    }
    stbPanel0->clear();
    if (result.isFailed())
        services_->error(this, result.message);
    return false;
}

bool TfrmProMain::SaveProjectClick()
{
    if (isBusy())
        return false;
    if (project_->ProjectFileName.isEmpty())
        return SaveAsClick();
    StoreSelectedAlbum();
    return saveTo(project_->ProjectFileName);
}

bool TfrmProMain::SaveAsClick()
{
    if (isBusy())
        return false;
    QString file = services_->saveFileName(this, QStringLiteral("另存为"), ReadSetting(kLastProjectPath), kProjectFileFilter,
                                           QStringLiteral("vsa"));
    if (file.isEmpty())
        return false;
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".vsa");
    StoreSelectedAlbum();
    if (!saveTo(file))
        return false;
    WriteSetting(kLastProjectPath, folderOf(file));
    return true;
}

void TfrmProMain::ExitClick()
{
    close();
}

void TfrmProMain::closeEvent(QCloseEvent *event)
{
    sampleAbort_ = true;
    viewerAbort_ = true;
    if (isBusy()) {
        // Close once the running work has ended; a save is allowed to finish, anything else
        // stops at its next item.
        closePending_ = true;
        if (!saving_)
            busy_.cancel();
        event->ignore();
        return;
    }
    if (!confirmDiscardChanges()) {
        event->ignore();
        return;
    }
    StopMusic();
    event->accept();
}

// ---- windows opened from here -------------------------------------------------------------------

bool TfrmProMain::checkAlbumsHavePhotos(const QString &beforeWhat)
{
    StopMusic();
    StoreSelectedAlbum();
    for (const auto &album : project_->Albums) {
        if (album->Photos.empty()) {
            services_->info(this, QStringLiteral("抱歉，你还没有添加照片到相册 [") + album->Name + QStringLiteral("]。") + beforeWhat
                                      + QStringLiteral("每个相册应该至少有一张照片。"));
            return false;
        }
    }
    return true;
}

void TfrmProMain::notAvailableYet(const QString &what)
{
    services_->info(this, QStringLiteral("“%1”功能在此版本中尚未提供。").arg(what));
}

void TfrmProMain::PreviewClick()
{
    if (isBusy() || !checkAlbumsHavePhotos(QStringLiteral("在预览视频前")))
        return;
    notAvailableYet(QStringLiteral("预览"));
}

void TfrmProMain::DiscMenuClick()
{
    if (isBusy())
        return;
    StoreSelectedAlbum();
    notAvailableYet(QStringLiteral("菜单设计"));
}

void TfrmProMain::BurnCDClick()
{
    if (isBusy() || !checkAlbumsHavePhotos(QStringLiteral("在刻录视频 CD 前")))
        return;
    notAvailableYet(QStringLiteral("刻录 CD"));
}

void TfrmProMain::HelpClick()
{
    const QString help = HelpFilePath();
    if (!QFileInfo(help).isFile()) {
        services_->error(this, QStringLiteral("找不到帮助文件 %1。").arg(help));
        return;
    }
    services_->openUrl(QUrl::fromLocalFile(help));
}

void TfrmProMain::HomePageClick()
{
    services_->openUrl(QUrl(HomePageUrl()));
}

void TfrmProMain::AboutClick()
{
    TfrmAbout about(this);
    services_->exec(about);
}

} // namespace vistrola
