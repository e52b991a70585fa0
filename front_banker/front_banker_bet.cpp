/*
 * Prices a bet given as counts of bankers, drags and special numbers, with the hits among each.
 * QueryFrontBankerBet is the checked way in: single ranges first, then whether the counts agree
 * with one another, then the price. PriceFrontBankerBet goes straight to the calculation.
 */
#include "front_banker/front_banker_bet.h"

#include "arith/decimal_format.h"
#include "arith/rules.h"

namespace bet {
namespace {

bool InRange(const FrontBankerInput& in) {
    return kFrontBankerCount.Accepts(in.bankerCount) && kFrontDragCount.Accepts(in.dragCount) &&
           kFrontSpecialCount.Accepts(in.specialCount) && kFrontBankerHits.Accepts(in.bankerHits) &&
           kFrontDragHits.Accepts(in.dragHits) && kFrontSpecialHits.Accepts(in.specialHits);
}

// Returns the message of the first check that fails, or an empty view when all hold.
std::string_view FailedCheck(const FrontBankerInput& in) {
    if (in.bankerCount + in.dragCount > static_cast<uint32_t>(kBasicZoneNumbers)) {
        return kFrontSelectionMessage;
    }
    if (in.bankerHits > in.bankerCount || in.dragHits > in.dragCount) {
        return kFrontHitMessage;
    }
    // Each hit count can be possible alone and the sum still not: with five basic numbers drawn, 3
    // banker hits and 3 drag hits make 6.
    if (in.bankerHits + in.dragHits > static_cast<uint32_t>(kBasicNumbersPerBet)) {
        return kFrontOutcomeMessage;
    }
    return {};
}

}  // namespace

BankerBetResult QueryFrontBankerBet(const FrontBankerInput& input, const PrizeRules& rules) {
    // An out-of-range count gives a default result, without the message a failed check carries.
    if (!InRange(input)) {
        return {};
    }
    if (const std::string_view message = FailedCheck(input); !message.empty()) {
        return CheckFailed(message);
    }
    return PriceFrontBankerBet(input, rules);
}

// Checks nothing, so the caller must already have met the conditions QueryFrontBankerBet tests.
BankerBetResult PriceFrontBankerBet(const FrontBankerInput& input, const PrizeRules& rules) {
    const auto D = static_cast<int32_t>(input.bankerCount);
    const auto T = static_cast<int32_t>(input.dragCount);
    const auto M = static_cast<int32_t>(input.specialCount);
    const auto Dh = static_cast<int32_t>(input.bankerHits);
    const auto Th = static_cast<int32_t>(input.dragHits);
    const auto Mh = static_cast<int32_t>(input.specialHits);
    const Zone basic{kBasicNumbersPerBet, D, T, Dh, Th};
    // The special zone has no bankers, so all its chosen numbers are passed as drags.
    const Zone special{kSpecialNumbersPerBet, 0, M, 0, Mh};

    constexpr std::string_view kTypeFormat = "%d胆+%d托+%d特";
    return EvaluateBankerBet(basic, special, FormatDecimals(kTypeFormat, {D, T, M}),
                             FormatDecimals(kTypeFormat, {Dh, Th, Mh}), rules);
}

}  // namespace bet
