#pragma once
// The main window: album tree, the four pages of the selected album, menus, tool bar and status
// bar. It owns the project for the whole run and opens every other window.

#include "app/busyrunner.h"
#include "app/uiservices.h"
#include "model/project.h"

#include <QByteArray>
#include <QMainWindow>
#include <QPersistentModelIndex>
#include <functional>
#include <memory>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QImage;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QSplitter;
class QStackedWidget;
class QStatusBar;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;

namespace vistrola {

class MusicListModel;
class PhotoListModel;
class TImageViewer;
class TMusicPlayer;
class TPaintSurface;
class TRowTableView;
class TThumbnailView;
class ThumbnailLoader;
struct MusicRow;
struct PhotoRow;

struct MainWindowOptions {
    bool showSplash = true;       // the splash window during start-up
    bool registerFileType = true; // write the desktop's file-type registration
    // Makes the music page's player (on first use); unset: the real one.
    std::function<std::unique_ptr<TMusicPlayer>()> createPlayer;
};

class TfrmProMain : public QMainWindow, private BusyDisplay {
    Q_OBJECT
public:
    // Builds the window and an empty project (steps before any album exists). `services` answers
    // every question the window asks; nullptr uses the real dialogs.
    explicit TfrmProMain(std::unique_ptr<UiServices> services = nullptr, MainWindowOptions options = {},
                         QWidget *parent = nullptr);
    ~TfrmProMain() override;

    // Ends the start-up: loads `projectFile` when given (the first command-line argument), else
    // adds "相册 1"; either way one album is shown and selected.
    void Start(const QString &projectFile = QString());

    Project &project() { return *project_; }
    UiServices &services() { return *services_; }

    // ---- operations the pages share ---------------------------------------------------------
    // Shows the album of that name in the pages and lists; false (after telling the user) when
    // there is none.
    bool ShowAlbum(const QString &name);
    // Writes the pages and lists back into the selected album.
    void StoreSelectedAlbum();
    void UpdateStatusCounts();
    bool isBusy() const { return busy_.isRunning(); }
    // The project differs from what was last loaded or saved (stores the selected album first).
    bool IsModified();

    // Fills the photo list (photos == true) or the music list from `paths`, appending. With
    // `newPhotos` a fresh photo is made for each path from the pages' current settings; otherwise
    // `existing[i]` is the settings of paths[i]. Files that do not exist are skipped. Shows the
    // progress and Cancel; stops at the next file after Cancel, keeping the rows made so far.
    void FillList(const QStringList &paths, bool photos, bool newPhotos, const std::vector<TPhoto> &existing = {});

    // Pages 2 and 3 <-> the album's settings.
    void LoadAlbumPages(const TAlbum &album);
    void StoreAlbumPages(TAlbum &album);
    // The settings new photos take from the pages as they stand.
    PhotoDefaults CurrentPhotoDefaults() const;

    // Stops the music player of the music page when it plays or pauses.
    void StopMusic();

    // ---- photo page -------------------------------------------------------------------------
    void btnAddPhotoClick();
    void btnRemovePhotoClick();     // also the Delete key on the photo page
    void btnClearPhotosClick();
    void btnEditPhotoClick();       // also a double-click on a row or thumbnail
    void btnMoveToClick();
    void btnPhotoUpClick();
    void btnPhotoDownClick();
    void btnMySetFontClick();
    void chkShowThumbnailClick();
    // Moves the selected photos to the end of the album of that name (not the shown one).
    void MovePhotos(const QString &targetAlbum);
    // Moves `rows` of the photo list before row `destination` (a drop in the list or thumbnails).
    void MovePhotoRows(const std::vector<int> &rows, int destination);
    // Sorts the photo list by a column, ascending and descending in turn.
    void SortPhotos(int column);
    // The per-photo panel <-> the photo of the selected row.
    void LoadPhotoPanel(const TPhoto &photo);
    void StorePhotoPanel();
    // True while the thumbnails, not the detail list, are shown.
    bool thumbnailMode() const;
    // The commands that test the hourglass do nothing while it shows (a transition in the
    // viewer, a move of photos, a list being filled).
    bool isHourglass() const { return hourglass_ > 0; }
    ThumbnailLoader *thumbnailLoader() const { return thumbnailLoader_; }

