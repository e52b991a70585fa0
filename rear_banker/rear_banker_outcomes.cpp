/*
 * Tabulates the outcomes of a rear banker-drag bet from its two counts alone. Counts out of range
 * give a default table before they are converted or put in a zone. Otherwise both zones go to
 * TabulateOutcomes, together with RearHits to write the hit type.
 */
#include "rear_banker/rear_banker_outcomes.h"

#include "arith/decimal_format.h"
#include "arith/rules.h"
#include "rear_banker/rear_banker_bet.h"

namespace bet {
namespace {

// The one special banker that every single bet holds.
constexpr int32_t kSpecialBankers = 1;

}  // namespace

OutcomeHits RearHits(const ZoneHits& basic, const ZoneHits& special) {
    return {{basic.drags, special.bankers, special.drags},
            FormatDecimals("%d特+%d胆+%d托", {basic.drags, special.bankers, special.drags})};
}

OutcomeTable RearBankerOutcomes(uint32_t basicCount, uint32_t dragCount, const PrizeRules& rules) {
    if (!kRearBasicCount.Accepts(basicCount) || !kRearDragCount.Accepts(dragCount)) {
        return {};
    }
    // The hits stay 0: this describes the ticket, not a draw.
    const Zone basic{kBasicNumbersPerBet, 0, static_cast<int32_t>(basicCount), 0, 0};
    const Zone special{kSpecialNumbersPerBet, kSpecialBankers, static_cast<int32_t>(dragCount), 0,
                       0};
    return TabulateOutcomes(basic, special, RearHits, rules);
}

}  // namespace bet
