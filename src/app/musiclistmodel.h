#pragma once
// Rows of the music list: one per music file of the album being shown, in play order. The
// playing length is measured once when the row is made and kept with it.

#include "app/listmodelbase.h"
#include "session/listrows.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace vistrola {

class MusicListModel : public ListTableModel {
    Q_OBJECT
public:
    enum Column { ColFile, ColType, ColDuration, ColBytes, ColPath, ColumnCount };

    using ListTableModel::ListTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Sorts by a column: file and type names as text (equal types by file name), durations as
    // the times they show, bytes as numbers, folders as text; equal rows keep their order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    void clear();
    void append(std::vector<MusicRow> rows);
    const MusicRow &row(int i) const { return rows_[size_t(i)]; }
    const std::vector<MusicRow> &rows() const { return rows_; }
    // Removes these rows (any order).
    void removeRowSet(std::vector<int> rows);

    // The texts of the duration and bytes columns.
    static QString DurationText(std::int64_t lengthMs);
    static QString BytesText(std::int64_t bytes);

protected:
    void permuteRows(const RowOrder &order) override;

private:
    std::vector<MusicRow> rows_;
};

} // namespace vistrola
