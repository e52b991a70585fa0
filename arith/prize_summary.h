// Prize summary: what a bet collects for one outcome (floating prizes counted by letter, fixed
// prizes summed in yuan) and the short text the calculators show for it.
#pragma once

#include <cstdint>
#include <string>

#include "match_classes.h"

namespace bet {

struct PrizeSummary {
    int32_t a = 0;
    int32_t b = 0;
    int32_t c = 0;
    int32_t fixedYuan = 0;
};

PrizeSummary SummarizePrize(const ClassCounts& classes);

// Letter parts first ("a", "2b", ...), then the fixed total, joined with "+"; the total is left
// out after a letter when it is 0, so a bet that wins nothing reads "0".
std::string PrizeText(const PrizeSummary& summary);

}  // namespace bet
