/*
 * Reduces a stretch of draws to figures per number, per zone and per draw. ZoneOf does the
 * counting and the fairness test for either zone, which it reaches through a member pointer, and
 * StatsOf adds the front zone's figures in one more pass. Drawn numbers serve as indexes, so they
 * must lie within their zone, and the consecutive and span figures need each draw's front numbers
 * in ascending order.
 */
#include "trends/draw_stats.h"

#include <algorithm>

#include "trends/upper_gamma.h"

namespace bet {
namespace {

template <size_t kDrawn>
ZoneStats ZoneOf(std::span<const DrawRecord> draws, DrawZone zone,
                 std::array<int32_t, kDrawn> DrawRecord::*numbers) {
    const auto n = static_cast<int64_t>(draws.size());
    ZoneStats stats;
    for (int32_t number = 1; number <= zone.numbers; ++number) {
        stats.numbers.push_back(
            {.number = number, .expected = static_cast<double>(n) * zone.drawn / zone.numbers});
    }
    // The draw after the last that drew each number, from the stretch's start.
    std::vector<int64_t> runStart(zone.numbers, 0);
    for (int64_t at = 0; at < n; ++at) {
        for (int32_t number : draws[at].*numbers) {
            NumberStats& each = stats.numbers[number - 1];
            ++each.count;
            // Measures the run that this draw ends. In 10 draws, a number drawn at positions 2 and
            // 5 has runs of 2 and 2 here, and the closing run of 4 is added after the loop.
            each.longestGap = std::max(each.longestGap, at - runStart[number - 1]);
            runStart[number - 1] = at + 1;
        }
    }
    double x2 = 0;
    for (NumberStats& each : stats.numbers) {
        each.gap = n - runStart[each.number - 1];
        each.longestGap = std::max(each.longestGap, each.gap);
        const double off = static_cast<double>(each.count) - each.expected;
        x2 += off * off / each.expected;
    }
    stats.test.x2 = x2;
    // The factor is 34/30 for the front zone and 11/10 for the back.
    stats.test.corrected =
        x2 * static_cast<double>(zone.numbers - 1) / static_cast<double>(zone.numbers - zone.drawn);
    stats.test.df = zone.numbers - 1;
    stats.test.pValue = ChiSquareUpperTail(stats.test.df, stats.test.corrected);
    return stats;
}

}  // namespace

DrawStats StatsOf(std::span<const DrawRecord> draws) {
    DrawStats stats;
    stats.draws = static_cast<int64_t>(draws.size());
    stats.from = draws.front().number;
    stats.to = draws.back().number;
    stats.front = ZoneOf(draws, kFrontZone, &DrawRecord::basic);
    stats.back = ZoneOf(draws, kBackZone, &DrawRecord::special);
    // Every row gets its share, so an odd count that never occurred still shows one beside its 0
    // draws.
    for (int32_t odd = 0; odd <= kFrontZone.drawn; ++odd) {
        stats.odd[odd] = {.odd = odd, .share = OddShare(odd)};
    }
    int64_t sum = 0;
    int64_t span = 0;
    for (const DrawRecord& draw : draws) {
        const auto& front = draw.basic;
        // The number of odd ones is itself the index, from 0 to 5.
        ++stats.odd[std::count_if(front.begin(), front.end(), [](int32_t x) { return x % 2 == 1; })]
              .draws;
        const bool consecutive =
            std::adjacent_find(front.begin(), front.end(),
                               [](int32_t a, int32_t b) { return b == a + 1; }) != front.end();
        stats.consecutiveDraws += consecutive ? 1 : 0;
        for (int32_t number : front) {
            sum += number;
        }
        span += front.back() - front.front();
    }
    stats.meanSum = static_cast<double>(sum) / static_cast<double>(stats.draws);
    stats.meanSpan = static_cast<double>(span) / static_cast<double>(stats.draws);
    return stats;
}

}  // namespace bet
