// What a banker-drag query must give for its inputs, worked out by each fuzz target on its own,
// and the check of a result against it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "arith/banker_bet_result.h"

namespace bet_fuzz {

struct BankerExpectation {
    bet::QueryOutcome outcome = bet::QueryOutcome::kOutOfRange;
    std::string_view message;  // the failed cross-check's message, for kCheckFailed
    int64_t bets = 0;          // for kOverCap and kComputed
    std::string betType;       // for kComputed
    std::string hitType;
};

void RequireBankerResult(const bet::BankerBetResult& result, const BankerExpectation& expected,
                         std::span<const uint32_t> fields);

}  // namespace bet_fuzz
