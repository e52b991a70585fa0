// What a stretch of draws says about its numbers: each definition at its edges on small
// stretches (a number never drawn, drawn in the last draw, runs without it at both ends), the
// test's statistic against the sum written another way, and what the shipped history says year
// by year.
#include "trends/draw_stats.h"
#include "trends/upper_gamma.h"
#include "shipped_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using bet::DrawRecord;

DrawRecord Draw(int32_t sequence, std::array<int32_t, 5> front, std::array<int32_t, 2> back) {
    DrawRecord draw;
    draw.number = {26, sequence};
    draw.date = {2026, 1, sequence};
    draw.basic = front;
    draw.special = back;
    return draw;
}

const std::vector<DrawRecord> kFour{
    Draw(1, {1, 2, 3, 4, 5}, {1, 2}),
    Draw(2, {1, 8, 10, 20, 30}, {3, 4}),
    Draw(3, {11, 13, 15, 17, 35}, {1, 5}),
    Draw(4, {1, 2, 20, 22, 35}, {6, 12}),
};

TEST(DrawStats, CountsGapsAndLongestGapsAtTheirEdges) {
    const bet::DrawStats stats = bet::StatsOf(kFour);
    EXPECT_EQ(stats.draws, 4);
    EXPECT_EQ(stats.from, (bet::DrawNumber{26, 1}));
    EXPECT_EQ(stats.to, (bet::DrawNumber{26, 4}));
    ASSERT_EQ(stats.front.numbers.size(), 35u);
    ASSERT_EQ(stats.back.numbers.size(), 12u);
    struct Row {
        int32_t number;
        int64_t count, gap, longest;
    };
    // 1 drawn last with one draw between; 35 drawn last after a run at the start; 3 only at
    // the start; 6 never; 11 with runs at both ends, the first longer; 20 with one each side.
    for (const Row& row : {Row{1, 3, 0, 1}, Row{35, 2, 0, 2}, Row{3, 1, 3, 3}, Row{6, 0, 4, 4},
                           Row{11, 1, 1, 2}, Row{20, 2, 0, 1}}) {
        const bet::NumberStats& got = stats.front.numbers[row.number - 1];
        EXPECT_EQ(got.number, row.number);
        EXPECT_EQ(got.count, row.count) << row.number;
        EXPECT_EQ(got.gap, row.gap) << row.number;
        EXPECT_EQ(got.longestGap, row.longest) << row.number;
        EXPECT_DOUBLE_EQ(got.expected, 4.0 * 5 / 35);
    }
    // Back: 1 in the first and third draws; 12 in the last only; 7 never.
    for (const Row& row : {Row{1, 2, 1, 1}, Row{12, 1, 0, 3}, Row{7, 0, 4, 4}}) {
        const bet::NumberStats& got = stats.back.numbers[row.number - 1];
        EXPECT_EQ(got.count, row.count) << row.number;
        EXPECT_EQ(got.gap, row.gap) << row.number;
        EXPECT_EQ(got.longestGap, row.longest) << row.number;
        EXPECT_DOUBLE_EQ(got.expected, 4.0 * 2 / 12);
    }
}

TEST(DrawStats, OddCountsConsecutiveSumAndSpan) {
    const bet::DrawStats stats = bet::StatsOf(kFour);
    const std::array<int64_t, 6> odd{0, 1, 1, 1, 0, 1};
    for (int32_t j = 0; j <= 5; ++j) {
        EXPECT_EQ(stats.odd[j].odd, j);
        EXPECT_EQ(stats.odd[j].draws, odd[j]) << j;
        EXPECT_DOUBLE_EQ(stats.odd[j].share, bet::OddShare(j));
    }
    EXPECT_EQ(stats.consecutiveDraws, 2);
    EXPECT_DOUBLE_EQ(stats.meanSum, (15 + 69 + 91 + 80) / 4.0);
    EXPECT_DOUBLE_EQ(stats.meanSpan, (4 + 29 + 24 + 34) / 4.0);
}

// Σ (c − e)² / e = Σ c² / e − n k, since the counts add up to n k and so do the expectations.
double PearsonOf(const bet::ZoneStats& zone, int64_t draws, int32_t drawn) {
    double squares = 0;
    for (const bet::NumberStats& each : zone.numbers) {
        squares += static_cast<double>(each.count * each.count) / each.expected;
    }
    return squares - static_cast<double>(draws * drawn);
}

TEST(DrawStats, TestsEachZoneWithTheCorrectionForDrawingWithoutReplacement) {
    for (const auto& draws :
         {kFour, std::vector<DrawRecord>(bet_test::ShippedHistory().Draws().begin(),
                                         bet_test::ShippedHistory().Draws().end())}) {
        const bet::DrawStats stats = bet::StatsOf(draws);
        const auto n = static_cast<int64_t>(draws.size());
        EXPECT_NEAR(stats.front.test.x2, PearsonOf(stats.front, n, 5), 1e-9 * stats.front.test.x2);
        EXPECT_NEAR(stats.back.test.x2, PearsonOf(stats.back, n, 2), 1e-9 * stats.back.test.x2);
        EXPECT_DOUBLE_EQ(stats.front.test.corrected, stats.front.test.x2 * 34 / 30);
        EXPECT_DOUBLE_EQ(stats.back.test.corrected, stats.back.test.x2 * 11 / 10);
        EXPECT_EQ(stats.front.test.df, 34);
        EXPECT_EQ(stats.back.test.df, 11);
        EXPECT_DOUBLE_EQ(stats.front.test.pValue,
                         bet::ChiSquareUpperTail(34, stats.front.test.corrected));
        EXPECT_DOUBLE_EQ(stats.back.test.pValue,
                         bet::ChiSquareUpperTail(11, stats.back.test.corrected));
    }
}

TEST(DrawStats, EvenCountsFitPerfectly) {
    std::vector<DrawRecord> seven;
    for (int32_t i = 0; i < 7; ++i) {
        const int32_t f = 5 * i + 1;
        seven.push_back(Draw(i + 1, {f, f + 1, f + 2, f + 3, f + 4}, {1, 2}));
    }
    const bet::DrawStats stats = bet::StatsOf(seven);
    EXPECT_EQ(stats.front.test.x2, 0);
    EXPECT_EQ(stats.front.test.pValue, 1);
    EXPECT_LT(stats.back.test.pValue, 1e-6) << "the back zone drew 1 and 2 only";
}

std::vector<DrawRecord> ShippedYears(int32_t first, int32_t last) {
    std::vector<DrawRecord> draws;
    for (const DrawRecord& draw : bet_test::ShippedHistory().Draws()) {
        if (draw.number.year >= first && draw.number.year <= last) {
            draws.push_back(draw);
        }
    }
    return draws;
}

// Over 2008–2013 the front counts are far from equal in some years; from 2014 on they are in
// line with fair draws.
TEST(DrawStats, TheShippedHistoryFailsTheTestIn2008To2012AndPassesFrom2014) {
    for (int32_t year : {8, 9, 10, 12}) {
        const std::vector<DrawRecord> draws = ShippedYears(year, year);
        ASSERT_GT(draws.size(), 140u) << year;
        EXPECT_LT(bet::StatsOf(draws).front.test.pValue, 0.001) << "20" << year;
    }
    EXPECT_GT(bet::StatsOf(ShippedYears(14, 99)).front.test.pValue, 0.05);
}

}  // namespace
