// The trend chart's rows: a small stretch written out cell by cell, and over the shipped
// history each row following from the one before and the last row giving the current gaps.
#include "trends/trend_chart.h"
#include "trends/draw_stats.h"
#include "shipped_history.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using bet::DrawRecord;

// The 26 is fixed, so draws made here differ in number only by their sequence. Fields not set here
// keep what DrawRecord gives them by default.
DrawRecord Draw(int32_t sequence, std::array<int32_t, 5> front, std::array<int32_t, 2> back) {
    DrawRecord draw;
    draw.number = {26, sequence};
    draw.basic = front;
    draw.special = back;
    return draw;
}

TEST(TrendChart, CountsEachNumbersDrawsSinceItWasDrawn) {
    const std::vector<DrawRecord> draws{Draw(1, {1, 2, 3, 4, 5}, {1, 2}),
                                        Draw(2, {1, 8, 10, 20, 30}, {3, 4}),
                                        Draw(3, {11, 13, 15, 17, 35}, {1, 5})};
    const std::vector<bet::ChartRow> rows = bet::ChartOf(draws);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].number, (bet::DrawNumber{26, 3}));
    // Number 1 drawn, drawn, then missed once; 2 drawn, then missed; 6 never drawn; 35 last.
    const std::array<std::array<int32_t, 3>, 4> front{{{0, 0, 1}, {0, 1, 2}, {1, 2, 3}, {1, 2, 0}}};
    // numbers[k] belongs to front[k], whose three entries are that number's expected counts after
    // draws 1, 2 and 3.
    const std::array<int32_t, 4> numbers{1, 2, 6, 35};
    for (size_t k = 0; k < numbers.size(); ++k) {
        for (size_t row = 0; row < rows.size(); ++row) {
            // A row is indexed from zero, so number n sits at n - 1. Number 6 reads 1, 2, 3: a
            // number not drawn yet counts up from the first row.
            EXPECT_EQ(rows[row].front[numbers[k] - 1], front[k][row]) << numbers[k] << " " << row;
        }
    }
    // Back number 1 comes in draws 1 and 3, hence 0, 1, 0. Back number 12, at index 11, never
    // comes and stands at 3.
    EXPECT_EQ(rows[0].back[0], 0);
    EXPECT_EQ(rows[1].back[0], 1);
    EXPECT_EQ(rows[2].back[0], 0);
    EXPECT_EQ(rows[2].back[11], 3);
}

TEST(TrendChart, EachRowFollowsFromTheLastAndTheLastGivesTheGaps) {
    const auto draws = bet_test::ShippedHistory().Draws();
    const std::vector<bet::ChartRow> rows = bet::ChartOf(draws);
    ASSERT_EQ(rows.size(), draws.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        for (int32_t number = 1; number <= 35; ++number) {
            const bool drawn = std::find(draws[i].basic.begin(), draws[i].basic.end(), number) !=
                               draws[i].basic.end();
            // Before the first row each count is taken as 0, so a number missing from the first
            // draw shows 1 there.
            const int32_t before = i == 0 ? 0 : rows[i - 1].front[number - 1];
            // The assertion ends the test at the first wrong cell, since each later row is judged
            // from the one before it.
            ASSERT_EQ(rows[i].front[number - 1], drawn ? 0 : before + 1) << i << " " << number;
        }
    }
    const bet::DrawStats stats = bet::StatsOf(draws);
    // StatsOf gives the gaps by a second route. The back zone is compared only here, as the loop
    // above follows the front zone alone.
    for (int32_t number = 1; number <= 35; ++number) {
        EXPECT_EQ(rows.back().front[number - 1], stats.front.numbers[number - 1].gap);
    }
    for (int32_t number = 1; number <= 12; ++number) {
        EXPECT_EQ(rows.back().back[number - 1], stats.back.numbers[number - 1].gap);
    }
}

}  // namespace
