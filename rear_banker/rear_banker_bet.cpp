#include "rear_banker/rear_banker_bet.h"

#include "arith/decimal_format.h"
#include "arith/prize_summary.h"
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

BankerBetResult QueryRearBankerBet(const RearBankerInput& input) {
    BankerBetResult result;
    if (!InRange(input)) {
        return result;
    }
    if (input.bankerHits + input.dragHits > static_cast<uint32_t>(kSpecialNumbersPerBet)) {
        result.outcome = QueryOutcome::kCheckFailed;
        result.message = kRearOutcomeMessage;
        return result;
    }

    const auto N = static_cast<int32_t>(input.basicCount);
    const auto T = static_cast<int32_t>(input.dragCount);
    const auto F = static_cast<int32_t>(input.basicHits);
    const auto d = static_cast<int32_t>(input.bankerHits);
    const auto t = static_cast<int32_t>(input.dragHits);
    const Zone basic{kBasicNumbersPerBet, 0, N, 0, F};
    const Zone special{kSpecialNumbersPerBet, kSpecialBankers, T, d, t};

    const int32_t bets = ZoneBets(basic) * ZoneBets(special);
    if (!IsWithinCap(bets)) {
        result.outcome = QueryOutcome::kOverCap;
        result.message = kOverCapMessage;
        return result;
    }

    result.outcome = QueryOutcome::kComputed;
    result.classes = CountClasses(basic, special);
    result.texts = {
        .betType = FormatDecimals("%d基+1胆+%d托", {N, T}),
        .hitType = FormatDecimals("%d特+%d胆+%d托", {F, d, t}),
        .betCount = FormatDecimal(bets),
        .cost = FormatDecimal(bets * kYuanPerBet),
        .prize = PrizeText(SummarizePrize(result.classes)),
    };
    return result;
}

}  // namespace bet
