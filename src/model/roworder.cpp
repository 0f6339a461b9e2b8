#include "model/roworder.h"

#include <algorithm>
#include <numeric>

namespace vistrola {

namespace {

// The valid rows of `rows`, ascending, each once.
std::vector<int> cleanRows(int count, std::vector<int> rows)
{
    rows.erase(std::remove_if(rows.begin(), rows.end(), [count](int r) { return r < 0 || r >= count; }), rows.end());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

bool isIdentity(const RowOrder &order)
{
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] != int(i))
            return false;
    return true;
}

} // namespace

RowOrder OrderMovingRows(int count, std::vector<int> rows, int destination)
{
    rows = cleanRows(count, std::move(rows));
    if (rows.empty() || count <= 0)
        return {};
    destination = std::clamp(destination, 0, count);
    std::vector<bool> moved(size_t(count), false);
    for (int r : rows)
        moved[size_t(r)] = true;
    // The destination counted among the rows that stay.
    int insertAt = 0;
    for (int r = 0; r < destination; ++r)
        if (!moved[size_t(r)])
            ++insertAt;
    RowOrder order;
    order.reserve(size_t(count));
    for (int r = 0; r < count; ++r)
        if (!moved[size_t(r)])
            order.push_back(r);
    order.insert(order.begin() + insertAt, rows.begin(), rows.end());
    return isIdentity(order) ? RowOrder{} : order;
}

RowOrder OrderStepping(int count, std::vector<int> rows, bool up)
{
    rows = cleanRows(count, std::move(rows));
    if (rows.empty())
        return {};
    if (up ? rows.front() == 0 : rows.back() == count - 1)
        return {};
    RowOrder order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    // Each selected row swaps with its neighbour; walking from the moving end keeps a block of
    // selected rows together.
    if (up) {
        for (int r : rows)
            std::swap(order[size_t(r)], order[size_t(r - 1)]);
    } else {
        for (auto it = rows.rbegin(); it != rows.rend(); ++it)
            std::swap(order[size_t(*it)], order[size_t(*it + 1)]);
    }
    return order;
}

RowOrder OrderSorted(int count, const std::function<bool(int, int)> &less, bool descending)
{
    RowOrder order(size_t(std::max(count, 0)));
    std::iota(order.begin(), order.end(), 0);
    if (descending)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return less(b, a); });
    else
        std::stable_sort(order.begin(), order.end(), less);
    return isIdentity(order) ? RowOrder{} : order;
}

std::vector<int> InverseOrder(const RowOrder &order)
{
    std::vector<int> inverse(order.size());
    for (size_t i = 0; i < order.size(); ++i)
        inverse[size_t(order[i])] = int(i);
    return inverse;
}

} // namespace vistrola
