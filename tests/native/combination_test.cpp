/*
 * Holds the 32-bit combination count to fixed answers and to a second way of counting. A table
 * settles the order of its edge rules, literal values pin the large counts, and a sweep compares
 * it with the 64-bit product formula.
 */
#include "arith/combination.h"

#include <gtest/gtest.h>

#include <climits>

#include "binomial.h"

namespace {

struct EdgeCase {
    int32_t n;
    int32_t k;
    int32_t expected;
};

// n < 0 is tested before k = n, k < 0 before k = 0, and k > n before either count of 1.
constexpr EdgeCase kEdgeCases[] = {
    {0, 0, 1},
    {5, 5, 1},
    {7, 0, 1},
    {4, 5, 0},
    {-1, 0, 0},
    {3, -1, 0},
    {-2, -2, 0},
    {-1, -1, 0},
    {0, -1, 0},
    {0, 1, 0},
    {1, 1, 1},
    {INT_MIN, 0, 0},
    {INT_MAX, -1, 0},
    {0, INT_MAX, 0},
    {INT_MAX, INT_MAX, 1},
    {INT_MAX, 0, 1},
    {INT_MIN, INT_MIN, 0},
};

TEST(Combination, EdgeRules) {
    for (const EdgeCase& edge : kEdgeCases) {
        EXPECT_EQ(Combination(edge.n, edge.k), edge.expected) << edge.n << " choose " << edge.k;
    }
}

// The largest counts each calculator asks for.
TEST(Combination, LargestCountsOfTheCalculators) {
    EXPECT_EQ(Combination(35, 5), 324632);
    EXPECT_EQ(Combination(34, 4), 46376);
    EXPECT_EQ(Combination(32, 5), 201376);
    EXPECT_EQ(Combination(31, 4), 31465);
    EXPECT_EQ(Combination(12, 2), 66);
    EXPECT_EQ(Combination(12, 1), 12);
}

// Starting at -2 covers the zero for negative arguments on both sides. The largest value met,
// C(35,7) = 6724520, is well within 32 bits.
TEST(Combination, MatchesTheProductFormulaOverBothZones) {
    for (int32_t n = -2; n <= 35; ++n) {
        for (int32_t k = -2; k <= 7; ++k) {
            EXPECT_EQ(Combination(n, k), bet_test::Binomial(n, k)) << n << " choose " << k;
        }
    }
}

}  // namespace
