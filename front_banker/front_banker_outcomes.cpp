/*
 * Checks the three counts of a front banker-drag bet, turns them into two zones with no hits yet,
 * and hands these to TabulateOutcomes along with FrontHits, which labels an outcome.
 */
#include "front_banker/front_banker_outcomes.h"

#include "arith/decimal_format.h"
#include "arith/rules.h"
#include "front_banker/front_banker_bet.h"

namespace bet {

OutcomeHits FrontHits(const ZoneHits& basic, const ZoneHits& special) {
    return {{basic.bankers, basic.drags, special.drags},
            FormatDecimals("%d胆+%d托+%d特", {basic.bankers, basic.drags, special.drags})};
}

OutcomeTable FrontBankerOutcomes(uint32_t bankerCount, uint32_t dragCount, uint32_t specialCount,
                                 const PrizeRules& rules) {
    if (!kFrontBankerCount.Accepts(bankerCount) || !kFrontDragCount.Accepts(dragCount) ||
        !kFrontSpecialCount.Accepts(specialCount)) {
        return {};
    }
    // The ranges alone would let 4 + 34 = 38 numbers through.
    if (bankerCount + dragCount > static_cast<uint32_t>(kBasicZoneNumbers)) {
        return OutcomesRefused(OutcomeStatus::kCheckFailed, kFrontSelectionMessage);
    }
    const Zone basic{kBasicNumbersPerBet, static_cast<int32_t>(bankerCount),
                     static_cast<int32_t>(dragCount), 0, 0};
    // The special zone has no bankers: its numbers all go in as drags, so FrontHits reads only
    // special.drags.
    const Zone special{kSpecialNumbersPerBet, 0, static_cast<int32_t>(specialCount), 0, 0};
    return TabulateOutcomes(basic, special, FrontHits, rules);
}

}  // namespace bet
