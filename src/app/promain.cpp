/*
 * Builds the main window: four tab pages over one photo list model and one music list model, the
 * album tree with the photo page's viewer in the left column, and a status bar with counts, a
 * progress bar and a cancel button, then routes commands between them. One album is shown at a
 * time: ShowAlbum clears both models and refills them from the album through FillList, and
 * StoreSelectedAlbum copies the models and page controls back before another album is shown.
 * FillList runs a RowReader through busy_, hands rows to the models as they are read and chains
 * the photo fill before the music fill. While busy, the list commands are disabled and the album
 * commands return at once.
 */
#include "app/promain.h"
#include "model/trtext.h"

#include "widgets/appsetup.h"
#include "app/albumtreepanel.h"
#include "app/imageviewer.h"
#include "app/musiclistmodel.h"
#include "app/musicpage.h"
#include "app/optionspage.h"
#include "app/photolistmodel.h"
#include "app/photopage.h"
#include "app/prosplash.h"
#include "app/rearrage.h"
#include "app/transitionpage.h"
#include "fx/fx_random.h"
#include "model/appinfo.h"
#include "model/numeric.h"
#include "model/projectfile.h"
#include "model/shellintegration.h"
#include "model/utilfuncs.h"
#include "model/xmltext.h"
#include "preview/playerclock.h"
#include "session/rowreader.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace vistrola {

namespace {

const TrText kLoadingPhotosText{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "正在载入照片....")};
const TrText kLoadingMusicText{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "正在载入音乐....")};
const TrText kNotPicturesText{"MainWindow", QT_TRANSLATE_NOOP("MainWindow", "下列文件无法作为照片读取，没有添加到相册中。")};

// Whole megabytes, rounded up: 0 stays 0, one byte is 1.
std::int64_t megabytesUp(std::int64_t bytes)
{
    // Example: 1 byte gives (1 + 1048575) / 1048576 = 1; 1048576 bytes give 1; 1048577 bytes give
    // 2.
    return bytes <= 0 ? 0 : (bytes + 1048575) / 1048576;
}

} // namespace

