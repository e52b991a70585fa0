/*
 * Compares a banker query's result with the expectation that a fuzz target worked out, passing the
 * input fields along with every check. The outcome is compared first, because the expected one
 * decides which of the message, the texts and the classes are looked at.
 */
#include "banker_checks.h"

#include "arith/rules.h"
#include "fuzz_failure.h"
#include "prize_checks.h"

namespace bet_fuzz {
namespace {

bool AllEmpty(const bet::BankerBetTexts& texts) {
    return texts.betType.empty() && texts.hitType.empty() && texts.betCount.empty() &&
           texts.cost.empty() && texts.prize.empty();
}

}  // namespace

void RequireBankerResult(const bet::BankerBetResult& result, const BankerExpectation& expected,
                         std::span<const uint32_t> fields) {
    using bet::QueryOutcome;
    Require(result.outcome == expected.outcome, "wrong outcome", fields);
    switch (expected.outcome) {
        // Only the message is checked for this outcome and for a failed cross-check; the texts are
        // left open.
        case QueryOutcome::kOutOfRange:
            Require(result.message.empty(), "a message for a value the exchange refuses", fields);
            return;
        case QueryOutcome::kCheckFailed:
            Require(result.message == expected.message, "wrong cross-check message", fields);
            return;
        case QueryOutcome::kOverCap:
            Require(result.message == bet::kOverCapMessage, "no over-cap message", fields);
            // The refused bet's size is not compared here, though the expectation may carry it.
            Require(AllEmpty(result.texts), "outputs of a refused bet are not blank", fields);
            return;
        case QueryOutcome::kComputed:
            Require(result.message.empty(), "a message for an evaluated bet", fields);
            Require(result.texts.betType == expected.betType, "bet type text", fields);
            Require(result.texts.hitType == expected.hitType, "hit type text", fields);
            RequireBetTexts(result.classes, result.texts.betCount, result.texts.cost, expected.bets,
                            fields);
            // The expectation holds no prize, so the text is held against the result's own
            // classes.
            RequirePrizeMatches(result.texts.prize, result.classes, fields);
            return;
    }
    // Each case above returns, so only an expected outcome that none of them names gets here.
    Fail("outcome outside the enumeration", fields);
}

}  // namespace bet_fuzz
