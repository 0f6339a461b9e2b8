#pragma once
// The main window: menus, tool bar, the album commands, the four pages of the selected album, and
// the status bar. The project, its file and its modified state belong to the session
// (session/projectsession.h), the album tree to its panel (albumtreepanel.h), each page to its
// own widget (photopage.h, musicpage.h, transitionpage.h, optionspage.h); the window wires them
// together, moves the selected album between the project and the pages (ShowAlbum /
// StoreSelectedAlbum), runs the long file work on a worker thread and opens every other window.

#include "widgets/busyrunner.h"
#include "app/pagehost.h"
#include "widgets/uiservices.h"
#include "model/musicplayer.h"
#include "model/project.h"
#include "production/ui/promakevcd.h"
#include "session/projectsession.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QToolBar;

namespace vistrola {

class MusicListModel;
class TAlbumTreePanel;
class PhotoListModel;
class TPlayerClock;
class TMusicPage;
class TOptionsPage;
class TPhotoPage;
class TTransitionPage;

struct MainWindowOptions {
    bool showSplash = true;       // the splash window during start-up
    bool registerFileType = true; // write the desktop's file-type registration
    // Makes the music page's player (on first use); unset: the real one.
    std::function<std::unique_ptr<TMusicPlayer>()> createPlayer;
    // The CD writers and work folder of the production wizard.
    ProMakeOptions proMake;
    // The clock of the transition sample, the viewer's transitions and the preview (it must
    // outlive the window); unset: the system clock.
    TPlayerClock *clock = nullptr;
};

class TfrmProMain : public QMainWindow, private BusyDisplay, private PageHost {
    Q_OBJECT
public:
    // Builds the window and an empty project (steps before any album exists). `services` answers
    // every question the window asks; nullptr uses the real dialogs.
    explicit TfrmProMain(std::unique_ptr<UiServices> services = nullptr, MainWindowOptions options = {},
                         QWidget *parent = nullptr);
    ~TfrmProMain() override;

    // Ends the start-up: loads `projectFile` when given (the first command-line argument), else
    // adds "相册 1"; either way one album is shown and selected. A file is read on a worker
    // thread: the window is busy (isBusy()) until the album's lists are filled.
    void Start(const QString &projectFile = QString());

    Project &project() override { return session_.project(); }
    UiServices &services() override { return *services_; }

    // ---- operations the pages share ---------------------------------------------------------
    // Shows the album of that name in the pages and lists; false (after telling the user) when
    // there is none. Its lists fill on a worker thread; `then` runs once they are filled.
    bool ShowAlbum(const QString &name, std::function<void()> then = {});
    // Writes the pages and lists back into the selected album.
    void StoreSelectedAlbum() override;
    void UpdateStatusCounts() override;
    bool isBusy() const override { return busy_.isRunning(); }
    // The commands that test the hourglass do nothing while it shows (a move of photos, a list
    // being filled).
    bool isHourglass() const override { return hourglass_ > 0; }
    // The project differs from what was last loaded or saved (stores the selected album first).
    bool IsModified();

    // Fills the photo list (photos == true) or the music list from `paths`, appending. With
    // `newPhotos` a fresh photo is made for each path from the pages' current settings; otherwise
    // `existing[i]` is the settings of paths[i]. Files that do not exist are skipped. Shows the
    // progress and Cancel; stops at the next file after Cancel, keeping the rows made so far.
    // The files are read on a worker thread; `then` runs once the list is filled.
    void FillList(const QStringList &paths, bool photos, bool newPhotos, const std::vector<TPhoto> &existing = {},
                  std::function<void()> then = {}) override;

    // Pages 2 and 3 <-> the album's settings.
    void LoadAlbumPages(const TAlbum &album);
    void StoreAlbumPages(TAlbum &album);
    // The settings new photos take from the pages as they stand.
    PhotoDefaults CurrentPhotoDefaults() const override;
    int PhotoTextType() const override;

    // Stops the music player of the music page when it plays or pauses.
    void StopMusic();

    // ---- the pages and the lists they show --------------------------------------------------
    TPhotoPage &photoPage() const { return *photoPage_; }
    TMusicPage &musicPage() const { return *musicPage_; }
    TTransitionPage &transitionPage() const { return *transitionPage_; }
    TOptionsPage &optionsPage() const { return *optionsPage_; }
    PhotoListModel *photoModel() const { return photoModel_; }
    MusicListModel *musicModel() const { return musicModel_; }

