/*
 * Answers one mixed banker-drag query. QueryMixedBankerBet tests each field's range, then the sums
 * and comparisons between fields, and prices the bet only when both pass. PriceMixedBankerBet
 * makes neither test, so its caller must bring the counts of a real bet. It turns them into two
 * zones and two texts, from which EvaluateBankerBet makes the result.
 */
#include "mixed_banker/mixed_banker_bet.h"

#include "arith/decimal_format.h"
#include "arith/rules.h"

namespace bet {
namespace {

// Every single bet holds the one rear banker, whatever the hidden box reads.
constexpr int32_t kRearBankers = 1;

bool InRange(const MixedBankerInput& in) {
    return kMixedFrontBankerCount.Accepts(in.frontBankerCount) &&
           kMixedFrontDragCount.Accepts(in.frontDragCount) &&
           kMixedRearBankerCount.Accepts(in.rearBankerCount) &&
           kMixedRearDragCount.Accepts(in.rearDragCount) &&
           kMixedFrontBankerHits.Accepts(in.frontBankerHits) &&
           kMixedFrontDragHits.Accepts(in.frontDragHits) &&
           kMixedRearBankerHits.Accepts(in.rearBankerHits) &&
           kMixedRearDragHits.Accepts(in.rearDragHits);
}

// The first failing check gives the message, and an empty view means that all passed: 3 hits on 2
// bankers with 3 drag hits reports the hit message, not the sum of 6. InRange must come first, as
// it keeps the sums too small to wrap.
std::string_view FailedCheck(const MixedBankerInput& in) {
    if (in.frontBankerCount + in.frontDragCount > static_cast<uint32_t>(kBasicZoneNumbers)) {
        return kMixedSelectionMessage;
    }
    if (in.frontBankerHits > in.frontBankerCount || in.frontDragHits > in.frontDragCount) {
        return kMixedHitMessage;
    }
    if (in.frontBankerHits + in.frontDragHits > static_cast<uint32_t>(kBasicNumbersPerBet)) {
        return kMixedFrontOutcomeMessage;
    }
    if (in.rearBankerHits + in.rearDragHits > static_cast<uint32_t>(kSpecialNumbersPerBet)) {
        return kMixedRearOutcomeMessage;
    }
    return {};
}

}  // namespace

BankerBetResult QueryMixedBankerBet(const MixedBankerInput& input, const PrizeRules& rules) {
    if (!InRange(input)) {
        return {};
    }
    if (const std::string_view message = FailedCheck(input); !message.empty()) {
        return CheckFailed(message);
    }
    return PriceMixedBankerBet(input, rules);
}

BankerBetResult PriceMixedBankerBet(const MixedBankerInput& input, const PrizeRules& rules) {
    const auto FB = static_cast<int32_t>(input.frontBankerCount);
    const auto FD = static_cast<int32_t>(input.frontDragCount);
    const auto RB = static_cast<int32_t>(input.rearBankerCount);
    const auto RD = static_cast<int32_t>(input.rearDragCount);
    const auto FBh = static_cast<int32_t>(input.frontBankerHits);
    const auto FDh = static_cast<int32_t>(input.frontDragHits);
    const auto RBh = static_cast<int32_t>(input.rearBankerHits);
    const auto RDh = static_cast<int32_t>(input.rearDragHits);
    const Zone front{kBasicNumbersPerBet, FB, FD, FBh, FDh};
    // RB goes only into the bet type's text; another value there would not change the zone that is
    // priced.
    const Zone rear{kSpecialNumbersPerBet, kRearBankers, RD, RBh, RDh};

    // One format serves counts and hits, so both texts list the four parts in the same order.
    constexpr std::string_view kTypeFormat = "%d前胆+%d前托+%d后胆+%d后托";
    return EvaluateBankerBet(front, rear, FormatDecimals(kTypeFormat, {FB, FD, RB, RD}),
                             FormatDecimals(kTypeFormat, {FBh, FDh, RBh, RDh}), rules);
}

}  // namespace bet
