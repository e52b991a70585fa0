/*
 * Builds the result of a banker-drag query, either refused with a message or computed, from bet
 * count through cost and match classes to the display texts.
 */
#include "arith/banker_bet_result.h"

#include <string>
#include <utility>

#include "arith/decimal_format.h"
#include "arith/prize_summary.h"
#include "arith/rules.h"

namespace bet {

// The result only views `message`, so the text has to outlive it.
BankerBetResult CheckFailed(std::string_view message) {
    BankerBetResult result;
    result.outcome = QueryOutcome::kCheckFailed;
    result.message = message;
    return result;
}

BankerBetResult EvaluateBankerBet(const Zone& basic, const Zone& special, std::string betType,
                                  std::string hitType, const PrizeRules& rules) {
    BankerBetResult result;
    // Every basic choice pairs with every special one: 6 and 3 give 18 bets.
    const int32_t bets = ZoneBets(basic) * ZoneBets(special);
    // Returning here leaves the texts empty, as kOverCap requires.
    if (!IsWithinCap(bets)) {
        result.outcome = QueryOutcome::kOverCap;
        result.message = kOverCapMessage;
        return result;
    }
    result.outcome = QueryOutcome::kComputed;
    result.bets = bets;
    result.costYuan = CostYuan(bets, rules);
    result.classes = CountClasses(basic, special);
    result.texts = {
        .betType = std::move(betType),
        .hitType = std::move(hitType),
        .betCount = FormatDecimal(bets),
        .cost = std::to_string(result.costYuan),
        .prize = PrizeText(SummarizePrize(result.classes, rules)),
    };
    return result;
}

}  // namespace bet