    // ---- music page -------------------------------------------------------------------------
    void btnAddMusicClick();
    void btnRemoveMusicClick();     // also the Delete key on the music page
    void btnClearMusicClick();
    void btnMusicUpClick();
    void btnMusicDownClick();
    void MoveMusicRows(const std::vector<int> &rows, int destination);
    void SortMusic(int column);
    void ssbPlayClick();
    void ssbPauseClick();
    void ssbStopClick();
    void timMainTimer();
    // Buttons, slider and status text after the player's mode changed.
    void PlayerNotify();
    TMusicPlayer *player() const { return player_.get(); }

    // ---- commands ---------------------------------------------------------------------------
    void NewProjectClick();
    void OpenProjectClick();
    // Saves (asking for a name when the project has none); true when the project was written.
    bool SaveProjectClick();
    bool SaveAsClick();
    void ExitClick();
    void PreviewClick();
    void DiscMenuClick();
    void BurnCDClick();
    void AddAlbumClick();
    void RenameAlbumClick();
    void DeleteAlbumClick();
    void RearrangeAlbumsClick();
    void HelpClick();
    void HomePageClick();
    void AboutClick();

    // Page 2 and 3 handlers.
    void btnPlayClick();
    void btnApplyTransitionToAllClick();
    void btnApplyPhotoTextToAllClick();
    void btnSetFontClick();
    void RecalculateLengths();     // btnReCalculate
    void AutoSynchronizeChanged(); // chkAutoSynchronize
    void PhotoTextTypeClick();

    // ---- controls (object names equal these member names) --------------------------------------
    QAction *actDelete = nullptr; // the Delete key: removes photos or music by the page shown
    QAction *actNewProject = nullptr, *actOpenProject = nullptr, *actSaveProject = nullptr, *actSaveAs = nullptr,
            *actExit = nullptr, *actPreview = nullptr, *actDiscMenu = nullptr, *actBurnCD = nullptr,
            *actAddAlbum = nullptr, *actRenameAlbum = nullptr, *actDeleteAlbum = nullptr, *actRearrangeAlbums = nullptr,
            *actViewPhotos = nullptr, *actViewMusic = nullptr, *actViewTransition = nullptr, *actViewOptions = nullptr,
            *actHelp = nullptr, *actHomePage = nullptr, *actAbout = nullptr;
    QToolBar *tbrMain = nullptr;
    QMenu *pmnAlbums = nullptr; // the album tree's pop-up menu

    QSplitter *splMain = nullptr;
    QTreeWidget *tvwMain = nullptr;
    TImageViewer *ievViewer = nullptr;
    QPushButton *btnAddAlbum = nullptr, *btnRenameAlbum = nullptr, *btnDeleteAlbum = nullptr, *btnRearrange = nullptr;
    QCheckBox *chkShowThumbnail = nullptr, *chkShowEffect = nullptr;
    QTabWidget *pclMain = nullptr;

    // Page 0: photos.
    QToolButton *btnAddPhoto = nullptr, *btnRemovePhoto = nullptr, *btnClearPhotos = nullptr, *btnEditPhoto = nullptr,
                *btnMoveTo = nullptr, *btnPhotoUp = nullptr, *btnPhotoDown = nullptr, *btnListView = nullptr,
                *btnThumbnails = nullptr;
    QStackedWidget *pclPhotos = nullptr;
    TRowTableView *lsvMain = nullptr;
    TThumbnailView *ievMain = nullptr;
    QMenu *pmnPhotos = nullptr; // the photo list's pop-up menu
    QComboBox *cmbTransitionStyle = nullptr;
    QSpinBox *rseMyTransitionSpeed = nullptr, *rseMyPhotoDelay = nullptr, *rseMyTileCount = nullptr;
    QLineEdit *txtMyPhotoText = nullptr;
    QComboBox *cmbMyTextPosition = nullptr;
    QLabel *lblMySample = nullptr;
    QPushButton *btnMySetFont = nullptr;
    QGroupBox *grpPhotoOptions = nullptr; // the per-photo panel: enabled while its photo is selected

