#include "app/photolistmodel.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>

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
    const TPhoto &p = rows_[size_t(index.row())].photo;
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case ColFile: return p.FileName;
        case ColDate: return p.PhotoDate;
        case ColTransition: return p.TransitionStyle;
        case ColDelay: return QString::number(p.PhotoDelay);
        default: return {};
        }
    }
    if (role == Qt::DecorationRole && index.column() == ColFile) {
        static QFileIconProvider provider;
        return provider.icon(QFileInfo(p.FileName));
    }
    if (role == Qt::TextAlignmentRole && index.column() == ColDate)
        return int(Qt::AlignCenter);
    return {};
}

QVariant PhotoListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case ColFile: return QStringLiteral("文件");
    case ColDate: return QStringLiteral("照片日期");
    case ColTransition: return QStringLiteral("转换样式");
    case ColDelay: return QStringLiteral("照片延时");
    default: return {};
    }
}

void PhotoListModel::clear()
{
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
    for (auto &r : rows)
        rows_.push_back(std::move(r));
    endInsertRows();
}

void PhotoListModel::setPhoto(int i, const TPhoto &photo)
{
    if (i < 0 || size_t(i) >= rows_.size())
        return;
    rows_[size_t(i)].photo = photo;
    emit dataChanged(index(i, 0), index(i, ColumnCount - 1));
}

} // namespace vistrola
