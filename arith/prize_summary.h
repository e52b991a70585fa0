// Prize summary: what a bet collects for one outcome (floating prizes counted by letter, fixed
// prizes summed in yuan) and the short text the calculators show for it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "match_classes.h"
#include "prize_rules.h"

namespace bet {

// A letter's single bets are each worth this many hundredths of its floating prize by default.
inline constexpr int32_t kWholeLetter = 100;

struct PrizeSummary {
    int32_t a = 0;  // single bets that win "a", times the multiple
    int32_t b = 0;
    int32_t c = 0;
    int64_t fixedYuan = 0;
    // What each count of a, b and c is worth in hundredths of its letter: 160 with an add-on
    // that pays 60 % on the level.
    std::array<int32_t, 3> letterHundredths{kWholeLetter, kWholeLetter, kWholeLetter};
};

PrizeSummary SummarizePrize(const ClassCounts& classes, const PrizeRules& rules = {});

// Letter parts first ("a", "2b", "1.6a", ...), then the fixed total, joined with "+"; the total
// is left out after a letter when it is 0, so a bet that wins nothing reads "0".
std::string PrizeText(const PrizeSummary& summary);

}  // namespace bet
