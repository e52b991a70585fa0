// Picks are uniform: chi-square tests over many picks, per zone (each number's share) and over
// whole lines, from a deterministic generator and from the operating system's source. Each
// test fails at a tail chance below kAlarm; over the file's dozen checks of the shipped source a
// run falsely fails about once in a million.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "chi_square.h"
#include "picks/line_picks.h"
#include "picks/uniform_choice.h"
#include "test_random_sources.h"

namespace {

using bet::PickChoice;
using bet_test::ChiSquareTail;

constexpr double kAlarm = 1e-7;

// Each test runs over both sources.
std::vector<std::unique_ptr<bet::RandomSource>> Sources() {
    std::vector<std::unique_ptr<bet::RandomSource>> sources;
    sources.push_back(std::make_unique<bet_test::SplitMixSource>(20261219));
    sources.push_back(std::make_unique<bet::SystemRandom>());
    return sources;
}

TEST(ChiSquareTail, AgainstClosedFormsAndTables) {
    // Two degrees of freedom: exactly e^(−x/2).
    for (const double x : {0.5, 3.0, 13.8, 27.6, 40.0}) {
        EXPECT_NEAR(ChiSquareTail(x, 2) / std::exp(-x / 2), 1.0, 1e-9) << x;
    }
    // Printed quantiles: (x, df, tail).
    const struct {
        double x;
        int df;
        double tail;
    } table[] = {{3.841, 1, 0.05},    {10.828, 1, 0.001}, {18.307, 10, 0.05},
                 {29.588, 10, 0.001}, {56.061, 34, 0.01}, {65.247, 34, 0.001}};
    for (const auto& row : table) {
        EXPECT_NEAR(ChiSquareTail(row.x, row.df) / row.tail, 1.0, 2e-3) << row.x;
    }
}

// The zone's numbers drawn k at a time: Σ(c − E)²/E over the numbers, times (N−1)/(N−k),
// follows chi-square with N−1 degrees of freedom (each draw adds k counts that cannot repeat).
double ZoneStatistic(const std::vector<int64_t>& counts, int64_t draws, int32_t k) {
    const auto n = static_cast<double>(counts.size());
    const double expected = static_cast<double>(draws) * k / n;
    double sum = 0;
    for (const int64_t count : counts) {
        sum += (static_cast<double>(count) - expected) * (static_cast<double>(count) - expected) /
               expected;
    }
    return sum * (n - 1) / (n - k);
}

double MultinomialStatistic(const std::map<std::vector<int32_t>, int64_t>& counts, int64_t cells,
                            int64_t draws) {
    const double expected = static_cast<double>(draws) / static_cast<double>(cells);
    double sum = (static_cast<double>(cells) - static_cast<double>(counts.size())) * expected;
    for (const auto& [cell, count] : counts) {
        sum += (static_cast<double>(count) - expected) * (static_cast<double>(count) - expected) /
               expected;
    }
    return sum;
}

TEST(LinePicksChiSquare, EachNumberOfEachZoneAtItsShare) {
    const PickChoice plain;
    constexpr int kBatches = 10;
    constexpr int kLines = 10000;
    for (const auto& source : Sources()) {
        std::vector<int64_t> basic(35, 0);
        std::vector<int64_t> special(12, 0);
        for (int batch = 0; batch < kBatches; ++batch) {
            for (const bet::PickedLine& line : bet::PickLines(plain, kLines, *source)) {
                for (const int32_t number : line.basic) {
                    ++basic[static_cast<size_t>(number - 1)];
                }
                for (const int32_t number : line.special) {
                    ++special[static_cast<size_t>(number - 1)];
                }
            }
        }
        const int64_t draws = int64_t{kBatches} * kLines;
        EXPECT_GT(ChiSquareTail(ZoneStatistic(basic, draws, 5), 34), kAlarm);
        EXPECT_GT(ChiSquareTail(ZoneStatistic(special, draws, 2), 11), kAlarm);
    }
}

TEST(LinePicksChiSquare, TheFreeNumbersAtTheirShareBesideIncludedAndExcluded) {
    // 7+3 with 35 and 1 forced in and 2, 34 kept out: 31 free numbers for 5 places; in the special
    // zone 12 in, 1 and 11 out, 9 free for 2 places.
    const PickChoice choice{{{1, 35}, {2, 34}, 7}, {{12}, {1, 11}, 3}};
    constexpr int kBatches = 400;
    constexpr int kLines = 150;
    for (const auto& source : Sources()) {
        std::map<int32_t, int64_t> basic;
        std::map<int32_t, int64_t> special;
        for (int batch = 0; batch < kBatches; ++batch) {
            for (const bet::PickedLine& line : bet::PickLines(choice, kLines, *source)) {
                for (const int32_t number : line.basic) {
                    ++basic[number];
                }
                for (const int32_t number : line.special) {
                    ++special[number];
                }
            }
        }
        const int64_t draws = int64_t{kBatches} * kLines;
        ASSERT_EQ(basic[1], draws);
        ASSERT_EQ(basic[35], draws);
        ASSERT_EQ(special[12], draws);
        std::vector<int64_t> freeBasic;
        for (int32_t number = 3; number <= 33; ++number) {
            freeBasic.push_back(basic[number]);
        }
        std::vector<int64_t> freeSpecial;
        for (int32_t number = 2; number <= 10; ++number) {
            freeSpecial.push_back(special[number]);
        }
        ASSERT_EQ(basic.size() + special.size(), 31U + 2 + 9 + 1);
        EXPECT_GT(ChiSquareTail(ZoneStatistic(freeBasic, draws, 5), 30), kAlarm);
        EXPECT_GT(ChiSquareTail(ZoneStatistic(freeSpecial, draws, 2), 8), kAlarm);
    }
}

TEST(LinePicksChiSquare, EveryWholeLineEquallyOften) {
    // 7 free basic numbers for 2 places and 4 free special ones for 1: 21 · 4 = 84 lines.
    const PickChoice choice{{{10, 20, 30},
                             {1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 13, 14,
                              15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27},
                             5},
                            {{6}, {1, 2, 3, 4, 5, 7, 8}, 2}};
    ASSERT_EQ(bet::PossibleLines(choice), 84);
    constexpr int64_t kDraws = 84 * 600;
    for (const auto& source : Sources()) {
        std::map<std::vector<int32_t>, int64_t> lines;
        for (int64_t i = 0; i < kDraws; ++i) {
            const bet::PickedLine line = bet::PickLines(choice, 1, *source).front();
            std::vector<int32_t> cell = line.basic;
            cell.insert(cell.end(), line.special.begin(), line.special.end());
            ++lines[cell];
        }
        EXPECT_EQ(lines.size(), 84U);
        EXPECT_GT(ChiSquareTail(MultinomialStatistic(lines, 84, kDraws), 83), kAlarm);
    }
}

TEST(LinePicksChiSquare, TwoDifferentLinesAsEveryOrderedPairEquallyOften) {
    // Four lines in all; two picked are one of the 12 ordered pairs of different lines.
    const PickChoice choice{{{1, 2, 3, 4},
                             {6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                              21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34},
                             5},
                            {{1}, {2, 3, 4, 5, 6, 7, 8, 9, 10}, 2}};
    ASSERT_EQ(bet::PossibleLines(choice), 4);
    constexpr int64_t kDraws = 12 * 2000;
    for (const auto& source : Sources()) {
        std::map<std::vector<int32_t>, int64_t> pairs;
        for (int64_t i = 0; i < kDraws; ++i) {
            const auto lines = bet::PickLines(choice, 2, *source);
            ASSERT_NE(lines[0].basic.back() * 100 + lines[0].special.back(),
                      lines[1].basic.back() * 100 + lines[1].special.back());
            ++pairs[{lines[0].basic.back(), lines[0].special.back(), lines[1].basic.back(),
                     lines[1].special.back()}];
        }
        EXPECT_EQ(pairs.size(), 12U);
        EXPECT_GT(ChiSquareTail(MultinomialStatistic(pairs, 12, kDraws), 11), kAlarm);
    }
}

TEST(UniformSubsetChiSquare, EverySubsetOfTheSpecialZoneEquallyOften) {
    std::vector<int32_t> zone(12);
    for (int32_t i = 0; i < 12; ++i) {
        zone[static_cast<size_t>(i)] = i + 1;
    }
    constexpr int64_t kDraws = 66 * 1500;
    for (const auto& source : Sources()) {
        std::map<std::vector<int32_t>, int64_t> subsets;
        for (int64_t i = 0; i < kDraws; ++i) {
            ++subsets[bet::UniformSubset(*source, zone, 2)];
        }
        EXPECT_EQ(subsets.size(), 66U);
        EXPECT_GT(ChiSquareTail(MultinomialStatistic(subsets, 66, kDraws), 65), kAlarm);
    }
}

}  // namespace