    // Page 1: music.
    QToolButton *btnAddMusic = nullptr, *btnRemoveMusic = nullptr, *btnClearMusic = nullptr, *btnMusicUp = nullptr,
                *btnMusicDown = nullptr;
    TRowTableView *lsvMusic = nullptr;
    QMenu *pmnMusic = nullptr;
    QAction *mniPlay = nullptr;
    QToolButton *ssbPlay = nullptr, *ssbPause = nullptr, *ssbStop = nullptr;
    QSlider *sstPlay = nullptr;
    QTimer *timMain = nullptr;

    // Page 2: transition.
    QListWidget *lsbTransitionStyle = nullptr;
    QSlider *rsdTransitionSpeed = nullptr;
    QSpinBox *rsePhotoDelay = nullptr, *rseTileCount = nullptr;
    QPushButton *btnPlay = nullptr, *btnApplyTransitionToAll = nullptr;
    QFrame *pnlTransitionSample = nullptr;
    QLabel *imgTransition1 = nullptr, *imgTransition2 = nullptr;
    TPaintSurface *ptbTransition = nullptr;

    // Page 3: album options.
    QCheckBox *chkAutoLoop = nullptr, *chkStretch = nullptr, *chkAutoSynchronize = nullptr, *chkTransitionTime = nullptr;
    QLineEdit *txtVideoLength = nullptr, *txtAudioLength = nullptr;
    QRadioButton *rdbAutoNTSC = nullptr, *rdbAutoPAL = nullptr;
    QPushButton *btnReCalculate = nullptr;
    QRadioButton *rdbPhotoTextType1 = nullptr, *rdbPhotoTextType2 = nullptr, *rdbPhotoTextType3 = nullptr,
                 *rdbPhotoTextType4 = nullptr, *rdbPhotoTextType5 = nullptr;
    QButtonGroup *grpPhotoTextType = nullptr;
    QLineEdit *txtPhotoText = nullptr;
    QLabel *lblSample = nullptr;
    QPushButton *btnSetFont = nullptr;
    QComboBox *cmbPhotoTextPosition = nullptr;
    QPushButton *btnApplyPhotoTextToAll = nullptr;

    // Status bar.
    QStatusBar *stbMain = nullptr;
    QLabel *stbPanel0 = nullptr, *stbPanel1 = nullptr, *stbPanel2 = nullptr;
    QProgressBar *prbMain = nullptr;
    QPushButton *btnCancel = nullptr;

    PhotoListModel *photoModel() const { return photoModel_; }
    MusicListModel *musicModel() const { return musicModel_; }
    // The caption font the album options page shows.
    const TFont &sampleFont() const { return sampleFont_; }

    // Address opened by the home-page command.
    static QString HomePageUrl();
    // The help page opened by F1.
    static QString HelpFilePath();

signals:
    // A transition sample has played (the effect it used; empty when none was found).
    void transitionSamplePlayed(const QString &effect);
    // The viewer showed a photo with a transition (the effect used; empty when none was found).
    void viewerTransitionPlayed(const QString &effect);

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Building the window (promain_build.cpp).
    void buildActions();
    void buildMenusAndToolBar();
    void buildLeftColumn();
    QWidget *buildPhotoPage();
    QWidget *buildMusicPage();
    QWidget *buildTransitionPage();
    QWidget *buildOptionsPage();
    void buildStatusBar();
    void connectSignals();
    void fillTransitionLists();

