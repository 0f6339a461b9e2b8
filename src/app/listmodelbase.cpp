#include "app/listmodelbase.h"

#include <vector>

namespace vistrola {

Qt::ItemFlags ListTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

void ListTableModel::applyOrder(const RowOrder &order)
{
    const int count = rowCount();
    if (order.empty() || int(order.size()) != count)
        return;
    std::vector<bool> seen(size_t(count), false);
    for (int old : order) {
        if (old < 0 || old >= count || seen[size_t(old)])
            return;
        seen[size_t(old)] = true;
    }
    const std::vector<int> newRowOf = InverseOrder(order);

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &i : before)
        after << index(newRowOf[size_t(i.row())], i.column());
    permuteRows(order);
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace vistrola
