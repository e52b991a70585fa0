/*
 * Works out from a bet's class counts what its texts must say, and aborts through Require at the
 * first difference. RequireBetTexts ties the counts to a bet count worked out by the caller, and
 * RequirePrizeMatches parses the prize text and compares its parts with the classes. Row 5 is
 * compared count by count, while the fixed classes are compared as one yuan total.
 */
#include "prize_checks.h"

#include <algorithm>

#include "fuzz_failure.h"
#include "tests/native/prize_notation.h"

namespace bet_fuzz {
namespace {

// Summed in 64 bits, so large 32-bit counts cannot overflow the total.
int64_t ClassSum(const bet::ClassCounts& classes) {
    int64_t sum = 0;
    for (const auto& row : classes) {
        for (const int32_t count : row) {
            sum += count;
        }
    }
    return sum;
}

// The sum alone would miss this: -1 and 361 still add up to 360.
bool NoneNegative(const bet::ClassCounts& classes) {
    return std::ranges::all_of(classes, [](const auto& row) {
        return std::ranges::all_of(row, [](int32_t count) { return count >= 0; });
    });
}

// The ten fixed-prize classes and their yuan, written out apart from the core's prize table.
int64_t FixedYuan(const bet::ClassCounts& n) {
    // One [4][2], two [3][1] and three [0][2] make 3000 + 20 + 15 = 3035.
    return 3000LL * n[4][2] + 500LL * n[4][1] + 200LL * (n[4][0] + n[3][2]) +
           10LL * (n[3][1] + n[2][2]) + 5LL * (n[3][0] + n[2][1] + n[1][2] + n[0][2]);
}

}  // namespace

void RequireBetTexts(const bet::ClassCounts& classes, const std::string& betCount,
                     const std::string& cost, int64_t bets, std::span<const uint32_t> fields) {
    Require(NoneNegative(classes), "a class count is negative", fields);
    Require(ClassSum(classes) == bets, "the 18 class counts do not add up to the bets", fields);
    Require(betCount == std::to_string(bets), "bet count text", fields);
    Require(cost == std::to_string(2 * bets), "cost text", fields);
}

void RequirePrizeMatches(const std::string& prize, const bet::ClassCounts& classes,
                         std::span<const uint32_t> fields) {
    const std::optional<bet_test::PrizeParts> parts = bet_test::ReadPrizeText(prize);
    // Must come before the comparison, which dereferences parts.
    Require(parts.has_value(), "prize text breaks the notation", fields);
    const bet_test::PrizeParts expected{classes[5][2], classes[5][1], classes[5][0],
                                        FixedYuan(classes)};
    Require(*parts == expected, "prize text does not say what the classes win", fields);
}

}  // namespace bet_fuzz
