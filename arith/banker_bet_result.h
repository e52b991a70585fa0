// What a banker-drag query (front, rear or mixed) leaves for its dialog to show.
#pragma once

#include <string>
#include <string_view>

#include "match_classes.h"
#include "prize_rules.h"

namespace bet {

enum class QueryOutcome {
    kOutOfRange,   // a value the data exchange refuses: nothing computed, no message of our own
    kCheckFailed,  // a cross-check failed: message due, outputs keep what they showed
    kOverCap,      // more than kMaxBets: over-cap message due, all five outputs blanked
    kComputed,     // all five outputs freshly written
};

struct BankerBetTexts {
    std::string betType;
    std::string hitType;
    std::string betCount;
    std::string cost;
    std::string prize;
};

struct BankerBetResult {
    QueryOutcome outcome = QueryOutcome::kOutOfRange;
    std::string_view message;  // the message box's text when one is due, else empty
    BankerBetTexts texts;      // the outputs to write, for kOverCap (all empty) and kComputed
    int32_t bets = 0;          // the counts behind the texts, for kComputed
    int64_t costYuan = 0;
    ClassCounts classes{};  // single bets per match class, for kComputed
};

// A query stopped by one of its form's checks, with that check's message.
BankerBetResult CheckFailed(std::string_view message);

// The steps that every banker-drag form shares once its inputs have passed its checks: the
// single bets of the two zones, the cap, and the cost and prize texts under the rules. The bet
// and hit types are the form's own texts.
BankerBetResult EvaluateBankerBet(const Zone& basic, const Zone& special, std::string betType,
                                  std::string hitType, const PrizeRules& rules = {});

}  // namespace bet
