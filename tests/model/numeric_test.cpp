#include "model/numeric.h"

#include <gtest/gtest.h>

using vistrola::MulDiv;
using vistrola::Round;

TEST(Numeric, RoundHalvesToEven)
{
    const struct { long double x; std::int64_t r; } cases[] = {
        {0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {3.5L, 4}, {-0.5L, 0}, {-1.5L, -2}, {-2.5L, -2},
        {2.4999L, 2}, {2.5001L, 3}, {1e12L + 0.5L, 1000000000000LL}, {-7.7L, -8},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Round(c.x), c.r) << double(c.x);
}

TEST(Numeric, MulDivRoundsHalvesAwayFromZero)
{
    const struct { std::int64_t a, b, c, r; } cases[] = {
        {1, 1, 2, 1},   {-1, 1, 2, -1},  {1, -1, 2, -1}, {-1, -1, 2, 1}, {5, 3, 2, 8},
        {10, 3, 4, 8},  {7, 1, 3, 2},    {8, 1, 3, 3},   {0, 5, 7, 0},   {7, 1, 0, -1},
        // The product does not fit 64 bits but the quotient does.
        {INT64_MAX, 4, 8, INT64_MAX / 2 + 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.r) << c.a << "*" << c.b << "/" << c.c;
}
