/*
 * Tabulates the outcomes of a compound bet by giving TabulateOutcomes one zone for each kind of
 * number and CompoundHits to label the hits; counts that the query would reset give a default
 * table instead.
 */
#include "compound/compound_outcomes.h"

#include "arith/rules.h"
#include "compound/compound_bet.h"

namespace bet {

OutcomeHits CompoundHits(const ZoneHits& basic, const ZoneHits& special) {
    // The same pair serves as numbers and as name: 3 and 1 give {3, 1} and MatchClassName(3, 1).
    return {{basic.drags, special.drags}, MatchClassName(basic.drags, special.drags)};
}

OutcomeTable CompoundOutcomes(uint32_t basicCount, uint32_t specialCount, const PrizeRules& rules) {
    if (!kCompoundBasicCount.Accepts(basicCount) || !kCompoundSpecialCount.Accepts(specialCount)) {
        return {};
    }
    const Zone basic{kBasicNumbersPerBet, 0, static_cast<int32_t>(basicCount), 0, 0};
    const Zone special{kSpecialNumbersPerBet, 0, static_cast<int32_t>(specialCount), 0, 0};
    return TabulateOutcomes(basic, special, CompoundHits, rules);
}

}  // namespace bet
