// Every outcome of a mixed banker-drag bet: the draws that give it and the prize the bet
// collects.
#pragma once

#include <cstdint>

#include "arith/bet_outcomes.h"
#include "arith/prize_rules.h"

namespace bet {

// The hit type of an outcome of the form, as its query writes it; ticket checking shares it.
OutcomeHits MixedHits(const ZoneHits& front, const ZoneHits& rear);

// The bet part of the window's inputs: FB, FD, RB (always 1) and RD. Hits are FBh, FDh, RBh and
// RDh. Safe for any counts: those out of range give kOutOfRange. With all 12 special numbers
// as rear drags the ticket overruns the special zone and is refused.
OutcomeTable MixedBankerOutcomes(uint32_t frontBankerCount, uint32_t frontDragCount,
                                 uint32_t rearBankerCount, uint32_t rearDragCount,
                                 const PrizeRules& rules = {});

}  // namespace bet
