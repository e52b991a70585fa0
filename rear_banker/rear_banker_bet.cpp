/*
 * Prices a bet of N basic numbers, one fixed special banker and T special drags for one given
 * outcome. The query tests the ranges first, then whether the special hits can occur together, and
 * only then calls the pricing step, which checks neither itself. Pricing restates the input as two
 * zones and leaves the evaluation to EvaluateBankerBet.
 */
#include "rear_banker/rear_banker_bet.h"

#include "arith/decimal_format.h"
#include "arith/rules.h"

namespace bet {
namespace {

// The one special banker that every single bet holds.
constexpr int32_t kSpecialBankers = 1;

bool InRange(const RearBankerInput& in) {
    return kRearBasicCount.Accepts(in.basicCount) && kRearDragCount.Accepts(in.dragCount) &&
           kRearBasicHits.Accepts(in.basicHits) && kRearBankerHits.Accepts(in.bankerHits) &&
           kRearDragHits.Accepts(in.dragHits);
}

}  // namespace

BankerBetResult QueryRearBankerBet(const RearBankerInput& input, const PrizeRules& rules) {
    if (!InRange(input)) {
        return {};
    }
    // Both fields can be in range while their sum is not: d = 1 with t = 2 makes 3.
    if (input.bankerHits + input.dragHits > static_cast<uint32_t>(kSpecialNumbersPerBet)) {
        return CheckFailed(kRearOutcomeMessage);
    }
    return PriceRearBankerBet(input, rules);
}

BankerBetResult PriceRearBankerBet(const RearBankerInput& input, const PrizeRules& rules) {
    const auto N = static_cast<int32_t>(input.basicCount);
    const auto T = static_cast<int32_t>(input.dragCount);
    const auto F = static_cast<int32_t>(input.basicHits);
    const auto d = static_cast<int32_t>(input.bankerHits);
    const auto t = static_cast<int32_t>(input.dragHits);
    // The basic zone has no banker, so all N numbers enter as drags and F as drag hits.
    const Zone basic{kBasicNumbersPerBet, 0, N, 0, F};
    const Zone special{kSpecialNumbersPerBet, kSpecialBankers, T, d, t};

    return EvaluateBankerBet(basic, special, FormatDecimals("%d基+1胆+%d托", {N, T}),
                             FormatDecimals("%d特+%d胆+%d托", {F, d, t}), rules);
}

}  // namespace bet
