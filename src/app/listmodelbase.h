#pragma once
// What the photo and music list models share: putting their rows into a new order in one step,
// with persistent indexes (and so the views' selections) following their rows.

#include "model/roworder.h"

#include <QAbstractTableModel>
#include <QIcon>

namespace vistrola {

class ListTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // order[newRow] = oldRow (see roworder.h); an empty or malformed order changes nothing.
    void applyOrder(const RowOrder &order);

    // Rows can be dragged; drops are handled by the views themselves.
    Qt::ItemFlags flags(const QModelIndex &index) const override;

protected:
    // Rearranges the row storage by `order` (already checked to be a permutation of all rows).
    virtual void permuteRows(const RowOrder &order) = 0;
};

// The desktop's icon for the type of a file (as the file manager shows it), looked up once per
// extension: the lists ask for it on every paint.
QIcon FileTypeIcon(const QString &path);

// Applies `order` to a vector of rows.
template <class Row>
void PermuteVector(std::vector<Row> &rows, const RowOrder &order)
{
    std::vector<Row> out;
    out.reserve(rows.size());
    for (int old : order)
        out.push_back(std::move(rows[size_t(old)]));
    rows.swap(out);
}

} // namespace vistrola