TfrmProMain::TfrmProMain(std::unique_ptr<UiServices> services, MainWindowOptions options, QWidget *parent)
    : QMainWindow(parent),
      services_(services ? std::move(services) : std::make_unique<UiServices>()),
      options_(options)
{
    InitUiResources();
    setObjectName(QStringLiteral("frmProMain"));
    // The random transitions differ from run to run.
    FxRandomize();

    if (options_.showSplash) {
        // The splash runs modally before any part of the window is built.
        TfrmProSplash splash;
        services_->exec(splash);
    }

    QApplication::setApplicationName(kAppTitle);
    setWindowTitle(kAppTitle + QStringLiteral(" v") + VersionText());
    setWindowIcon(AppIcon());

    // Double-clicking a project file on the desktop starts the program with it; a failure to
    // register is not worth bothering the user about. An installed program's package provides
    // the registration, and nothing is written into the user's folders.
    if (options_.registerFileType && !FileTypeInstalledWith(QCoreApplication::applicationFilePath()))
        RegisterFileType(QLatin1Char('.') + kProjectSuffix, kProjectTypeName, QCoreApplication::applicationFilePath());

    // Both models are children of the window; the photo, transition and options pages all work on
    // this same photo model.
    photoModel_ = new PhotoListModel(this);
    musicModel_ = new MusicListModel(this);

    buildActions();
    buildMenusAndToolBar();
    pclMain = new QTabWidget;
    pclMain->setObjectName(QStringLiteral("pclMain"));
    // One clock paces both the viewer on the photo page and the transition page, either the one
    // passed in the options or the system clock.
    TPlayerClock &clock = options_.clock ? *options_.clock : SystemPlayerClock();
    photoPage_ = new TPhotoPage(*this, *photoModel_, clock, pclMain);
    musicPage_ = new TMusicPage(*this, *musicModel_, options_.createPlayer, pclMain);
    transitionPage_ = new TTransitionPage(*this, *photoModel_, clock, pclMain);
    optionsPage_ = new TOptionsPage(*this, *photoModel_, pclMain);
    pclMain->addTab(photoPage_, ThemeIcon(QStringLiteral("image-x-generic"), QStyle::SP_FileIcon), tr("照片"));
    pclMain->addTab(musicPage_, ThemeIcon(QStringLiteral("audio-x-generic"), QStyle::SP_MediaVolume), tr("背景音乐"));
    pclMain->addTab(transitionPage_, ThemeIcon(QStringLiteral("video-x-generic"), QStyle::SP_MediaSeekForward), tr("转换效果"));
    pclMain->addTab(optionsPage_, ThemeIcon(QStringLiteral("document-properties"), QStyle::SP_FileDialogInfoView), tr("选项"));

    splMain = new QSplitter(Qt::Horizontal, this);
    splMain->setObjectName(QStringLiteral("splMain"));
    splMain->setChildrenCollapsible(false);
    // The viewer and its options are made by the photo page but placed in the album tree panel.
    albumTree_ = new TAlbumTreePanel(photoPage_->viewer(), photoPage_->viewerOptions(), splMain);
    // Only drags carrying photo rows of the photo page are accepted as drops on an album.
    albumTree_->setDropFilter([this](const QMimeData *data) { return photoPage_->carriesPhotoRows(data); });
    splMain->addWidget(albumTree_);
    splMain->addWidget(pclMain);
    splMain->setStretchFactor(0, 0);
    splMain->setStretchFactor(1, 1);
    // The tree column starts 169 pixels wide and keeps that width when the window grows; the tab
    // pages take the extra space.
    splMain->setSizes({169, 900});
    setCentralWidget(splMain);
    buildStatusBar();
    // The filter re-places the progress bar whenever the status bar is resized or relaid.
    stbMain->installEventFilter(this);

    // Tab 0 is chosen before currentChanged is connected, and the tree is rebuilt before
    // albumChosen is connected, so neither start-up step reaches a handler.
    pclMain->setCurrentIndex(0);
    rebuildTree();
    connectSignals();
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
    // The indexes follow the addTab order above: photos, music, transitions, options.
    connect(actViewPhotos, &QAction::triggered, this, [this] { pclMain->setCurrentIndex(0); });
    connect(actViewMusic, &QAction::triggered, this, [this] { pclMain->setCurrentIndex(1); });
    connect(actViewTransition, &QAction::triggered, this, [this] { pclMain->setCurrentIndex(2); });
    connect(actViewOptions, &QAction::triggered, this, [this] { pclMain->setCurrentIndex(3); });
    connect(actHelp, &QAction::triggered, this, &TfrmProMain::HelpClick);
    connect(actHomePage, &QAction::triggered, this, &TfrmProMain::HomePageClick);
    connect(actAbout, &QAction::triggered, this, &TfrmProMain::AboutClick);
    // The one Delete action acts on whichever of the photo or music pages is shown.
    connect(actDelete, &QAction::triggered, this, &TfrmProMain::deleteKeyPressed);

    connect(albumTree_, &TAlbumTreePanel::addAlbumRequested, this, &TfrmProMain::AddAlbumClick);
    connect(albumTree_, &TAlbumTreePanel::renameAlbumRequested, this, &TfrmProMain::RenameAlbumClick);
    connect(albumTree_, &TAlbumTreePanel::deleteAlbumRequested, this, &TfrmProMain::DeleteAlbumClick);
    connect(albumTree_, &TAlbumTreePanel::rearrangeRequested, this, &TfrmProMain::RearrangeAlbumsClick);
    connect(albumTree_, &TAlbumTreePanel::albumChosen, this, &TfrmProMain::albumChosen);
    // A drop on the album already shown is ignored, because the moved photos would end up in the
    // same album.
    connect(albumTree_, &TAlbumTreePanel::droppedOnAlbum, this, [this](const QString &name) {
        if (project().SelectedAlbum && name != project().SelectedAlbum->Name)
            photoPage_->MovePhotos(name);
    });
    // The button is disabled first, so a second click while the cancel takes effect does nothing.
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        btnCancel->setEnabled(false);
        busy_.cancel();
    });
    connect(pclMain, &QTabWidget::currentChanged, this, &TfrmProMain::pclMainChange);

    // What one page changes that another shows.
    connect(optionsPage_, &TOptionsPage::synchronizeChanged, transitionPage_, &TTransitionPage::setSynchronized);
    connect(optionsPage_, &TOptionsPage::synchronizeChanged, photoPage_, &TPhotoPage::setSynchronized);
    connect(optionsPage_, &TOptionsPage::stretchScreenChanged, transitionPage_, &TTransitionPage::setStretchScreen);
    connect(optionsPage_, &TOptionsPage::photoTextTypeClicked, photoPage_, &TPhotoPage::PhotoTextTypeChanged);
    connect(optionsPage_, &TOptionsPage::appliedToAllPhotos, photoPage_, &TPhotoPage::ReloadPhotoPanel);
    connect(transitionPage_, &TTransitionPage::appliedToAllPhotos, photoPage_, &TPhotoPage::ReloadPhotoPanel);
    connect(photoPage_, &TPhotoPage::editPhotoRequested, this, &TfrmProMain::EditPhoto);
    connect(photoPage_, &TPhotoPage::viewerTransitionPlayed, this, &TfrmProMain::viewerTransitionPlayed);
    connect(transitionPage_, &TTransitionPage::transitionSamplePlayed, this, &TfrmProMain::transitionSamplePlayed);
}

