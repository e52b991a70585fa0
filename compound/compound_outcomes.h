// Every outcome of a compound bet: the draws that give it and the prize the bet collects.
#pragma once

#include <cstdint>

#include "arith/bet_outcomes.h"
#include "arith/prize_rules.h"

namespace bet {

// The hit type of an outcome of the form, as its query writes it; ticket checking shares it.
OutcomeHits CompoundHits(const ZoneHits& basic, const ZoneHits& special);

// Hits are F and B, as in the outcome cells F+B. Safe for any counts: those out of range give
// kOutOfRange.
OutcomeTable CompoundOutcomes(uint32_t basicCount, uint32_t specialCount,
                              const PrizeRules& rules = {});

}  // namespace bet
