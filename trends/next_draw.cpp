/*
 * Predicts the next draw from the last one held. The last date becomes a plain day count, which is
 * stepped forward to a draw weekday and turned back into a date; that date settles the draw
 * number, and the number settles the edition and whether a pool tier matters.
 */
#include "trends/next_draw.h"

#include <algorithm>
#include <array>

#include "draws/draw_rules.h"

namespace bet {
namespace {

// Days since 1970-01-01 of a day of the proleptic Gregorian calendar, counted in eras of 400
// years from March, so that a leap day ends its year.
constexpr int64_t DaysOf(DrawDate date) {
    const int64_t year = date.month <= 2 ? date.year - 1 : date.year;
    // Division truncates towards zero, so negative years are shifted first to round down: year -1
    // falls in era -1.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // Gives the days before a month counted from March: 31 for April, 61 for May.
    const int64_t dayOfYear =
        (153 * (date.month > 2 ? date.month - 3 : date.month + 9) + 2) / 5 + date.day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

constexpr DrawDate DateOf(int64_t days) {
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t dayOfEra = z - era * 146097;
    // Takes out the leap days before dividing by 365. On an era's last day, 146096, this leaves
    // 145999 and so year 399; without the final term it would be 400.
    const int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t shifted = (5 * dayOfYear + 2) / 153;
    const auto day = static_cast<int32_t>(dayOfYear - (153 * shifted + 2) / 5 + 1);
    const auto month = static_cast<int32_t>(shifted < 10 ? shifted + 3 : shifted - 9);
    const auto year = static_cast<int32_t>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

// 0 for Monday … 6 for Sunday; 1970-01-01 was a Thursday.
constexpr int64_t WeekdayOf(int64_t days) {
    const int64_t fromMonday = (days + 3) % 7;
    return fromMonday < 0 ? fromMonday + 7 : fromMonday;
}

constexpr std::array<bool, 7> kDrawWeekdays{true, false, true, false, false, true, false};

static_assert(WeekdayOf(DaysOf({2026, 11, 21})) == 5, "2026-11-21 was a Saturday");
static_assert(DateOf(DaysOf({2024, 2, 29}) + 1) == DrawDate{2024, 3, 1});

}  // namespace

NextDraw NextDrawAfter(const DrawRecord& last) {
    // Starts a day later so that the last draw's own day is never the answer; a draw weekday
    // follows within three days.
    int64_t days = DaysOf(last.date) + 1;
    while (!kDrawWeekdays[WeekdayOf(days)]) {
        ++days;
    }
    const DrawDate expected = DateOf(days);
    // The expected day's year decides, not the last number: after Wednesday 2025-12-31 comes
    // Saturday 2026-01-03, numbered 1 of year 26.
    const DrawNumber number = expected.year == last.date.year
                                  ? DrawNumber{last.number.year, last.number.sequence + 1}
                                  : DrawNumber{expected.year % 100, 1};
    return {number, expected};
}

NextDrawRules NextDrawOf(const DrawHistory& history) {
    NextDrawRules next;
    next.draw = NextDrawAfter(history.Latest());
    next.edition = EditionAt(next.draw.number);
    if (!EditionTable(next.edition).hasHighPool) {
        next.poolHigh = false;
        return next;
    }
    const auto draws = history.Draws();
    // Searches from the newest draw back, so a latest draw without a pool falls back on an older
    // one. A pool exactly at the limit counts as high.
    const auto known = std::find_if(draws.rbegin(), draws.rend(),
                                    [](const DrawRecord& draw) { return draw.pool.has_value(); });
    if (known != draws.rend()) {
        next.poolHigh = *known->pool >= kHighPoolYuan;
    }
    return next;
}

}  // namespace bet
