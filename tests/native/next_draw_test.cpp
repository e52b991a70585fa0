// The draw after the last one held: the next Monday, Wednesday or Saturday, the number going on
// within the year and starting at 001 in a new one, checked on chosen days and against every
// draw of the shipped history, whose days the standard calendar reads apart from the code.
#include "trends/next_draw.h"
#include "shipped_history.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using bet::DrawDate;
using bet::DrawNumber;
using bet::DrawRecord;

DrawRecord Last(DrawNumber number, DrawDate date) {
    DrawRecord draw;
    draw.number = number;
    draw.date = date;
    return draw;
}

TEST(NextDraw, FollowsTheWeekAndTheYear) {
    struct Row {
        DrawNumber last;
        DrawDate on;
        DrawNumber next;
        DrawDate expected;
    };
    for (const Row& row : {
             Row{{26, 133}, {2026, 11, 21}, {26, 134}, {2026, 11, 23}},  // Saturday → Monday
             Row{{26, 134}, {2026, 11, 23}, {26, 135}, {2026, 11, 25}},  // Monday → Wednesday
             Row{{26, 135}, {2026, 11, 25}, {26, 136}, {2026, 11, 28}},  // Wednesday → Saturday
             Row{{26, 150}, {2026, 12, 26}, {26, 151}, {2026, 12, 28}},
             Row{{26, 152}, {2026, 12, 30}, {27, 1}, {2027, 1, 2}},  // into a new year
             Row{{25, 152}, {2025, 12, 31}, {26, 1}, {2026, 1, 3}},
             Row{{24, 23}, {2024, 2, 28}, {24, 24}, {2024, 3, 2}},  // over a leap day
             Row{{23, 22}, {2023, 2, 25}, {23, 23}, {2023, 2, 27}},
             Row{{99, 150}, {2099, 12, 30}, {0, 1}, {2100, 1, 2}},
             Row{{26, 40}, {2026, 3, 4}, {26, 41}, {2026, 3, 7}},  // a break is not foreseen
         }) {
        const bet::NextDraw next = bet::NextDrawAfter(Last(row.last, row.on));
        EXPECT_EQ(next.number, row.next) << row.last.sequence;
        EXPECT_EQ(next.expected, row.expected) << row.last.sequence;
    }
}

std::chrono::sys_days DaysOf(DrawDate date) {
    return std::chrono::year_month_day{std::chrono::year{date.year},
                                       std::chrono::month{static_cast<unsigned>(date.month)},
                                       std::chrono::day{static_cast<unsigned>(date.day)}};
}

// Every shipped draw but the first came on or after the day expected from the one before, with
// the number expected, and on the expected day itself unless it fell in a break.
TEST(NextDraw, ForeseesEveryShippedDrawsNumberAndAtMostItsDay) {
    const auto draws = bet_test::ShippedHistory().Draws();
    size_t onTheDay = 0;
    for (size_t i = 1; i < draws.size(); ++i) {
        const bet::NextDraw next = bet::NextDrawAfter(draws[i - 1]);
        ASSERT_EQ(next.number, draws[i].number) << i;
        const std::chrono::weekday weekday{DaysOf(next.expected)};
        EXPECT_TRUE(weekday == std::chrono::Monday || weekday == std::chrono::Wednesday ||
                    weekday == std::chrono::Saturday)
            << i;
        EXPECT_GT(DaysOf(next.expected), DaysOf(draws[i - 1].date)) << i;
        EXPECT_LE(DaysOf(next.expected), DaysOf(draws[i].date)) << i;
        onTheDay += next.expected == draws[i].date ? 1 : 0;
    }
    EXPECT_GT(onTheDay, draws.size() * 97 / 100);
}

}  // namespace

namespace {

DrawRecord WithPool(DrawNumber number, DrawDate date, std::optional<int64_t> pool) {
    DrawRecord draw = Last(number, date);
    draw.pool = pool;
    return draw;
}

// The next draw's rules: the edition at its number, and the tier of the last pool known, even
// when later draws lack theirs; no tier for an edition without one, none known for no pool.
TEST(NextDraw, IsExpectedUnderTheEditionAtItsNumberAndTheLastKnownPool) {
    struct Row {
        std::vector<DrawRecord> draws;
        bet::Edition edition;
        std::optional<bool> high;
    };
    const std::vector<Row> rows{
        {{WithPool({26, 90}, {2026, 8, 10}, 800'000'000), WithPool({26, 91}, {2026, 8, 12}, {})},
         bet::Edition::k2026,
         true},
        {{WithPool({26, 90}, {2026, 8, 10}, 799'999'999)}, bet::Edition::k2026, false},
        {{WithPool({26, 90}, {2026, 8, 10}, {})}, bet::Edition::k2026, std::nullopt},
        {{WithPool({26, 13}, {2026, 2, 2}, 900'000'000)}, bet::Edition::k2026, true},
        {{WithPool({26, 12}, {2026, 1, 31}, 900'000'000)}, bet::Edition::k2019, false},
        {{WithPool({25, 150}, {2025, 12, 29}, 900'000'000)}, bet::Edition::k2019, false},
    };
    for (const Row& row : rows) {
        const bet::DrawHistory history(row.draws);
        const bet::NextDrawRules next = bet::NextDrawOf(history);
        EXPECT_EQ(next.draw.number, bet::NextDrawAfter(history.Latest()).number);
        EXPECT_EQ(next.edition, row.edition) << history.Latest().number.sequence;
        EXPECT_EQ(next.poolHigh, row.high) << history.Latest().number.sequence;
    }
}

}  // namespace
