#include "app/musiclistmodel.h"

#include "model/numeric.h"
#include "model/utilfuncs.h"

#include <QIcon>
#include <QLocale>

#include <algorithm>
#include <functional>

namespace vistrola {

int MusicListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int MusicListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MusicListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const MusicRow &r = rows_[size_t(index.row())];
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case ColFile: return r.fileName;
        case ColType: return r.typeName;
        case ColDuration: return DurationText(r.lengthMs);
        case ColBytes: return BytesText(r.bytes);
        case ColPath: return r.folder;
        default: return {};
        }
    }
    if (role == Qt::DecorationRole && index.column() == ColFile) {
        return FileTypeIcon(r.fileName);
    }
    if (role == Qt::ToolTipRole && index.column() == ColFile)
        return r.path();
    if (role == Qt::TextAlignmentRole) {
        if (index.column() == ColType || index.column() == ColDuration || index.column() == ColBytes)
            return int(Qt::AlignCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return {};
}

QVariant MusicListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case ColFile: return tr("文件");
    case ColType: return tr("类型");
    case ColDuration: return tr("持续时间");
    case ColBytes: return tr("字节");
    case ColPath: return tr("路径");
    default: return {};
    }
}

QString MusicListModel::DurationText(std::int64_t lengthMs)
{
    return TimeText(Round(static_cast<long double>(lengthMs) / 1000.0L));
}

QString MusicListModel::BytesText(std::int64_t bytes)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(qlonglong(bytes));
}

void MusicListModel::sort(int column, Qt::SortOrder order)
{
    auto textLess = [](const QString &a, const QString &b) { return QString::localeAwareCompare(a, b) < 0; };
    std::function<bool(int, int)> less;
    switch (column) {
    case ColFile: less = [&](int a, int b) { return textLess(rows_[size_t(a)].fileName, rows_[size_t(b)].fileName); }; break;
    case ColType:
        less = [&](int a, int b) {
            const MusicRow &x = rows_[size_t(a)], &y = rows_[size_t(b)];
            const int c = QString::localeAwareCompare(x.typeName, y.typeName);
            return c != 0 ? c < 0 : textLess(x.fileName, y.fileName);
        };
        break;
    case ColDuration:
        // The whole seconds the column shows, so rows showing the same time stay in their order.
        less = [&](int a, int b) {
            return Round(static_cast<long double>(rows_[size_t(a)].lengthMs) / 1000.0L)
                   < Round(static_cast<long double>(rows_[size_t(b)].lengthMs) / 1000.0L);
        };
        break;
    case ColBytes: less = [&](int a, int b) { return rows_[size_t(a)].bytes < rows_[size_t(b)].bytes; }; break;
    case ColPath: less = [&](int a, int b) { return textLess(rows_[size_t(a)].folder, rows_[size_t(b)].folder); }; break;
    default: return;
    }
    applyOrder(OrderSorted(rowCount(), less, order == Qt::DescendingOrder));
}

void MusicListModel::removeRowSet(std::vector<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.erase(std::remove_if(rows.begin(), rows.end(), [this](int r) { return r < 0 || r >= rowCount(); }), rows.end());
    for (int end = int(rows.size()); end > 0;) {
        int start = end - 1;
        while (start > 0 && rows[size_t(start - 1)] == rows[size_t(start)] - 1)
            --start;
        const int first = rows[size_t(start)], last = rows[size_t(end - 1)];
        beginRemoveRows({}, first, last);
        rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
        endRemoveRows();
        end = start;
    }
}

void MusicListModel::permuteRows(const RowOrder &order)
{
    PermuteVector(rows_, order);
}

void MusicListModel::clear()
{
    if (rows_.empty())
        return;
    beginResetModel();
    rows_.clear();
    endResetModel();
}

void MusicListModel::append(std::vector<MusicRow> rows)
{
    if (rows.empty())
        return;
    const int first = int(rows_.size());
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    for (auto &r : rows)
        rows_.push_back(std::move(r));
    endInsertRows();
}

} // namespace vistrola
