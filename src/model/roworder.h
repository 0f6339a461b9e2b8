#pragma once
// Reordering the rows of a list, as new orders: every function returns `order` with
// order[newRow] = oldRow, or an empty vector when nothing changes. The list models apply such an
// order in one step, so selections and the thumbnails of the rows travel with them.

#include <functional>
#include <vector>

namespace vistrola {

using RowOrder = std::vector<int>;

// `rows` (any order, duplicates and out-of-range entries ignored) taken out and put back, in their
// old relative order, before the row that was `destination` (0 .. count; count = the end).
// A destination inside the moved rows puts them where the first of them is after the others closed up.
RowOrder OrderMovingRows(int count, std::vector<int> rows, int destination);

// The selected rows moved one place up (towards 0) or down; nothing when one of them is already
// at that end.
RowOrder OrderStepping(int count, std::vector<int> rows, bool up);

// A stable sort of `count` rows by `less` (a comparison of old row numbers), ascending or
// descending; equal rows keep their order either way.
RowOrder OrderSorted(int count, const std::function<bool(int, int)> &less, bool descending);

// Where each old row went: the inverse of an order.
std::vector<int> InverseOrder(const RowOrder &order);

} // namespace vistrola
