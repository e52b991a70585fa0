// Velmarin's query over any six 32-bit inputs: the outcome, message, texts and classes must be
// the ones the inputs call for.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "arith/rules.h"
#include "banker_checks.h"
#include "front_banker/front_banker_bet.h"
#include "fuzz_fields.h"
#include "tests/native/binomial.h"

namespace {

using bet::QueryOutcome;
using bet_fuzz::BankerExpectation;

// D, T, M, Dh, Th, Mh: the input's member order.
constexpr std::array<bet_fuzz::Range, 6> kRanges{
    {{1, 4}, {5, 34}, {2, 12}, {0, 4}, {0, 5}, {0, 2}}};

// Serves both the selection and the hits: 2, 10 and 3 give "2胆+10托+3特".
std::string TypeText(int64_t bankers, int64_t drags, int64_t specials) {
    return std::to_string(bankers) + "胆+" + std::to_string(drags) + "托+" +
           std::to_string(specials) + "特";
}

// The first rule that fails decides the message, so the order of the tests is part of what is
// expected: ranges, then the selection's size, then hits against the selection, then hits against
// the draw.
BankerExpectation Expect(const std::array<uint32_t, 6>& fields) {
    if (!bet_fuzz::AllWithin(fields, kRanges)) {
        return {};
    }
    const int64_t D = fields[0], T = fields[1], M = fields[2];
    const int64_t Dh = fields[3], Th = fields[4], Mh = fields[5];
    // Each field can be within its range while the sum is not: D = 4 and T = 34 make 38.
    if (D + T > 35) {
        return {.outcome = QueryOutcome::kCheckFailed, .message = bet::kFrontSelectionMessage};
    }
    if (Dh > D || Th > T) {
        return {.outcome = QueryOutcome::kCheckFailed, .message = bet::kFrontHitMessage};
    }
    // Dh = 4 and Th = 2 are each possible but make 6. Mh needs no test of its own, being at most 2
    // while M is at least 2.
    if (Dh + Th > 5) {
        return {.outcome = QueryOutcome::kCheckFailed, .message = bet::kFrontOutcomeMessage};
    }
    // D = 2, T = 10, M = 3 give C(10,3) * C(3,2) = 120 * 3 = 360 bets. Exactly kMaxBets is still
    // computed; above it the count and both texts are expected all the same.
    const int64_t bets = bet_test::Binomial(T, 5 - D) * bet_test::Binomial(M, 2);
    return {.outcome = bets > kMaxBets ? QueryOutcome::kOverCap : QueryOutcome::kComputed,
            .bets = bets,
            .betType = TypeText(D, T, M),
            .hitType = TypeText(Dh, Th, Mh)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto fields = bet_fuzz::ReadFields<6>(data, size);
    const bet::BankerBetResult result = bet::QueryFrontBankerBet(
        {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]});
    bet_fuzz::RequireBankerResult(result, Expect(fields), fields);
    return 0;
}
