#pragma once
// The main window: album tree, the four pages of the selected album, menus, tool bar and status
// bar. It owns the project for the whole run and opens every other window.

#include "app/busyrunner.h"
#include "app/uiservices.h"
#include "model/project.h"

#include <QByteArray>
#include <QMainWindow>
#include <functional>
#include <memory>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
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
class TPaintSurface;
struct MusicRow;
struct PhotoRow;

struct MainWindowOptions {
    bool showSplash = true;       // the splash window during start-up
    bool registerFileType = true; // write the desktop's file-type registration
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

    // Stops the music player of the music page when it plays.
    void StopMusic();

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
    QAction *actNewProject = nullptr, *actOpenProject = nullptr, *actSaveProject = nullptr, *actSaveAs = nullptr,
            *actExit = nullptr, *actPreview = nullptr, *actDiscMenu = nullptr, *actBurnCD = nullptr,
            *actAddAlbum = nullptr, *actRenameAlbum = nullptr, *actDeleteAlbum = nullptr, *actRearrangeAlbums = nullptr,
            *actViewPhotos = nullptr, *actViewMusic = nullptr, *actViewTransition = nullptr, *actViewOptions = nullptr,
            *actHelp = nullptr, *actHomePage = nullptr, *actAbout = nullptr;
    QToolBar *tbrMain = nullptr;
    QMenu *pmnAlbums = nullptr; // the album tree's pop-up menu

    QSplitter *splMain = nullptr;
    QTreeWidget *tvwMain = nullptr;
    QLabel *ievViewer = nullptr;
    QPushButton *btnAddAlbum = nullptr, *btnRenameAlbum = nullptr, *btnDeleteAlbum = nullptr, *btnRearrange = nullptr;
    QCheckBox *chkShowThumbnail = nullptr, *chkShowEffect = nullptr;
    QTabWidget *pclMain = nullptr;

    // Page 0: photos.
    QToolButton *btnAddPhoto = nullptr, *btnRemovePhoto = nullptr, *btnClearPhotos = nullptr, *btnEditPhoto = nullptr,
                *btnMoveTo = nullptr, *btnPhotoUp = nullptr, *btnPhotoDown = nullptr, *btnListView = nullptr,
                *btnThumbnails = nullptr;
    QStackedWidget *pclPhotos = nullptr;
    QTableView *lsvMain = nullptr;
    QListView *ievMain = nullptr;
    QComboBox *cmbTransitionStyle = nullptr;
    QSpinBox *rseMyTransitionSpeed = nullptr, *rseMyPhotoDelay = nullptr, *rseMyTileCount = nullptr;
    QLineEdit *txtMyPhotoText = nullptr;
    QComboBox *cmbMyTextPosition = nullptr;
    QLabel *lblMySample = nullptr;
    QPushButton *btnMySetFont = nullptr;

    // Page 1: music.
    QToolButton *btnAddMusic = nullptr, *btnRemoveMusic = nullptr, *btnClearMusic = nullptr, *btnMusicUp = nullptr,
                *btnMusicDown = nullptr;
    QTableView *lsvMusic = nullptr;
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

    // File work.
    bool saveTo(const QString &path);
    bool loadFrom(const QString &path);
    void resetToFirstAlbum();
    void showFirstAlbum();
    bool confirmDiscardChanges();
    static QByteArray projectSnapshot(const Project &project);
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
};

} // namespace vistrola
