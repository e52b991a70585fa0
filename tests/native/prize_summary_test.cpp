/*
 * Tests the two steps from hit counts to a shown prize: SummarizePrize reduces the counts to
 * letters and a fixed sum, and PrizeText writes them out. Only the last test chains the two.
 */
#include "arith/prize_summary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using bet::ClassCounts;
using bet::PrizeSummary;

struct NotationCase {
    PrizeSummary summary;
    std::string text;
};

// Each summary holds a, b, c and the fixed yuan, and leaves the factors at their default, so
// letters show plain counts.
const NotationCase kNotationCases[] = {
    {{1, 2, 0, 42200}, "a+2b+42200"},
    {{0, 8, 28, 266000}, "8b+28c+266000"},
    {{0, 0, 1, 0}, "c"},
    {{0, 0, 0, 3000}, "3000"},
    {{0, 0, 0, 0}, "0"},
    {{1, 0, 0, 0}, "a"},
    {{2, 0, 0, 5}, "2a+5"},
    {{0, 1, 1, 0}, "b+c"},
    {{1, 0, 10, 0}, "a+10c"},
    {{0, 10000, 0, 30000000}, "10000b+30000000"},
    {{1, 1, 1, 1}, "a+b+c+1"},
};

TEST(PrizeText, Notation) {
    for (const NotationCase& notation : kNotationCases) {
        EXPECT_EQ(bet::PrizeText(notation.summary), notation.text);
    }
}

TEST(SummarizePrize, FloatingPrizesAreCountedAndFixedOnesSummed) {
    ClassCounts counts{};
    // Three different counts, so that letters mixed up with one another would fail.
    counts[5] = {3, 2, 1};  // 5+0, 5+1, 5+2
    counts[4] = {1, 1, 1};  // 200 + 500 + 3000
    counts[3] = {2, 1, 1};  // 2 * 5 + 10 + 200
    counts[2] = {0, 2, 1};  // 2 * 5 + 10
    counts[1] = {0, 0, 3};  // 3 * 5
    counts[0] = {0, 0, 4};  // 4 * 5
    const PrizeSummary summary = bet::SummarizePrize(counts);
    EXPECT_EQ(summary.a, 1);
    EXPECT_EQ(summary.b, 2);
    EXPECT_EQ(summary.c, 3);
    EXPECT_EQ(summary.fixedYuan, 3700 + 220 + 20 + 15 + 20);
}

// One text covers all four fields, since "0" appears only when letters and fixed sum are all zero.
TEST(SummarizePrize, LosingClassesWinNothing) {
    ClassCounts counts{};
    counts[2][0] = 100;
    counts[1][1] = 100;
    counts[1][0] = 100;
    counts[0][1] = 100;
    counts[0][0] = 100;
    EXPECT_EQ(bet::PrizeText(bet::SummarizePrize(counts)), "0");
}

}  // namespace
