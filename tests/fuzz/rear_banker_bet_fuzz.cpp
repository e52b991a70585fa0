// Dranwick's query over any five 32-bit inputs: the outcome, message, texts and classes must be
// the ones the inputs call for.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "arith/rules.h"
#include "banker_checks.h"
#include "fuzz_fields.h"
#include "rear_banker/rear_banker_bet.h"
#include "tests/native/binomial.h"

namespace {

using bet::QueryOutcome;
using bet_fuzz::BankerExpectation;

// N, T, F, d, t: the input's member order.
constexpr std::array<bet_fuzz::Range, 5> kRanges{{{5, 32}, {2, 12}, {0, 5}, {0, 1}, {0, 2}}};

BankerExpectation Expect(const std::array<uint32_t, 5>& fields) {
    if (!bet_fuzz::AllWithin(fields, kRanges)) {
        return {};
    }
    const int64_t N = fields[0], T = fields[1], F = fields[2], d = fields[3], t = fields[4];
    if (d + t > 2) {
        return {.outcome = QueryOutcome::kCheckFailed, .message = bet::kRearOutcomeMessage};
    }
    const int64_t bets = bet_test::Binomial(N, 5) * T;
    return {.outcome = bets > kMaxBets ? QueryOutcome::kOverCap : QueryOutcome::kComputed,
            .bets = bets,
            .betType = std::to_string(N) + "基+1胆+" + std::to_string(T) + "托",
            .hitType =
                std::to_string(F) + "特+" + std::to_string(d) + "胆+" + std::to_string(t) + "托"};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto fields = bet_fuzz::ReadFields<5>(data, size);
    const bet::BankerBetResult result =
        bet::QueryRearBankerBet({fields[0], fields[1], fields[2], fields[3], fields[4]});
    bet_fuzz::RequireBankerResult(result, Expect(fields), fields);
    return 0;
}
