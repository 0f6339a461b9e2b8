#include "app/rowlistcommands.h"

#include "app/listviews.h"

#include <QHeaderView>
#include <QItemSelection>
#include <QTableView>

namespace vistrola {

RowListCommands::RowListCommands(ListTableModel &model, QTableView &view) : model_(model), view_(view) {}

bool RowListCommands::stepSelected(bool up)
{
    const RowOrder order = OrderStepping(model_.rowCount(), SelectedRows(view_), up);
    if (order.empty())
        return false;
    model_.applyOrder(order);
    hideSortArrows();
    view_.scrollTo(view_.currentIndex());
    return true;
}

bool RowListCommands::moveRows(const std::vector<int> &rows, int destination)
{
    const RowOrder order = OrderMovingRows(model_.rowCount(), rows, destination);
    if (order.empty())
        return false;
    model_.applyOrder(order);
    hideSortArrows();
    const std::vector<int> newRowOf = InverseOrder(order);
    const int lastColumn = model_.columnCount() - 1;
    QItemSelection selection;
    for (int r : rows)
        if (r >= 0 && size_t(r) < newRowOf.size())
            selection.select(model_.index(newRowOf[size_t(r)], 0), model_.index(newRowOf[size_t(r)], lastColumn));
    view_.selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    return true;
}

bool RowListCommands::sortBy(int column, const std::function<void(int, Qt::SortOrder)> &sort)
{
    if (column < 0 || column >= model_.columnCount())
        return false;
    sortOrder_ = column == sortColumn_ && sortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    sortColumn_ = column;
    sort(column, sortOrder_);
    view_.horizontalHeader()->setSortIndicator(column, sortOrder_);
    view_.horizontalHeader()->setSortIndicatorShown(true);
    return true;
}

void RowListCommands::hideSortArrows()
{
    view_.horizontalHeader()->setSortIndicatorShown(false);
    sortColumn_ = -1;
}

} // namespace vistrola
