#include "app/listviews.h"

#include "widgets/pagecontrols.h"

#include "app/photolistmodel.h"

#include <QApplication>
#include <QDataStream>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace vistrola {

namespace {

const QString kRowMime = QStringLiteral("application/x-vistrola-rows");

QByteArray originTag(const QWidget *origin)
{
    return QByteArray::number(QCoreApplication::applicationPid()) + ':' + QByteArray::number(quintptr(origin), 16);
}

} // namespace

QMimeData *MakeRowDragData(const QWidget *origin, const std::vector<int> &rows)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << originTag(origin) << qint32(rows.size());
    for (int r : rows)
        out << qint32(r);
    auto *data = new QMimeData;
    data->setData(kRowMime, bytes);
    return data;
}

bool ReadRowDragData(const QMimeData *data, const QWidget *origin, std::vector<int> &rows)
{
    if (!data || !data->hasFormat(kRowMime))
        return false;
    QDataStream in(data->data(kRowMime));
    QByteArray tag;
    qint32 count = 0;
    in >> tag >> count;
    if (in.status() != QDataStream::Ok || tag != originTag(origin) || count < 0)
        return false;
    rows.clear();
    for (qint32 i = 0; i < count; ++i) {
        qint32 r = -1;
        in >> r;
        if (in.status() != QDataStream::Ok)
            return false;
        rows.push_back(r);
    }
    return !rows.empty();
}