    // Album tree.
    void rebuildTree();
    QTreeWidgetItem *addAlbumNode(const QString &name);
    void selectTreeNode(int index); // 0 = root, 1 = first album
    void tvwMainCurrentChanged();
    int treeNodeCount() const;

    // Busy state (BusyDisplay).
    void busyBegin(ThreadedProgress &progress) override;
    void busyUpdate(ThreadedProgress &progress) override;
    void busyEnd() override;
    void placeProgress();
    void setListCommandsEnabled(bool enabled);
    // The selected rows one place up or down (the arrow buttons).
    void stepPhotos(bool up);
    void stepMusic(bool up);

    // File work.
    bool saveTo(const QString &path);
    bool loadFrom(const QString &path);
    void resetToFirstAlbum();
    void showFirstAlbum();
    bool confirmDiscardChanges();
    static QByteArray projectSnapshot(const Project &project);
    // White while the control takes input, the window's colour while it does not.
    static void setInputBackground(QWidget *w, bool white);
    void markSaved();
    bool checkAlbumsHavePhotos(const QString &beforeWhat);
    void notAvailableYet(const QString &what);

    // Pages.
    void setSampleFont(const TFont &font);
    void updatePhotoTextEnabling();
    int checkedPhotoTextType() const;
    void rsdTransitionSpeedReleased();
    bool composeSamplePicture(const QLabel &source, QImage &frame) const;
    void pclMainChange(int index);

    // Photo page (promain_photos.cpp).
    // Shows the hourglass for its lifetime; selections refused meanwhile are caught up afterwards.
    class Hourglass {
    public:
        explicit Hourglass(TfrmProMain &window);
        ~Hourglass();
        Hourglass(const Hourglass &) = delete;
        Hourglass &operator=(const Hourglass &) = delete;

    private:
        TfrmProMain &window_;
    };
    void connectPhotoPage();
    void photoCurrentRowChanged(const QModelIndex &current);
    void selectPhotoRow(int row);
    void showInViewer(const TPhoto &photo);
    void resyncPhotoPanel();
    void setMySampleFont(const TFont &font);
    void setPhotoPanelCaption(const TPhoto &photo);
    void updatePhotoPanelEnabled();
    int selectedPhotoRow() const;
    void hidePhotoSortArrows();
    bool treeDragEvent(QEvent *event);
    void setTreeDropHighlight(QTreeWidgetItem *node);
    void deleteKeyPressed();

    // Music page (promain_music.cpp).
    void connectMusicPage();
    void hideMusicSortArrows();
    TMusicPlayer &ensurePlayer();

    std::unique_ptr<UiServices> services_;
    MainWindowOptions options_;
    std::unique_ptr<Project> project_;
    BusyRunner busy_{*this};
    PhotoListModel *photoModel_ = nullptr;
    MusicListModel *musicModel_ = nullptr;
    TFont sampleFont_;
    QByteArray savedSnapshot_;
    bool treeUpdating_ = false;
    bool closePending_ = false;
    bool saving_ = false;
    bool loadingPages_ = false;
    bool sampleAbort_ = false;

    // Photo page.
    ThumbnailLoader *thumbnailLoader_ = nullptr;
    int hourglass_ = 0;
    bool resyncWanted_ = false;
    int loadingPanel_ = 0;
    bool viewerAbort_ = false;
    QPersistentModelIndex panelRow_; // the row whose photo the per-photo panel shows
    TFont mySampleFont_;
    int photoSortColumn_ = -1;
    Qt::SortOrder photoSortOrder_ = Qt::AscendingOrder;
    QTreeWidgetItem *treeDropNode_ = nullptr;

    // Music page.
    std::unique_ptr<TMusicPlayer> player_;
    QString playerFile_;
    std::int64_t playerLength_ = 0;
    int musicSortColumn_ = -1;
    Qt::SortOrder musicSortOrder_ = Qt::AscendingOrder;
};

} // namespace vistrola
