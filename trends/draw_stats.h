// What a stretch of draws says about its numbers: how often and how lately each was drawn, the
// chi-square test of fair draws per zone, the front odd counts, 连号, and the front sum and span,
// each beside what fair draws give.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "draws/draw_record.h"
#include "trends/zone_shares.h"

namespace bet {

struct NumberStats {
    int32_t number = 0;
    int64_t count = 0;       // draws of the stretch that drew it
    double expected = 0;     // n · drawn / numbers
    int64_t gap = 0;         // draws after the last that drew it; n when none did
    int64_t longestGap = 0;  // longest run of draws without it, the runs at both ends included
};

// Pearson's statistic of a zone's counts. Each draw takes `drawn` of the zone's numbers without
// replacement, so the counts are less spread than independent ones: the statistic times
// (N − 1) / (N − k) follows the chi-square law of N − 1 degrees of freedom under fair draws.
struct ChiSquareTest {
    double x2 = 0;
    double corrected = 0;
    int32_t df = 0;
    double pValue = 1;  // the chance of a corrected statistic at least this large
};

struct ZoneStats {
    std::vector<NumberStats> numbers;  // 1…N in order
    ChiSquareTest test;
};

struct OddCount {
    int32_t odd = 0;
    int64_t draws = 0;
    double share = 0;  // the share fair draws give
};

struct DrawStats {
    int64_t draws = 0;
    DrawNumber from;
    DrawNumber to;
    ZoneStats front;
    ZoneStats back;
    std::array<OddCount, kFrontZone.drawn + 1> odd{};
    int64_t consecutiveDraws = 0;
    double meanSum = 0;
    double meanSpan = 0;
};

// Over `draws`, oldest first, never empty.
DrawStats StatsOf(std::span<const DrawRecord> draws);

}  // namespace bet