void TfrmProMain::pclMainChange(int index)
{
    // Switching to the transition page plays its sample straight away.
    if (pclMain->widget(index) == transitionPage_)
        transitionPage_->btnPlayClick();
}

void TfrmProMain::deleteKeyPressed()
{
    // On the transition and options tabs the Delete key does nothing.
    if (pclMain->currentWidget() == photoPage_)
        photoPage_->btnRemovePhotoClick();
    else if (pclMain->currentWidget() == musicPage_)
        musicPage_->btnRemoveMusicClick();
}

// ---- start-up -----------------------------------------------------------------------------------

void TfrmProMain::Start(const QString &projectFile)
{
    // Without a file the window starts with a new project holding one album, marked as saved so it
    // counts as unchanged.
    if (projectFile.isEmpty()) {
        resetToFirstAlbum();
        markSaved();
        return;
    }
    // markSaved runs as the continuation once the load has finished.
    loadFrom(projectFile, [this] { markSaved(); });
}

void TfrmProMain::resetToFirstAlbum()
{
    // The project is emptied and the tree rebuilt from it before the single first album is added
    // to both.
    project().ClearProject();
    rebuildTree();
    project().AddAlbum(kFirstAlbumName);
    albumTree_->addAlbumNode(kFirstAlbumName);
    ShowAlbum(kFirstAlbumName);
    albumTree_->selectNode(1);
}

void TfrmProMain::showFirstAlbum(std::function<void()> then)
{
    rebuildTree();
    // A file that held no album (or none could be read) still leaves the user with one to work in.
    if (project().Albums.empty()) {
        project().AddAlbum(kFirstAlbumName);
        albumTree_->addAlbumNode(kFirstAlbumName);
    }
    // The continuation is passed through to ShowAlbum, so it runs only after both the photo and
    // the music fills have ended.
    ShowAlbum(project().Albums.front()->Name, std::move(then));
    albumTree_->selectNode(1);
}

// ---- album tree ---------------------------------------------------------------------------------

void TfrmProMain::rebuildTree()
{
    // The tree's commands are enabled only when no fill is running.
    albumTree_->rebuild(project(), !isBusy());
}

void TfrmProMain::albumChosen(const QString &name)
{
    // Ignored while a fill runs, when no album is shown, or when the shown album is chosen again.
    if (isBusy() || !project().SelectedAlbum || name == project().SelectedAlbum->Name)
        return;
    photoPage_->abortViewerTransition(); // the viewer is about to show another album
    // The shown album is stored before ShowAlbum clears the models that hold its lists.
    StoreSelectedAlbum();
    ShowAlbum(name);
}

// ---- show and store -----------------------------------------------------------------------------

