#pragma once
// What the photo and music pages do alike with their lists: stepping the selected rows up or
// down, moving dragged rows (which stay selected where they land), and sorting by a column,
// ascending and descending in turn, with the header's arrow showing the sort.

#include "app/listmodelbase.h"

#include <functional>
#include <vector>

class QTableView;

namespace vistrola {

class RowListCommands {
public:
    RowListCommands(ListTableModel &model, QTableView &view);

    // Moves the selected rows one step up or down. False when nothing moved.
    bool stepSelected(bool up);
    // Moves `rows` before row `destination`; they are the selection afterwards. False when
    // nothing moved.
    bool moveRows(const std::vector<int> &rows, int destination);
    // Sorts by `column` (the other direction when it is sorted by it already) through `sort`,
    // and shows the arrow. False for a column the list does not have.
    bool sortBy(int column, const std::function<void(int column, Qt::SortOrder order)> &sort);
    // The rows are no longer in a sorted order: the arrow goes, the next sort is ascending.
    void hideSortArrows();

private:
    ListTableModel &model_;
    QTableView &view_;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

} // namespace vistrola
