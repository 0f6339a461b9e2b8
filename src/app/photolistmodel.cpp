#include "app/photolistmodel.h"

#include "fx/fx_effect.h"
#include "imaging/thumbnailloader.h"

#include <QFileInfo>
#include <QIcon>

#include <algorithm>
#include <climits>

namespace vistrola {


int PhotoListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int PhotoListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PhotoListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const PhotoRow &r = rows_[size_t(index.row())];
    const TPhoto &p = r.photo;
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case ColFile: return p.FileName;
        case ColDate: return p.PhotoDate;
        case ColTransition: return TransitionDisplayName(p.TransitionStyle);
        case ColDelay: return QString::number(p.PhotoDelay);
        default: return {};
        }
    case Qt::DecorationRole:
        if (index.column() == ColFile)
            return FileTypeIcon(p.FileName);
        return {};
    case Qt::ToolTipRole:
        if (index.column() == ColFile)
            return p.FileName;
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() == ColDate)
            return int(Qt::AlignCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case ThumbnailRole: return r.thumbnail;
    case ThumbnailDoneRole: return r.thumbState != PhotoRow::Thumb::Pending;
    default: return {};
    }
}

QVariant PhotoListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case ColFile: return tr("文件");
    case ColDate: return tr("照片日期");
    case ColTransition: return tr("转换样式");
    case ColDelay: return tr("照片延时");
    default: return {};
    }
}

void PhotoListModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount)
        return;
    auto text = [this, column](int i) -> QString {
        const TPhoto &p = rows_[size_t(i)].photo;
        switch (column) {
        case ColFile: return p.FileName;
        case ColDate: return p.PhotoDate;
        default: return TransitionDisplayName(p.TransitionStyle);
        }
    };
    std::function<bool(int, int)> less;
    if (column == ColDelay)
        less = [this](int a, int b) { return rows_[size_t(a)].photo.PhotoDelay < rows_[size_t(b)].photo.PhotoDelay; };
    else
        less = [&text](int a, int b) { return QString::localeAwareCompare(text(a), text(b)) < 0; };
    applyOrder(OrderSorted(rowCount(), less, order == Qt::DescendingOrder));
}

void PhotoListModel::setThumbnailLoader(ThumbnailLoader *loader)
{
    if (loader_)
        disconnect(loader_, nullptr, this, nullptr);
    loader_ = loader;
    if (loader_)
        connect(loader_, &ThumbnailLoader::ready, this, &PhotoListModel::applyThumbnails);
}

void PhotoListModel::clear()
{
    if (loader_)
        loader_->discardAll();
    pendingThumbs_ = 0;
    if (rows_.empty())
        return;
    beginResetModel();
    rows_.clear();
    endResetModel();
}

void PhotoListModel::append(std::vector<PhotoRow> rows)
{
    if (rows.empty())
        return;
    const int first = int(rows_.size());
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    for (auto &r : rows) {
        r.id = nextId_++;
        if (loader_ && r.thumbState == PhotoRow::Thumb::Pending) {
            loader_->request(r.id, r.photo.FileName);
            ++pendingThumbs_;
        } else if (r.thumbState == PhotoRow::Thumb::Pending) {
            r.thumbState = PhotoRow::Thumb::Failed;
        }
        rows_.push_back(std::move(r));
    }
    endInsertRows();
}

void PhotoListModel::setPhoto(int i, const TPhoto &photo)
{
    if (i < 0 || size_t(i) >= rows_.size())
        return;
    rows_[size_t(i)].photo = photo;
    emit dataChanged(index(i, 0), index(i, ColumnCount - 1));
}