bool TfrmProMain::ShowAlbum(const QString &name, std::function<void()> then)
{
    const int index = project().FindAlbum(name);
    if (index < 0) {
        services_->error(this, tr("抱歉，你选择的相册不存在。"));
        return false;
    }
    // SelectedAlbum switches before the models are cleared, so the status counts and the fill's
    // rows go to the new album.
    TAlbum *album = project().Albums[size_t(index)].get();
    project().SelectedAlbum = album;
    photoModel_->clear();
    musicModel_->clear();
    // TotalSize is reset because the fill adds each photo row's file size as it arrives; without
    // the reset, every showing would add the sizes again.
    album->TotalSize = 0;
    photoPage_->clearViewer();
    photoPage_->clearPhotoPanel();
    UpdateStatusCounts();

    // The pages are loaded before the fill, so CurrentPhotoDefaults in FillList reads this album's
    // settings.
    LoadAlbumPages(*album);

    QStringList photoPaths;
    std::vector<TPhoto> photos;
    photos.reserve(album->Photos.size());
    // The photos are copied out, so the reader works on copies rather than on the album's own
    // objects.
    for (const auto &p : album->Photos) {
        photoPaths << p->FileName;
        photos.push_back(*p);
    }
    const QStringList musics = album->Musics;
    // Photos are filled first, then music, then the length boxes and the continuation; FillList
    // calls its continuation at once for an empty list, so the chain always runs to its end.
    FillList(photoPaths, true, false, photos, [this, musics, then = std::move(then)]() mutable {
        FillList(musics, false, false, {}, [this, then = std::move(then)] {
            // The length boxes belong to the album shown, not to the one shown before.
            optionsPage_->ShowLengths(listedAudioSeconds());
            optionsPage_->AutoSynchronizeChanged();
            if (then)
                then();
        });
    });
    return true;
}

void TfrmProMain::StoreSelectedAlbum()
{
    TAlbum *album = project().SelectedAlbum;
    // Stores only into an album that is still in the project's list; a null or removed pointer
    // stores nothing.
    const bool known = std::any_of(project().Albums.begin(), project().Albums.end(),
                                   [album](const auto &a) { return a.get() == album; });
    if (!album || !known)
        return;
    StoreAlbumPages(*album);

    // The album's lists are replaced wholesale by the rows in the models, in their shown order.
    album->Photos.clear();
    album->Photos.reserve(photoModel_->rows().size());
    for (const PhotoRow &row : photoModel_->rows())
        album->Photos.push_back(std::make_unique<TPhoto>(row.photo));

    album->Musics.clear();
    for (const MusicRow &row : musicModel_->rows())
        album->Musics << row.path();
    album->TotalAudioLength = listedAudioSeconds();
}

std::int64_t TfrmProMain::listedAudioSeconds() const
{
    // The lengths were measured when the rows were made; adding them up again gives the same
    // total as measuring every file anew.
    std::int64_t ms = 0;
    for (const MusicRow &row : musicModel_->rows())
        ms += row.lengthMs;
    // Example: rows of 30,000 ms and 31,200 ms sum to 61,200 ms, which is 61.2 seconds and rounds
    // to 61.
    return Round(static_cast<long double>(ms) / 1000.0L);
}

void TfrmProMain::LoadAlbumPages(const TAlbum &album)
{
    transitionPage_->LoadAlbum(album);
    optionsPage_->LoadAlbum(album);
}

void TfrmProMain::StoreAlbumPages(TAlbum &album)
{
    transitionPage_->StoreAlbum(album);
    optionsPage_->StoreAlbum(album);
}

PhotoDefaults TfrmProMain::CurrentPhotoDefaults() const
{
    // Both pages write their current controls into the defaults that new photo rows take.
    PhotoDefaults d;
    transitionPage_->fillDefaults(d);
    optionsPage_->fillDefaults(d);
    return d;
}

int TfrmProMain::PhotoTextType() const
{
    return optionsPage_->PhotoTextType();
}

void TfrmProMain::StopMusic()
{
    musicPage_->StopMusic();
}

void TfrmProMain::UpdateStatusCounts()
{
    std::int64_t photos = 0, musics = 0, bytes = 0;
    for (const auto &album : project().Albums) {
        // The shown album's lists may be ahead of its stored lists.
        if (album.get() == project().SelectedAlbum) {
            photos += photoModel_->rowCount();
            musics += musicModel_->rowCount();
        } else {
            photos += std::int64_t(album->Photos.size());
            musics += album->Musics.size();
        }
        // The byte total comes from every album's TotalSize, including the one shown, whose total
        // grows as its fill runs.
        bytes += album->TotalSize;
    }
    const std::int64_t selected = project().SelectedAlbum ? project().SelectedAlbum->TotalSize : 0;
    // Example: a shown album of 3,145,729 bytes reads 4 MB, because whole megabytes are rounded
    // up.
    stbPanel1->setText(tr("大小: %1/%2 MB").arg(megabytesUp(selected)).arg(megabytesUp(bytes)));
    // Each pair is the shown album's count over the count for all albums.
    stbPanel2->setText(tr("照片: %1/%2   歌曲:%3/%4")
                           .arg(photoModel_->rowCount())
                           .arg(photos)
                           .arg(musicModel_->rowCount())
                           .arg(musics));
}

