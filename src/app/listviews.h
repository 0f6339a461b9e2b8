#pragma once
// The list views of the photo and music pages: a detail list (TRowTableView) and the thumbnail
// view (TThumbnailView). Both drag their selected rows and accept drops of rows that were
// dragged out of the same view; a line shows where the rows will go, and `rowsDropped` asks the
// window to move them there. Drops elsewhere (the album tree) read the same drag data.

#include <QListView>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>

#include <vector>

class QMimeData;

namespace vistrola {

// The drag data of rows: the view the drag started in and the row numbers.
QMimeData *MakeRowDragData(const QWidget *origin, const std::vector<int> &rows);
// The rows of a row drag that started in `origin`; false for any other drag.
bool ReadRowDragData(const QMimeData *data, const QWidget *origin, std::vector<int> &rows);

// The selected rows of a view, ascending.
std::vector<int> SelectedRows(const QAbstractItemView &view);
// Whether a row is selected (in the thumbnails only its first column may be).
bool IsRowSelected(const QAbstractItemView &view, int row);

// Shared by both views: drop position, the insertion line and scrolling near the edges.
class RowDropSupport {
public:
    explicit RowDropSupport(QAbstractItemView &view);

    // The insertion row for a drop at `pos` (viewport coordinates): before the row under the
    // pointer when it is in the row's first half, after it in the second half, and after the last
    // row on empty space.
    int insertionRowAt(const QPoint &pos, bool horizontal) const;

    void dragEnter(QDragEnterEvent *event, bool horizontal);
    void dragMove(QDragMoveEvent *event, bool horizontal);
    void dragLeave();
    // Ends the drag; true (with `rows` and `destination`) when the rows are to be moved.
    bool drop(QDropEvent *event, bool horizontal, std::vector<int> &rows, int &destination);
    void paintIndicator(bool horizontal);
    void startDrag(const QPixmap &pixmap);

private:
    bool accept(QDropEvent *event, bool horizontal);
    void autoScroll();

    QAbstractItemView &view_;
    int insertion_ = -1;
    QPoint lastPos_;
    bool horizontal_ = false;
    QTimer scrollTimer_;
};

class TRowTableView : public QTableView {
    Q_OBJECT
public:
    explicit TRowTableView(QWidget *parent = nullptr);

signals:
    // The user dropped `rows` (ascending) so that they go before row `destination`.
    void rowsDropped(const std::vector<int> &rows, int destination);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    RowDropSupport drops_{*this};
};

// The detail list of the photo and music pages: whole rows, several selectable, read-only, grid
// lines, header clicks sort (the arrow shows only after such a sort), its own pop-up menu.
TRowTableView *listView(QWidget *parent, const char *name, QAbstractItemModel *model);

class TThumbnailView : public QListView {
    Q_OBJECT
public:
    explicit TThumbnailView(QWidget *parent = nullptr);

    // The rows whose cells are (about to be) on screen: the page shown plus one page below.
    std::pair<int, int> visibleRows() const;

signals:
    void rowsDropped(const std::vector<int> &rows, int destination);
    // The visible rows changed (scrolling, resizing, new rows); sent at most every 50 ms.
    void visibleRowsChanged(int first, int last);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    void resizeEvent(QResizeEvent *event) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;

private:
    RowDropSupport drops_{*this};
    QTimer visibleTimer_;
};

// Paints one thumbnail cell: the picture (PhotoListModel::ThumbnailRole) centred in a white
// 80 x 60 box, the file's icon when the file is no picture, and the file name below.
class ThumbnailDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static QSize cellSize();
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace vistrola
