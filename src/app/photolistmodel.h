#pragma once
// Rows of the photo list: one per photo of the album being shown, in play order, each carrying
// its own copy of the photo's settings and its thumbnail. The album's Photos are rebuilt from
// these rows when the album is stored. The detail list and the thumbnail view both show this one
// model, so row i and thumbnail i are always the same photo.

#include "app/listmodelbase.h"
#include "session/listrows.h"

#include <cstdint>
#include <vector>

namespace vistrola {

class ThumbnailLoader;
struct ThumbnailResult;

class PhotoListModel : public ListTableModel {
    Q_OBJECT
public:
    enum Column { ColFile, ColDate, ColTransition, ColDelay, ColumnCount };
    // The row's thumbnail (QImage; null while it is being made or when the file is no picture).
    static constexpr int ThumbnailRole = Qt::UserRole + 1;
    // True once the thumbnail is made or known to be impossible.
    static constexpr int ThumbnailDoneRole = Qt::UserRole + 2;

    using ListTableModel::ListTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Sorts by a column: the delay as numbers, the others as text; equal rows keep their order.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Thumbnails of new rows are asked from `loader` (may be null: no thumbnails).
    void setThumbnailLoader(ThumbnailLoader *loader);

    void clear();
    void append(std::vector<PhotoRow> rows);
    const PhotoRow &row(int i) const { return rows_[size_t(i)]; }
    const std::vector<PhotoRow> &rows() const { return rows_; }
    // Replaces the settings of row i and refreshes its columns.
    void setPhoto(int i, const TPhoto &photo);
    // The file was written again (the photo editor saved it): the rows showing it read its size
    // and thumbnail anew. Returns by how much their sizes together changed.
    std::int64_t refreshFile(const QString &path);
    // Removes these rows (any order); returns them in ascending row order.
    std::vector<PhotoRow> takeRows(std::vector<int> rows);
    // Rows whose thumbnail is still being made.
    int pendingThumbnails() const;
    // The thumbnails of rows first .. last (those on screen) are made before the others.
    void prioritizeThumbnails(int first, int last);

signals:
    // Every row has its thumbnail (or is known to have none).
    void thumbnailsComplete();

protected:
    void permuteRows(const RowOrder &order) override;

private:
    void applyThumbnails(const QList<ThumbnailResult> &batch);
    int rowOfId(std::uint64_t id, int hint) const;

    std::vector<PhotoRow> rows_;
    ThumbnailLoader *loader_ = nullptr;
    std::uint64_t nextId_ = 1;
    int pendingThumbs_ = 0;
};

} // namespace vistrola