    // ---- commands ---------------------------------------------------------------------------
    void NewProjectClick();
    void OpenProjectClick();
    // Saves (asking for a name when the project has none) on a worker thread; the window is
    // busy until the file is written.
    void SaveProjectClick();
    void SaveAsClick();
    void ExitClick();
    void AddAlbumClick();
    void RenameAlbumClick();
    void DeleteAlbumClick();
    void RearrangeAlbumsClick();

    // The other windows, each opened from one handler here (promain_windows.cpp).
    void PreviewClick();
    void DiscMenuClick();
    void BurnCDClick();
    // The photo editor on `file` (the photo page's edit command, once it checked the selection).
    void EditPhoto(const QString &file);
    void HelpClick();
    void HomePageClick();
    void AboutClick();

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
    void buildStatusBar();
    void connectSignals();

    // The user made another album current in the tree.
    void albumChosen(const QString &name);
    void rebuildTree();

    // Busy state (BusyDisplay) and the hourglass (PageHost).
    void busyBegin(ThreadedProgress &progress) override;
    void busyUpdate(ThreadedProgress &progress) override;
    void busyEnd() override;
    void beginHourglass() override;
    void endHourglass() override;
    void ShowStatus(const QString &text) override;
    void placeProgress();
    void setListCommandsEnabled(bool enabled);
    // The playing length of the music list, in whole seconds.
    std::int64_t listedAudioSeconds() const;
    void deleteKeyPressed();
    void pclMainChange(int index);

    // File work (promain_file.cpp). Each runs on the worker thread and calls `then` (with
    // whether the project was written, for the saves) once it has ended.
    void saveProject(std::function<void(bool saved)> then);
    void saveProjectAs(std::function<void(bool saved)> then);
    void saveTo(const QString &path, std::function<void(bool saved)> then);
    void loadFrom(const QString &path, std::function<void()> then);
    void resetToFirstAlbum();
    void showFirstAlbum(std::function<void()> then);
    // Asks about unsaved changes: true when the caller may go on now. False when it may not;
    // after "Yes" the save runs then, and `afterSave` follows once it has written the project.
    bool confirmDiscardChanges(std::function<void()> afterSave);
    void markSaved();

    // Before the windows that read the whole project (promain_windows.cpp).
    bool checkAlbumsHavePhotos(const QString &beforeWhat);
    void notAvailableYet(const QString &what);

    std::unique_ptr<UiServices> services_;
    MainWindowOptions options_;
    ProjectSession session_;
    BusyRunner busy_{*this};
    PhotoListModel *photoModel_ = nullptr;
    MusicListModel *musicModel_ = nullptr;
    int hourglass_ = 0;
    bool closePending_ = false;
    bool saving_ = false;

    // Controls; each one's object name is its member name.
    QAction *actDelete = nullptr; // the Delete key: removes photos or music by the page shown
    QAction *actNewProject = nullptr, *actOpenProject = nullptr, *actSaveProject = nullptr, *actSaveAs = nullptr,
            *actExit = nullptr, *actPreview = nullptr, *actDiscMenu = nullptr, *actBurnCD = nullptr,
            *actAddAlbum = nullptr, *actRenameAlbum = nullptr, *actDeleteAlbum = nullptr, *actRearrangeAlbums = nullptr,
            *actViewPhotos = nullptr, *actViewMusic = nullptr, *actViewTransition = nullptr, *actViewOptions = nullptr,
            *actHelp = nullptr, *actHomePage = nullptr, *actAbout = nullptr;
    QToolBar *tbrMain = nullptr;
    QSplitter *splMain = nullptr;
    TAlbumTreePanel *albumTree_ = nullptr;
    QTabWidget *pclMain = nullptr;
    TPhotoPage *photoPage_ = nullptr;
    TMusicPage *musicPage_ = nullptr;
    TTransitionPage *transitionPage_ = nullptr;
    TOptionsPage *optionsPage_ = nullptr;
    QStatusBar *stbMain = nullptr;
    QLabel *stbPanel0 = nullptr, *stbPanel1 = nullptr, *stbPanel2 = nullptr;
    QProgressBar *prbMain = nullptr;
    QPushButton *btnCancel = nullptr;
};

} // namespace vistrola