std::int64_t PhotoListModel::refreshFile(const QString &path)
{
    std::int64_t delta = 0;
    const std::int64_t size = QFileInfo(path).size();
    for (size_t i = 0; i < rows_.size(); ++i) {
        PhotoRow &r = rows_[i];
        if (r.photo.FileName != path)
            continue;
        delta += size - r.fileSize;
        r.fileSize = size;
        r.thumbnail = QImage();
        if (loader_) {
            // A thumbnail of the old picture may still be queued: it must not come back.
            loader_->discard({r.id});
            if (r.thumbState != PhotoRow::Thumb::Pending)
                ++pendingThumbs_;
            r.thumbState = PhotoRow::Thumb::Pending;
            loader_->request(r.id, path);
        } else {
            r.thumbState = PhotoRow::Thumb::Failed;
        }
        emit dataChanged(index(int(i), 0), index(int(i), ColumnCount - 1));
    }
    return delta;
}

std::vector<PhotoRow> PhotoListModel::takeRows(std::vector<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.erase(std::remove_if(rows.begin(), rows.end(), [this](int r) { return r < 0 || r >= rowCount(); }), rows.end());
    std::vector<PhotoRow> taken;
    taken.reserve(rows.size());
    std::vector<std::uint64_t> ids;
    // From the bottom up, one contiguous block at a time, so row numbers above stay valid.
    for (int end = int(rows.size()); end > 0;) {
        int start = end - 1;
        while (start > 0 && rows[size_t(start - 1)] == rows[size_t(start)] - 1)
            --start;
        const int first = rows[size_t(start)], last = rows[size_t(end - 1)];
        beginRemoveRows({}, first, last);
        for (int r = last; r >= first; --r) {
            PhotoRow &row = rows_[size_t(r)];
            if (row.thumbState == PhotoRow::Thumb::Pending) {
                ids.push_back(row.id);
                --pendingThumbs_;
            }
            taken.push_back(std::move(row));
        }
        rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
        endRemoveRows();
        end = start;
    }
    std::reverse(taken.begin(), taken.end());
    if (loader_)
        loader_->discard(ids);
    if (!ids.empty() && pendingThumbs_ == 0)
        emit thumbnailsComplete();
    return taken;
}

void PhotoListModel::permuteRows(const RowOrder &order)
{
    PermuteVector(rows_, order);
}

int PhotoListModel::pendingThumbnails() const
{
    return pendingThumbs_;
}

void PhotoListModel::prioritizeThumbnails(int first, int last)
{
    if (!loader_ || pendingThumbs_ == 0)
        return;
    first = std::max(first, 0);
    last = std::min(last, rowCount() - 1);
    std::vector<std::uint64_t> ids;
    for (int r = first; r <= last; ++r)
        if (rows_[size_t(r)].thumbState == PhotoRow::Thumb::Pending)
            ids.push_back(rows_[size_t(r)].id);
    loader_->prioritize(ids);
}

int PhotoListModel::rowOfId(std::uint64_t id, int hint) const
{
    if (hint >= 0 && hint < rowCount() && rows_[size_t(hint)].id == id)
        return hint;
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].id == id)
            return int(i);
    return -1;
}

void PhotoListModel::applyThumbnails(const QList<ThumbnailResult> &batch)
{
    // Results come back roughly in request order, so the row after the last one found is the
    // first place to look.
    int hint = 0;
    int lo = INT_MAX, hi = -1;
    for (const ThumbnailResult &t : batch) {
        const int r = rowOfId(t.id, hint);
        if (r < 0)
            continue; // the row is gone
        PhotoRow &row = rows_[size_t(r)];
        if (row.thumbState != PhotoRow::Thumb::Pending)
            continue;
        row.thumbnail = t.image;
        row.thumbState = t.image.isNull() ? PhotoRow::Thumb::Failed : PhotoRow::Thumb::Ready;
        --pendingThumbs_;
        lo = std::min(lo, r);
        hi = std::max(hi, r);
        hint = r + 1;
    }
    if (hi >= 0)
        emit dataChanged(index(lo, ColFile), index(hi, ColFile), {ThumbnailRole, ThumbnailDoneRole});
    if (hi >= 0 && pendingThumbs_ == 0)
        emit thumbnailsComplete();
}

} // namespace vistrola