std::vector<int> SelectedRows(const QAbstractItemView &view)
{
    std::vector<int> rows;
    if (!view.selectionModel())
        return rows;
    for (const QModelIndex &i : view.selectionModel()->selectedIndexes())
        rows.push_back(i.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

bool IsRowSelected(const QAbstractItemView &view, int row)
{
    return view.selectionModel() && view.model() && row >= 0 && row < view.model()->rowCount()
           && view.selectionModel()->isSelected(view.model()->index(row, 0));
}

// ---- drops --------------------------------------------------------------------------------------

RowDropSupport::RowDropSupport(QAbstractItemView &view) : view_(view)
{
    scrollTimer_.setInterval(60);
    QObject::connect(&scrollTimer_, &QTimer::timeout, &view_, [this] { autoScroll(); });
}

int RowDropSupport::insertionRowAt(const QPoint &pos, bool horizontal) const
{
    const int count = view_.model() ? view_.model()->rowCount() : 0;
    const QModelIndex at = view_.indexAt(pos);
    if (!at.isValid())
        return count;
    const QRect r = view_.visualRect(at);
    const bool firstHalf = horizontal ? pos.x() < r.center().x() : pos.y() < r.center().y();
    return firstHalf ? at.row() : at.row() + 1;
}

bool RowDropSupport::accept(QDropEvent *event, bool horizontal)
{
    std::vector<int> rows;
    if (!ReadRowDragData(event->mimeData(), &view_, rows)) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    horizontal_ = horizontal;
    lastPos_ = event->position().toPoint();
    const int insertion = insertionRowAt(lastPos_, horizontal);
    if (insertion != insertion_) {
        insertion_ = insertion;
        view_.viewport()->update();
    }
    return true;
}

void RowDropSupport::dragEnter(QDragEnterEvent *event, bool horizontal)
{
    if (accept(event, horizontal))
        scrollTimer_.start();
}

void RowDropSupport::dragMove(QDragMoveEvent *event, bool horizontal)
{
    accept(event, horizontal);
}

void RowDropSupport::dragLeave()
{
    scrollTimer_.stop();
    insertion_ = -1;
    view_.viewport()->update();
}

bool RowDropSupport::drop(QDropEvent *event, bool horizontal, std::vector<int> &rows, int &destination)
{
    scrollTimer_.stop();
    const bool ok = ReadRowDragData(event->mimeData(), &view_, rows);
    insertion_ = -1;
    view_.viewport()->update();
    if (!ok) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    destination = insertionRowAt(event->position().toPoint(), horizontal);
    return true;
}

void RowDropSupport::autoScroll()
{
    // Near an edge the list scrolls, so rows can be dragged anywhere in a long list.
    const int margin = 24;
    const QRect area = view_.viewport()->rect();
    QScrollBar *bar = view_.verticalScrollBar();
    if (lastPos_.y() < area.top() + margin)
        bar->setValue(bar->value() - bar->singleStep());
    else if (lastPos_.y() > area.bottom() - margin)
        bar->setValue(bar->value() + bar->singleStep());
    else
        return;
    const int insertion = insertionRowAt(lastPos_, horizontal_);
    if (insertion != insertion_) {
        insertion_ = insertion;
        view_.viewport()->update();
    }
}

void RowDropSupport::paintIndicator(bool horizontal)
{
    const int count = view_.model() ? view_.model()->rowCount() : 0;
    if (insertion_ < 0 || count == 0)
        return;
    const bool after = insertion_ >= count;
    const QRect r = view_.visualRect(view_.model()->index(after ? count - 1 : insertion_, 0));
    if (!r.isValid())
        return;
    QPainter p(view_.viewport());
    // Darker than a selected row, so the line shows beside one.
    p.setPen(QPen(view_.palette().color(QPalette::Highlight).darker(150), 3));
    if (horizontal) {
        const int x = after ? r.right() : r.left();
        p.drawLine(x, r.top(), x, r.bottom());
    } else {
        const int y = after ? r.bottom() : r.top();
        p.drawLine(0, y, view_.viewport()->width(), y);
    }
}

void RowDropSupport::startDrag(const QPixmap &pixmap)
{
    const std::vector<int> rows = SelectedRows(view_);
    if (rows.empty())
        return;
    auto *drag = new QDrag(&view_);
    drag->setMimeData(MakeRowDragData(&view_, rows));
    if (!pixmap.isNull()) {
        drag->setPixmap(pixmap);
        drag->setHotSpot(QPoint(pixmap.width() / 2, pixmap.height() / 2));
    }
    drag->exec(Qt::MoveAction, Qt::MoveAction);
}

// ---- detail list --------------------------------------------------------------------------------

TRowTableView::TRowTableView(QWidget *parent) : QTableView(parent)
{
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDropIndicatorShown(false); // the line is our own
}

void TRowTableView::startDrag(Qt::DropActions)
{
    QPixmap pixmap;
    const QModelIndex current = currentIndex();
    if (current.isValid())
        pixmap = model()->index(current.row(), 0).data(Qt::DecorationRole).value<QIcon>().pixmap(32, 32);
    drops_.startDrag(pixmap);
}

void TRowTableView::dragEnterEvent(QDragEnterEvent *event)
{
    drops_.dragEnter(event, false);
}

void TRowTableView::dragMoveEvent(QDragMoveEvent *event)
{
    drops_.dragMove(event, false);
}

void TRowTableView::dragLeaveEvent(QDragLeaveEvent *)
{
    drops_.dragLeave();
}

void TRowTableView::dropEvent(QDropEvent *event)
{
    std::vector<int> rows;
    int destination = 0;
    if (drops_.drop(event, false, rows, destination))
        emit rowsDropped(rows, destination);
    setState(NoState);
}

void TRowTableView::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    drops_.paintIndicator(false);
}

// ---- thumbnails ---------------------------------------------------------------------------------

TThumbnailView::TThumbnailView(QWidget *parent) : QListView(parent)
{
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static); // positions follow the rows; moving is a drop
    setResizeMode(QListView::Adjust);
    setLayoutMode(QListView::Batched);
    setBatchSize(200);
    setUniformItemSizes(true);
    setWrapping(true);
    setSpacing(0);
    setGridSize(ThumbnailDelegate::cellSize());
    setIconSize(QSize(80, 60));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows); // a thumbnail stands for its whole row
    setSelectionRectVisible(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDropIndicatorShown(false);
    setItemDelegate(new ThumbnailDelegate(this));
    QPalette p = palette();
    p.setColor(QPalette::Base, Qt::white);
    setPalette(p);

    visibleTimer_.setSingleShot(true);
    visibleTimer_.setInterval(50);
    connect(&visibleTimer_, &QTimer::timeout, this, [this] {
        const auto [first, last] = visibleRows();
        if (last >= first)
            emit visibleRowsChanged(first, last);
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, &visibleTimer_, qOverload<>(&QTimer::start));
}

std::pair<int, int> TThumbnailView::visibleRows() const
{
    const int count = model() ? model()->rowCount() : 0;
    const QSize cell = gridSize();
    if (count == 0 || !cell.isValid() || cell.isEmpty())
        return {0, -1};
    // The cells lie in rows of equal cells, left to right, top to bottom.
    const int perLine = std::max(1, viewport()->width() / cell.width());
    const int firstLine = std::max(0, verticalScrollBar()->value() / cell.height());
    const int lines = viewport()->height() / cell.height() + 2;
    const int first = std::min(count - 1, firstLine * perLine);
    const int last = std::min(count - 1, (firstLine + 2 * lines) * perLine - 1);
    return {first, last};
}

void TThumbnailView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    visibleTimer_.start();
}

