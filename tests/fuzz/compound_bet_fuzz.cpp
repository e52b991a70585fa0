// Quorvane's query over any two 32-bit counts: a reset, a refusal or seventeen texts whose
// thirteen prize cells each say what their classes win.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "arith/rules.h"
#include "compound/compound_bet.h"
#include "fuzz_failure.h"
#include "fuzz_fields.h"
#include "prize_checks.h"
#include "tests/native/binomial.h"

namespace {

using bet::CompoundOutcome;
using bet_fuzz::Require;

// N and M, the basic and special counts.
constexpr std::array<bet_fuzz::Range, 2> kRanges{{{5, 35}, {2, 12}}};

bool AllEmpty(const bet::CompoundTexts& texts) {
    return texts.basicCount.empty() && texts.specialCount.empty() && texts.betCount.empty() &&
           texts.cost.empty() && std::ranges::all_of(texts.prizes, &std::string::empty);
}

void RequireCells(const bet::CompoundResult& result, int64_t bets,
                  std::span<const uint32_t> fields) {
    for (size_t cell = 0; cell < result.cellClasses.size(); ++cell) {
        const bet::ClassCounts& classes = result.cellClasses[cell];
        bet_fuzz::RequireBetTexts(classes, result.texts.betCount, result.texts.cost, bets, fields);
        bet_fuzz::RequirePrizeMatches(result.texts.prizes[cell], classes, fields);
    }
    // The 5+2 draw hits exactly one single bet in full; a draw of fewer than five basic hits lets
    // no single bet hit five, so the cells from 4+2 on hold no floating prize.
    Require(result.cellClasses[0][5][2] == 1, "5+2 cell without exactly one a", fields);
    for (size_t cell = 3; cell < result.cellClasses.size(); ++cell) {
        Require(result.cellClasses[cell][5] == std::array<int32_t, 3>{},
                "a floating prize in a fixed-prize cell", fields);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto fields = bet_fuzz::ReadFields<2>(data, size);
    const bet::CompoundResult result = bet::QueryCompoundBet(fields[0], fields[1]);

    if (!bet_fuzz::AllWithin(fields, kRanges)) {
        Require(result.outcome == CompoundOutcome::kReset, "out-of-range counts not reset", fields);
        Require(result.basicCount == 5 && result.specialCount == 2, "reset to other counts",
                fields);
        Require(result.message.empty(), "a message of its own for a reset", fields);
        Require(AllEmpty(result.texts), "outputs of a reset are not blank", fields);
        return 0;
    }
    Require(result.basicCount == fields[0] && result.specialCount == fields[1],
            "valid counts not kept", fields);
    const int64_t bets = bet_test::Binomial(fields[0], 5) * bet_test::Binomial(fields[1], 2);
    if (bets > kMaxBets) {
        Require(result.outcome == CompoundOutcome::kOverCap, "too large a bet not refused", fields);
        Require(result.message == bet::kOverCapMessage, "no over-cap message", fields);
        Require(AllEmpty(result.texts), "outputs of a refused bet are not blank", fields);
        return 0;
    }
    Require(result.outcome == CompoundOutcome::kComputed, "bet within the cap not evaluated",
            fields);
    Require(result.message.empty(), "a message for an evaluated bet", fields);
    Require(result.texts.basicCount == std::to_string(fields[0]) &&
                result.texts.specialCount == std::to_string(fields[1]),
            "bet type texts", fields);
    RequireCells(result, bets, fields);
    return 0;
}