void TfrmProMain::FillList(const QStringList &paths, bool photos, bool newPhotos, const std::vector<TPhoto> &existing,
                           std::function<void()> then)
{
    // An empty list, or a request made while another fill runs, is not queued: the status reads
    // done and the continuation runs at once.
    if (paths.isEmpty() || isBusy()) {
        stbPanel0->setText(kDoneText);
        UpdateStatusCounts();
        if (then)
            then();
        return;
    }
    if (!photos)
        StopMusic();
    stbPanel0->setText(photos ? kLoadingPhotosText : kLoadingMusicText);
    // The hourglass is matched by endHourglass in the finish callback below.
    beginHourglass();

    // The reader is the worker's own until the fill has ended.
    auto reader = std::make_shared<RowReader>(photos ? RowReader::Kind::Photos : RowReader::Kind::Music, paths, newPhotos,
                                              existing, CurrentPhotoDefaults());
    // The album is taken at the start, so sizes go to the album the fill began in.
    TAlbum *album = project().SelectedAlbum;
    auto work = [reader](ThreadedProgress &progress) { reader->run(progress); };
    // Rows appear as they are read, so a long list fills visibly.
    auto takeOver = [this, reader, album] {
        std::vector<PhotoRow> newPhotoRows;
        std::vector<MusicRow> newMusicRows;
        reader->takeRows(newPhotoRows, newMusicRows);
        // A pass with no new rows leaves the models and counts alone.
        if (newPhotoRows.empty() && newMusicRows.empty())
            return;
        if (album)
            for (const PhotoRow &r : newPhotoRows)
                album->TotalSize += r.fileSize;
        // New rows go at the end, after any sorted ones, so that list no longer shows a sort.
        if (!newPhotoRows.empty())
            photoPage_->hideSortArrows();
        if (!newMusicRows.empty())
            musicPage_->hideSortArrows();
        photoModel_->append(std::move(newPhotoRows));
        musicModel_->append(std::move(newMusicRows));
        UpdateStatusCounts();
    };
    // The worker reads, takeOver runs between reads, and the last callback runs once at the end,
    // after which the reader is no longer held.
    busy_.start(work, takeOver, [this, reader, then = std::move(then)] {
        endHourglass();
        stbPanel0->setText(kDoneText);
        UpdateStatusCounts();
        // The files that could not be read as pictures are reported together in one warning, once
        // the fill has ended.
        const QStringList notPictures = reader->notPictures();
        if (!notPictures.isEmpty())
            services_->message(this, MsgIcon::Warning, kAppTitle, kNotPicturesText, QMessageBox::Ok,
                               notPictures.join(QLatin1Char('\n')));
        if (then)
            then();
    });
}

// ---- busy state and hourglass -------------------------------------------------------------------

void TfrmProMain::setListCommandsEnabled(bool enabled)
{
    // The tree, the pages and the project and album actions are switched on and off together.
    albumTree_->setCommandsEnabled(enabled);
    photoPage_->setListCommandsEnabled(enabled);
    musicPage_->setListCommandsEnabled(enabled);
    optionsPage_->setListCommandsEnabled(enabled);
    for (QAction *a : {actNewProject, actOpenProject, actSaveProject, actSaveAs, actPreview, actDiscMenu, actBurnCD,
                       actAddAlbum, actRenameAlbum, actDeleteAlbum, actRearrangeAlbums})
        a->setEnabled(enabled);
}

void TfrmProMain::busyBegin(ThreadedProgress &progress)
{
    setListCommandsEnabled(false);
    // The range is capped at INT_MAX here; busyUpdate rescales it as soon as progress arrives.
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
    // The position is clamped to the range before scaling, so a negative position or one past the
    // maximum cannot push the bar out of range.
    prbMain->setValue(int(std::clamp<std::int64_t>(progress.position(), 0, max) / scale));
}

