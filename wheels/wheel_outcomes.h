// What a wheel wins over all 21,425,712 draws: the total prize of all its lines in each draw,
// grouped as an outcome table, and for each level the draws in which some single bet wins it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "arith/bet_outcomes.h"
#include "arith/prize_rules.h"
#include "wheels/pool_lines.h"

namespace bet {

struct LevelChance {
    int32_t level = 0;  // 1 for the first prize, as the edition numbers its levels
    int64_t draws = 0;  // draws in which at least one single bet of the wheel wins it
};

struct WheelOutcomes {
    // One row per best line's hits and total prize: hits are the most basic numbers any line
    // holds and the special numbers hit (every line carries the same), "4+1"; the best prize
    // first, as outcomes orders a bet's rows.
    OutcomeTable table;
    std::vector<LevelChance> levels;  // every level of the edition, first prize first
};

// The lines are over the positions of a pool of v basic numbers and each carries `specials`
// special numbers; the wheel must be within the cap.
WheelOutcomes TabulateWheel(int32_t v, std::span<const Positions> lines, int32_t specials,
                            const PrizeRules& rules = {});

}  // namespace bet
