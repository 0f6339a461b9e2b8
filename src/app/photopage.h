#pragma once
// Page 0 of the main window, the photos: the detail list and the thumbnails of the album's
// photos, their commands (add, remove, clear, reorder, sort, edit, move to another album), the
// per-photo panel, and the viewer under the album tree that shows the selected photo with its
// transition. The viewer and its two check boxes are made here and placed by the window in its
// left column.

#include <QPersistentModelIndex>
#include <QWidget>
#include <memory>
#include <vector>

class QCheckBox;
class QMenu;
class QMimeData;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;

namespace vistrola {

class PageHost;
class RowListCommands;
class PhotoListModel;
class TImageViewer;
class TPlayerClock;
class TkfxControlAnimation;
class TPhotoPanel;
class TRowTableView;
class TThumbnailView;
class ThumbnailLoader;
struct TPhoto;

class TPhotoPage : public QWidget {
    Q_OBJECT
public:
    // `clock` paces the viewer's transitions.
    TPhotoPage(PageHost &host, PhotoListModel &model, TPlayerClock &clock, QWidget *parent = nullptr);
    ~TPhotoPage() override;

    // The pieces the window places in its left column, under the album tree.
    TImageViewer *viewer() const { return ievViewer; }
    QWidget *viewerOptions() const { return viewerOptions_; }

    // ---- commands -------------------------------------------------------------------------------
    void btnAddPhotoClick();
    void btnRemovePhotoClick(); // also the Delete key on this page
    void btnClearPhotosClick();
    // Also a double-click on a row or thumbnail: the photo editor opens on the selected photo.
    void btnEditPhotoClick();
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

    // ---- the per-photo panel --------------------------------------------------------------------
    void LoadPhotoPanel(const TPhoto &photo);
    // Writes the panel into the photo it shows, while that photo's row is selected.
    void StorePhotoPanel();
    // The album's caption kind changed: the panel's caption box follows at once.
    void PhotoTextTypeChanged();
    // The photo the panel shows was changed elsewhere (apply-to-all): the panel shows it anew, so
    // its next edit does not write the old values back.
    void ReloadPhotoPanel();
    void setSynchronized(bool sync);

    // ---- what the window asks -------------------------------------------------------------------
    // True while the thumbnails, not the detail list, are shown.
    bool thumbnailMode() const;
    ThumbnailLoader *thumbnailLoader() const { return thumbnailLoader_; }
    // The commands a running list fill must not start.
    void setListCommandsEnabled(bool enabled);
    // New rows came after the sorted ones: the list no longer shows a sort.
    void hideSortArrows();
    void clearViewer();
    // The per-photo panel shows no photo (another album or project is shown).
    void clearPhotoPanel();
    // Ends a running viewer transition at once; the viewer shows its photo.
    void abortViewerTransition();
    // Drag data of rows of this page's list or thumbnails.
    bool carriesPhotoRows(const QMimeData *data) const;

signals:
    // The photo editor is to open on this file (the selected photo, which exists).
    void editPhotoRequested(const QString &file);
    // The viewer showed a photo with a transition (the effect used; empty when none was found).
    void viewerTransitionPlayed(const QString &effect);

private:
    void buildCommandBar(QVBoxLayout *layout);
    void buildViews(QVBoxLayout *layout);
    void buildViewer(TPlayerClock &clock);
    void buildPopupMenu();
    void connectControls();

    void photoCurrentRowChanged(const QModelIndex &current);
    void resyncPhotoPanel();
    void selectPhotoRow(int row);
    void showInViewer(const TPhoto &photo);
    void updatePhotoPanelEnabled();
    int selectedPhotoRow() const;
    void stepPhotos(bool up);
    bool isWaiting() const;

    PageHost &host_;
    PhotoListModel &model_;

    QToolButton *btnAddPhoto = nullptr, *btnRemovePhoto = nullptr, *btnClearPhotos = nullptr, *btnEditPhoto = nullptr,
                *btnMoveTo = nullptr, *btnPhotoUp = nullptr, *btnPhotoDown = nullptr, *btnListView = nullptr,
                *btnThumbnails = nullptr;
    QStackedWidget *pclPhotos = nullptr;
    TRowTableView *lsvMain = nullptr;
    TThumbnailView *ievMain = nullptr;
    QMenu *pmnPhotos = nullptr;
    TPhotoPanel *grpPhotoOptions = nullptr;
    TImageViewer *ievViewer = nullptr;
    QWidget *viewerOptions_ = nullptr;
    QCheckBox *chkShowThumbnail = nullptr, *chkShowEffect = nullptr;

    ThumbnailLoader *thumbnailLoader_ = nullptr;
    QPersistentModelIndex panelRow_; // the row whose photo the per-photo panel shows
    TkfxControlAnimation *viewerAnimation_ = nullptr; // the viewer's transition
    std::unique_ptr<RowListCommands> rows_;
};

} // namespace vistrola
