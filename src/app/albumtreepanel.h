#pragma once
// The main window's left column: the album tree (the disc as its root, one node per album), the
// album buttons and the tree's pop-up menu, with the photo viewer and its check boxes placed
// between and below them. The panel knows only the albums' names; the window decides what a
// command or a chosen album does to the project.

#include <QMimeData>
#include <QWidget>
#include <functional>

class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vistrola {

class Project;

class TAlbumTreePanel : public QWidget {
    Q_OBJECT
public:
    // `viewer` shows under the tree, `viewerOptions` under the buttons.
    TAlbumTreePanel(QWidget *viewer, QWidget *viewerOptions, QWidget *parent = nullptr);

    // A drag whose data this accepts may be dropped onto an album (none is accepted while unset).
    void setDropFilter(std::function<bool(const QMimeData *)> accepts) { acceptsDrop_ = std::move(accepts); }

    // Shows the albums of `project`, the selected one current; the tree is enabled as asked.
    void rebuild(const Project &project, bool enabled);
    void addAlbumNode(const QString &name);
    // Makes node `index` current (0 = the root, 1 = the first album) without announcing it.
    void selectNode(int index);
    // The root and the albums.
    int nodeCount() const;
    // The current album's name; empty when the root or nothing is current.
    QString currentAlbum() const;
    QString firstAlbum() const;
    void renameCurrentAlbum(const QString &name);
    // Removes the current album's node and makes the first album current, without announcing it.
    void removeCurrentAlbum();
    // The tree and the buttons.
    void setCommandsEnabled(bool enabled);

signals:
    // The user made an album current.
    void albumChosen(const QString &name);
    // Accepted data was dropped onto an album.
    void droppedOnAlbum(const QString &name);
    void addAlbumRequested();
    void renameAlbumRequested();
    void deleteAlbumRequested();
    void rearrangeRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTreeWidgetItem *root() const;
    void currentChanged();
    bool dragEvent(QEvent *event);
    void setDropHighlight(QTreeWidgetItem *node);

    QTreeWidget *tvwMain = nullptr;
    QPushButton *btnAddAlbum = nullptr, *btnRenameAlbum = nullptr, *btnDeleteAlbum = nullptr, *btnRearrange = nullptr;
    QMenu *pmnAlbums = nullptr;
    std::function<bool(const QMimeData *)> acceptsDrop_;
    QTreeWidgetItem *dropNode_ = nullptr;
    bool updating_ = false;
};

} // namespace vistrola
