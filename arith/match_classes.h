// Single bets per match class: how the single bets of a combined bet spread over the 18 classes
// f+b for one outcome of the draw.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "rules.h"

namespace bet {

// One zone of a combined bet: every single bet holds all bankers and pick - bankers of the
// drags; the draw hits bankerHits of the bankers and dragHits of the drags. A compound bet's
// zone has no bankers. Signed, so that differences of impossible outcomes count 0.
struct Zone {
    int32_t pick;
    int32_t bankers;
    int32_t drags;
    int32_t bankerHits;
    int32_t dragHits;
};

// Indexed [f][b]: f basic hits (0-5), b special hits (0-2).
using ClassCounts =
    std::array<std::array<int32_t, kSpecialNumbersPerBet + 1>, kBasicNumbersPerBet + 1>;

// The number of single bets the zone allows.
int32_t ZoneBets(const Zone& zone);

// The zone's ways that hit exactly `hits` numbers of the zone.
int32_t ZoneWays(const Zone& zone, int32_t hits);

ClassCounts CountClasses(const Zone& basic, const Zone& special);

// "5+2" for five basic and two special hits.
std::string MatchClassName(int32_t basicHits, int32_t specialHits);

}  // namespace bet
