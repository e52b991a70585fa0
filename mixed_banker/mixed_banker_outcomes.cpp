/*
 * Refuses counts outside the form's limits, builds a front and a rear zone with their hits at
 * zero, and passes both to TabulateOutcomes, with MixedHits to label an outcome.
 */
#include "mixed_banker/mixed_banker_outcomes.h"

#include "arith/decimal_format.h"
#include "arith/rules.h"
#include "mixed_banker/mixed_banker_bet.h"

namespace bet {
namespace {

// Every single bet holds the one rear banker, as in the query.
constexpr int32_t kRearBankers = 1;

}  // namespace

// The numbers and the text must keep the same order: front bankers, front drags, rear bankers,
// rear drags.
OutcomeHits MixedHits(const ZoneHits& front, const ZoneHits& rear) {
    return {{front.bankers, front.drags, rear.bankers, rear.drags},
            FormatDecimals("%d前胆+%d前托+%d后胆+%d后托",
                           {front.bankers, front.drags, rear.bankers, rear.drags})};
}

OutcomeTable MixedBankerOutcomes(uint32_t frontBankerCount, uint32_t frontDragCount,
                                 uint32_t rearBankerCount, uint32_t rearDragCount,
                                 const PrizeRules& rules) {
    if (!kMixedFrontBankerCount.Accepts(frontBankerCount) ||
        !kMixedFrontDragCount.Accepts(frontDragCount) ||
        !kMixedRearBankerCount.Accepts(rearBankerCount) ||
        !kMixedRearDragCount.Accepts(rearDragCount)) {
        return {};
    }
    if (frontBankerCount + frontDragCount > static_cast<uint32_t>(kBasicZoneNumbers)) {
        return OutcomesRefused(OutcomeStatus::kCheckFailed, kMixedSelectionMessage);
    }
    const Zone front{kBasicNumbersPerBet, static_cast<int32_t>(frontBankerCount),
                     static_cast<int32_t>(frontDragCount), 0, 0};
    // The constant equals the only rear banker count accepted above. With 12 rear drags this zone
    // holds 13 numbers, and no check here stops that: the refusal comes from TabulateOutcomes.
    const Zone rear{kSpecialNumbersPerBet, kRearBankers, static_cast<int32_t>(rearDragCount), 0, 0};
    return TabulateOutcomes(front, rear, MixedHits, rules);
}

}  // namespace bet
