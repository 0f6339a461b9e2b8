#pragma once
// Rows of the photo list: one per photo of the album being shown, in play order, each carrying
// its own copy of the photo's settings. The album's Photos are rebuilt from these rows when the
// album is stored.

#include "model/project.h"

#include <QAbstractTableModel>
#include <vector>

namespace vistrola {

struct PhotoRow {
    TPhoto photo;
    std::int64_t fileSize = 0; // bytes, as counted into the album's TotalSize
};

class PhotoListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { ColFile, ColDate, ColTransition, ColDelay, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void clear();
    void append(std::vector<PhotoRow> rows);
    const PhotoRow &row(int i) const { return rows_[size_t(i)]; }
    const std::vector<PhotoRow> &rows() const { return rows_; }
    // Replaces the settings of row i and refreshes its columns.
    void setPhoto(int i, const TPhoto &photo);

private:
    std::vector<PhotoRow> rows_;
};

} // namespace vistrola
