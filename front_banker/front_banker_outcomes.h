// Every outcome of a front banker-drag bet: the draws that give it and the prize the bet
// collects.
#pragma once

#include <cstdint>

#include "arith/bet_outcomes.h"
#include "arith/prize_rules.h"

namespace bet {

// The hit type of an outcome of the form, as its query writes it; ticket checking shares it.
OutcomeHits FrontHits(const ZoneHits& basic, const ZoneHits& special);

// The bet part of the window's inputs: D, T and M. Hits are Dh, Th and Mh. Safe for any
// counts: those out of range give kOutOfRange.
OutcomeTable FrontBankerOutcomes(uint32_t bankerCount, uint32_t dragCount, uint32_t specialCount,
                                 const PrizeRules& rules = {});

}  // namespace bet
