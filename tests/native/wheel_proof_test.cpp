// The pieces a wheel's proof rests on: the pool's subsets and line ranks, the exhaustive check
// and the lower bounds.
#include <gtest/gtest.h>

#include <bit>
#include <set>

#include "binomial.h"
#include "wheels/pool_lines.h"
#include "wheels/wheel_bounds.h"
#include "wheels/wheel_proof.h"
#include "wheels/wheel_records.h"

namespace {

using bet::Guarantee;
using bet::Positions;
using bet_test::Binomial;

TEST(PoolLines, SubsetsAreEveryKSubsetOnceInRankOrder) {
    for (int32_t v : {6, 13, 20}) {
        for (int32_t k = 0; k <= 5; ++k) {
            const auto subsets = bet::SubsetsOf(v, k);
            std::set<Positions> distinct(subsets.begin(), subsets.end());
            EXPECT_EQ(static_cast<int64_t>(distinct.size()), Binomial(v, k));
            EXPECT_EQ(distinct.size(), subsets.size()) << v << ' ' << k;
            for (const Positions s : subsets) {
                ASSERT_EQ(std::popcount(s), k);
                ASSERT_LT(s, Positions{1} << v);
            }
            // Colex order is ascending order of the bit patterns.
            EXPECT_TRUE(std::is_sorted(subsets.begin(), subsets.end()));
        }
    }
}

TEST(PoolLines, RankIsTheColexIndexAndUndoes) {
    const auto lines = bet::SubsetsOf(20, 5);
    for (size_t i = 0; i < lines.size(); ++i) {
        ASSERT_EQ(bet::LineRank(lines[i]), static_cast<int32_t>(i));
        ASSERT_EQ(bet::LineOfRank(static_cast<int32_t>(i)), lines[i]);
    }
    // By the formula's definition: positions {1, 3, 4, 7, 9} rank
    // C(1,1)+C(3,2)+C(4,3)+C(7,4)+C(9,5).
    EXPECT_EQ(bet::LineRank(0b10'1001'1010), 1 + 3 + 4 + 35 + 126);
    const auto at = bet::LinePositions(0b10'1001'1010);
    EXPECT_EQ(at, (std::array<int32_t, 5>{1, 3, 4, 7, 9}));
}

// The check must find the one p-subset a wheel misses, whichever it is.
TEST(WheelProof, FindsTheOnePSubsetAWheelMisses) {
    for (int32_t v : {6, 8}) {
        const auto all = bet::SubsetsOf(v, 5);
        EXPECT_FALSE(bet::FirstUncovered(v, {5, 5}, all));
        for (size_t missing = 0; missing < all.size(); ++missing) {
            std::vector<Positions> lines = all;
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(missing));
            EXPECT_EQ(bet::FirstUncovered(v, {5, 5}, lines), all[missing]);
        }
    }
    // 中4保3 on 7 numbers by hand: the lines leave out the disjoint pairs {5,6}, {3,4} and {1,2}.
    // A 4-set meets a line in fewer than three only when it holds the line's left-out pair, and
    // no 4-set holds all three pairs; any two pairs make a 4-set that two lines miss.
    const std::vector<Positions> three{0b0011111, 0b1100111, 0b1111001};
    EXPECT_FALSE(bet::FirstUncovered(7, {4, 3}, three));
    for (size_t drop = 0; drop < three.size(); ++drop) {
        std::vector<Positions> two = three;
        two.erase(two.begin() + static_cast<std::ptrdiff_t>(drop));
        const auto missed = bet::FirstUncovered(7, {4, 3}, two);
        ASSERT_TRUE(missed);
        EXPECT_EQ(std::popcount(*missed), 4);
        for (const Positions line : two) {
            EXPECT_LT(std::popcount(line & *missed), 3);
        }
    }
}

struct BoundCase {
    int32_t v;
    Guarantee g;
    int64_t bound;
};

// Worked by hand from the formulas: Schönheim's nested ceilings for p = t; C(v,p) over the
// p-subsets one line meets in t (Σ_{j≥t} C(5,j)·C(v−5,p−j)); Turán's p−1 near-equal parts, their
// pairs over the ten of a line.
constexpr BoundCase kBounds[] = {
    {6, {4, 4}, 5},    // ⌈6/5·⌈5/4·⌈4/3·⌈3/2⌉⌉⌉⌉ = ⌈6/5·4⌉
    {7, {4, 4}, 9},    // ⌈7/5·⌈6/4·⌈5/3·2⌉⌉⌉ = ⌈7/5·6⌉
    {6, {3, 3}, 4},    // ⌈6/5·⌈5/4·⌈4/3⌉⌉⌉ = ⌈6/5·3⌉
    {11, {3, 3}, 18},  // ⌈11/5·⌈10/4·⌈9/3⌉⌉⌉ = ⌈11/5·8⌉
    {20, {2, 2}, 20},  // ⌈20/5·⌈19/4⌉⌉ = 4·5
    {7, {4, 3}, 2},    // C(7,4) = 35 over 10·2 + 5 = 25
    {8, {5, 4}, 4},    // C(8,5) = 56 over 5·3 + 1 = 16
    {20, {5, 2}, 4},   // Turán: four parts of five, 40 pairs; counting gives only 3
    {14, {3, 2}, 5},   // Turán: two parts of seven, 42 pairs; counting: 364 over 100
    {20, {5, 3}, 14},  // C(20,5) = 15504 over 10·105 + 5·15 + 1 = 1126
};

TEST(WheelBounds, HandWorkedValues) {
    for (const BoundCase& c : kBounds) {
        EXPECT_EQ(bet::LowerBound(c.v, c.g), c.bound) << c.v << ' ' << c.g.p << ':' << c.g.t;
    }
}

// A bound above a size the literature has reached would be wrong.
TEST(WheelBounds, NeverAboveARecord) {
    for (const bet::WheelRecord& r : bet::kWheelRecords) {
        EXPECT_LE(bet::LowerBound(r.v, {r.p, r.t}), r.lines) << +r.v << ' ' << +r.p << ':' << +r.t;
    }
}

}  // namespace
