// The row orders behind every reordering of the photo and music lists.

#include "model/roworder.h"

#include <gtest/gtest.h>

using namespace vistrola;

TEST(RowOrder, MovingSteppingAndSorting)
{
    struct Move {
        int count;
        std::vector<int> rows;
        int destination;
        RowOrder expected; // empty: nothing changes
    };
    const Move moves[] = {
        {5, {0}, 3, {1, 2, 0, 3, 4}},       // before row 3
        {5, {4}, 0, {4, 0, 1, 2, 3}},       // to the top
        {5, {1}, 5, {0, 2, 3, 4, 1}},       // to the end
        {5, {1, 3}, 0, {1, 3, 0, 2, 4}},    // two rows keep their order
        {5, {3, 1, 1}, 5, {0, 2, 4, 1, 3}}, // any order, duplicates ignored
        {5, {1, 2}, 2, {}},                 // onto itself
        {5, {1}, 1, {}},
        {5, {1}, 2, {}},                    // before the next row: where it is
        {5, {7, -1}, 0, {}},                // no valid row
        {0, {0}, 0, {}},
    };
    for (const Move &m : moves)
        EXPECT_EQ(OrderMovingRows(m.count, m.rows, m.destination), m.expected) << m.destination;

    EXPECT_EQ(OrderStepping(4, {2}, true), (RowOrder{0, 2, 1, 3}));
    EXPECT_EQ(OrderStepping(4, {2}, false), (RowOrder{0, 1, 3, 2}));
    EXPECT_EQ(OrderStepping(5, {2, 3}, true), (RowOrder{0, 2, 3, 1, 4})); // a block stays together
    EXPECT_EQ(OrderStepping(5, {1, 2}, false), (RowOrder{0, 3, 1, 2, 4}));
    EXPECT_TRUE(OrderStepping(4, {0}, true).empty());
    EXPECT_TRUE(OrderStepping(4, {3}, false).empty());
    EXPECT_TRUE(OrderStepping(4, {1, 3}, false).empty());
    EXPECT_TRUE(OrderStepping(4, {}, true).empty());

    // Stable both ways: the equal keys (rows 0, 2, 3) keep their order ascending and descending.
    const std::vector<int> keys = {5, 1, 5, 5, 9};
    auto less = [&](int a, int b) { return keys[size_t(a)] < keys[size_t(b)]; };
    EXPECT_EQ(OrderSorted(5, less, false), (RowOrder{1, 0, 2, 3, 4}));
    EXPECT_EQ(OrderSorted(5, less, true), (RowOrder{4, 0, 2, 3, 1}));
    EXPECT_EQ(InverseOrder(RowOrder{2, 0, 1}), (std::vector<int>{1, 2, 0}));
}
