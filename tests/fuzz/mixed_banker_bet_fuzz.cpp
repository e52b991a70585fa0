// Ostrelle's query over any eight 32-bit inputs, the hidden rear banker count included: the
// outcome, message, texts and classes must be the ones the inputs call for.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "arith/rules.h"
#include "banker_checks.h"
#include "fuzz_fields.h"
#include "mixed_banker/mixed_banker_bet.h"
#include "tests/native/binomial.h"

namespace {

using bet::QueryOutcome;
using bet_fuzz::BankerExpectation;

// FB, FD, RB, RD, FBh, FDh, RBh, RDh: the input's member order.
constexpr std::array<bet_fuzz::Range, 8> kRanges{
    {{1, 4}, {5, 31}, {1, 1}, {2, 12}, {0, 4}, {0, 5}, {0, 1}, {0, 2}}};

// Serves both the selection and the hits: 2, 10, 1 and 3 give "2前胆+10前托+1后胆+3后托".
std::string TypeText(int64_t frontBankers, int64_t frontDrags, int64_t rearBankers,
                     int64_t rearDrags) {
    return std::to_string(frontBankers) + "前胆+" + std::to_string(frontDrags) + "前托+" +
           std::to_string(rearBankers) + "后胆+" + std::to_string(rearDrags) + "后托";
}

// The first rule that fails decides the message, so these tests must stay in the order the query
// is expected to follow. Inputs that break several rules, such as too many front hits and too many
// rear hits, tell one order from another.
BankerExpectation Expect(const std::array<uint32_t, 8>& fields) {
    if (!bet_fuzz::AllWithin(fields, kRanges)) {
        return {};
    }
    const int64_t FB = fields[0], FD = fields[1], RB = fields[2], RD = fields[3];
    const int64_t FBh = fields[4], FDh = fields[5], RBh = fields[6], RDh = fields[7];
    if (FB + FD > 35) {
        return {.outcome = QueryOutcome::kCheckFailed, .message = bet::kMixedSelectionMessage};
    }
    // Only the front hits are compared with their selection. The ranges settle the rear: RB is 1
    // with RBh at most 1, and RDh is at most 2 with RD at least 2.
    if (FBh > FB || FDh > FD) {
        return {.outcome = QueryOutcome::kCheckFailed, .message = bet::kMixedHitMessage};
    }
    if (FBh + FDh > 5) {
        return {.outcome = QueryOutcome::kCheckFailed, .message = bet::kMixedFrontOutcomeMessage};
    }
    // With the ranges above, only RBh = 1 together with RDh = 2 gets here.
    if (RBh + RDh > 2) {
        return {.outcome = QueryOutcome::kCheckFailed, .message = bet::kMixedRearOutcomeMessage};
    }
    // The single rear banker leaves one rear place, so each rear drag makes one choice and RD
    // stands in for C(RD,1). FB = 2, FD = 10, RD = 3 give C(10,3) * 3 = 360. Exactly kMaxBets is
    // still computed.
    const int64_t bets = bet_test::Binomial(FD, 5 - FB) * RD;
    return {.outcome = bets > kMaxBets ? QueryOutcome::kOverCap : QueryOutcome::kComputed,
            .bets = bets,
            .betType = TypeText(FB, FD, RB, RD),
            .hitType = TypeText(FBh, FDh, RBh, RDh)};
}

}  // namespace

// The same fields go to the query, to the expectation and into the failure report, so the printed
// values are enough to repeat the call.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto fields = bet_fuzz::ReadFields<8>(data, size);
    const bet::BankerBetResult result = bet::QueryMixedBankerBet(
        {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6], fields[7]});
    bet_fuzz::RequireBankerResult(result, Expect(fields), fields);
    return 0;
}