void TThumbnailView::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QListView::rowsInserted(parent, start, end);
    visibleTimer_.start();
}

void TThumbnailView::startDrag(Qt::DropActions)
{
    QPixmap pixmap;
    const QModelIndex current = currentIndex();
    if (current.isValid()) {
        const QImage thumb = current.data(PhotoListModel::ThumbnailRole).value<QImage>();
        if (!thumb.isNull())
            pixmap = QPixmap::fromImage(thumb);
    }
    drops_.startDrag(pixmap);
}

void TThumbnailView::dragEnterEvent(QDragEnterEvent *event)
{
    drops_.dragEnter(event, true);
}

void TThumbnailView::dragMoveEvent(QDragMoveEvent *event)
{
    drops_.dragMove(event, true);
}

void TThumbnailView::dragLeaveEvent(QDragLeaveEvent *)
{
    drops_.dragLeave();
}

void TThumbnailView::dropEvent(QDropEvent *event)
{
    std::vector<int> rows;
    int destination = 0;
    if (drops_.drop(event, true, rows, destination))
        emit rowsDropped(rows, destination);
    setState(NoState);
}

void TThumbnailView::paintEvent(QPaintEvent *event)
{
    QListView::paintEvent(event);
    drops_.paintIndicator(true);
}

// ---- thumbnail cells ----------------------------------------------------------------------------

QSize ThumbnailDelegate::cellSize()
{
    return QSize(104, 96);
}

QSize ThumbnailDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return cellSize() - QSize(4, 4);
}

void ThumbnailDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    const QRect cell = option.rect.adjusted(2, 2, -2, -2);
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette &pal = option.palette;
    if (selected) {
        QColor back = pal.color(QPalette::Highlight);
        back.setAlpha(option.state & QStyle::State_Active ? 90 : 50);
        painter->setPen(pal.color(QPalette::Highlight));
        painter->setBrush(back);
        painter->drawRoundedRect(QRectF(cell).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }

    // The picture box: 80 x 60 on white with a thin frame.
    const QRect box(cell.left() + (cell.width() - 84) / 2, cell.top() + 4, 84, 64);
    painter->setPen(QColor(0xb0, 0xb0, 0xb0));
    painter->setBrush(Qt::white);
    painter->drawRect(box.adjusted(0, 0, -1, -1));
    const QRect inner = box.adjusted(2, 2, -2, -2);
    const QImage thumb = index.data(PhotoListModel::ThumbnailRole).value<QImage>();
    if (!thumb.isNull()) {
        const QSize s = thumb.size().scaled(inner.size(), Qt::KeepAspectRatio).boundedTo(thumb.size());
        const QRect target(inner.left() + (inner.width() - s.width()) / 2, inner.top() + (inner.height() - s.height()) / 2,
                           s.width(), s.height());
        painter->drawImage(target, thumb);
    } else if (index.data(PhotoListModel::ThumbnailDoneRole).toBool()) {
        // Not a picture the program reads: the desktop's icon for the file stands in.
        const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
        icon.paint(painter, QRect(inner.center() - QPoint(16, 16), QSize(32, 32)));
    }

    // The file name under the picture.
    const QString name = QFileInfo(index.data(Qt::DisplayRole).toString()).fileName();
    const QRect textRect(cell.left() + 2, box.bottom() + 3, cell.width() - 4, cell.bottom() - box.bottom() - 3);
    painter->setPen(pal.color(QPalette::Text)); // on the light selection tint the normal text colour reads best
    painter->setFont(option.font);
    painter->drawText(textRect, Qt::AlignHCenter | Qt::AlignTop,
                      option.fontMetrics.elidedText(name, Qt::ElideMiddle, textRect.width()));
    painter->restore();
}

TRowTableView *listView(QWidget *parent, const char *name, QAbstractItemModel *model)
{
    auto *v = named(new TRowTableView(parent), name);
    v->setModel(model);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::ExtendedSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setShowGrid(true);
    v->setWordWrap(false);
    v->setSortingEnabled(false);
    v->verticalHeader()->hide();
    v->verticalHeader()->setDefaultSectionSize(v->fontMetrics().height() + 8);
    v->horizontalHeader()->setHighlightSections(false);
    v->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    v->horizontalHeader()->setSectionsClickable(true);
    v->horizontalHeader()->setSortIndicatorShown(false);
    v->setIconSize(QSize(16, 16));
    v->setContextMenuPolicy(Qt::CustomContextMenu);
    return v;
}

} // namespace vistrola