void TfrmProMain::busyEnd()
{
    prbMain->hide();
    btnCancel->hide();
    setListCommandsEnabled(true);
    // A pending close is carried out once the work has ended, through a zero timer so it runs
    // after busyEnd has returned.
    if (closePending_) {
        closePending_ = false;
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

void TfrmProMain::beginHourglass()
{
    // Qt's override cursors stack, so each beginHourglass must be matched by exactly one
    // endHourglass, or the wait cursor stays.
    ++hourglass_;
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void TfrmProMain::endHourglass()
{
    QApplication::restoreOverrideCursor();
    --hourglass_;
}

void TfrmProMain::ShowStatus(const QString &text)
{
    stbPanel0->setText(text);
}

void TfrmProMain::placeProgress()
{
    const int h = std::max(stbMain->height() - 2, 1);
    // The bar covers status panel 1, leaving 40 pixels at its right for the cancel button; before
    // that panel is laid out (x of 0) it goes just right of panel 0.
    const int left = stbPanel1->x() > 0 ? stbPanel1->x() : stbPanel0->width() + 1;
    const int width = std::max(stbPanel1->width() - 40, 1);
    prbMain->setGeometry(left, 1, width, h);
    btnCancel->setGeometry(left + width, 1, 40, h);
    // Both are placed on every call but are shown only while a fill runs.
    prbMain->setVisible(isBusy());
    btnCancel->setVisible(isBusy());
    prbMain->raise();
    btnCancel->raise();
}

bool TfrmProMain::eventFilter(QObject *watched, QEvent *event)
{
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
    // The proposed name is numbered from the tree's node count.
    const QString proposed = tr("相册 %1").arg(albumTree_->nodeCount());
    // A character the project file cannot hold is dropped as typed, so that two names never
    // become one in the file.
    const QString name =
        XmlCleanText(services_->inputBox(this, tr("输入"), tr("请输入新相册的名字:"), proposed)).trimmed();
    if (name.isEmpty())
        return;
    if (project().FindAlbum(name) >= 0) {
        services_->error(this, tr("抱歉，你指定的相册名已经存在。"));
        return;
    }
    // The shown album is stored before the new one is added and shown in its place.
    StoreSelectedAlbum();
    project().AddAlbum(name);
    albumTree_->addAlbumNode(name);
    ShowAlbum(name);
    // The new album's node is the last one in the tree.
    albumTree_->selectNode(albumTree_->nodeCount() - 1);
}

void TfrmProMain::RenameAlbumClick()
{
    if (isBusy())
        return;
    const QString current = albumTree_->currentAlbum();
    if (current.isEmpty() || !project().SelectedAlbum)
        return;
    const QString name =
        XmlCleanText(services_->inputBox(this, tr("输入"), tr("请输入新相册的名字:"), current)).trimmed();
    if (name.isEmpty())
        return;
    // Only another album's name is refused, but that comparison ignores letter case, so a change
    // of case alone is refused as well.
    if (name != current && project().FindAlbum(name) >= 0) {
        services_->error(this, tr("抱歉，你指定的相册名已经存在。"));
        return;
    }
    // The tree and the album are renamed together; the lists need no change, because they stay
    // shown.
    albumTree_->renameCurrentAlbum(name);
    project().SelectedAlbum->Name = name;
}

void TfrmProMain::DeleteAlbumClick()
{
    if (isBusy())
        return;
    if (albumTree_->nodeCount() <= 2) {
        services_->error(this, tr("抱歉，你不能删除最后一个相册。"));
        return;
    }
    const QString name = albumTree_->currentAlbum();
    if (name.isEmpty())
        return;
    if (!services_->askYesNo(this, tr("你确实要删除相册%1?").arg(name)))
        return;
    // The index is taken before the tree changes; the project's list is only erased after another
    // album is shown.
    const int index = project().FindAlbum(name);
    albumTree_->removeCurrentAlbum();
    // The deleted album is not stored: the next album is shown straight away.
    if (const QString first = albumTree_->firstAlbum(); !first.isEmpty())
        ShowAlbum(first);
    if (index >= 0 && size_t(index) < project().Albums.size()) {
        // If the next album could not be shown, SelectedAlbum still points at the deleted album,
        // so it is cleared before the album is freed.
        if (project().SelectedAlbum == project().Albums[size_t(index)].get())
            project().SelectedAlbum = nullptr;
        project().Albums.erase(project().Albums.begin() + index);
    }
    UpdateStatusCounts();
}

void TfrmProMain::RearrangeAlbumsClick()
{
    if (isBusy())
        return;
    // The dialog works on the project itself; the tree is rebuilt only when it is accepted.
    TfrmRearrage dialog(project(), this);
    if (services_->exec(dialog) != QDialog::Accepted)
        return;
    rebuildTree();
}

} // namespace vistrola
