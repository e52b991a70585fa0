// Every outcome of a rear banker-drag bet: the draws that give it and the prize the bet
// collects.
#pragma once

#include <cstdint>

#include "arith/bet_outcomes.h"
#include "arith/prize_rules.h"

namespace bet {

// The hit type of an outcome of the form, as its query writes it; ticket checking shares it.
OutcomeHits RearHits(const ZoneHits& basic, const ZoneHits& special);

// The bet part of the window's inputs: N and T, besides the one special banker. Hits are F, d
// and t. Safe for any counts: those out of range give kOutOfRange. With all 12 special numbers
// as drags the ticket overruns the special zone and is refused.
OutcomeTable RearBankerOutcomes(uint32_t basicCount, uint32_t dragCount,
                                const PrizeRules& rules = {});

}  // namespace bet
