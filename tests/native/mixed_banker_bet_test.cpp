/*
 * Feeds tables of inputs to the query for mixed banker bets and compares what comes back with the
 * expected texts. Every test hands the same `kQuery` callable to a shared helper together with its
 * table. Accepted inputs give counts, prizes and type texts; inputs inside the ranges can still
 * fail a hit check or the cap, and values outside them must not be computed at all. An input holds
 * the four selection counts first and their hits after.
 */
#include "mixed_banker/mixed_banker_bet.h"

#include <gtest/gtest.h>

#include <climits>

#include "banker_cases.h"

namespace {

using bet::MixedBankerInput;
using bet_test::ExpectMessages;
using bet_test::ExpectOutOfRange;
using bet_test::ExpectOverCap;
using bet_test::ExpectPrizes;
using bet_test::ExpectTypes;

// The windows' query, with the windows' rules.
constexpr auto kQuery = [](const bet::MixedBankerInput& input) {
    return bet::QueryMixedBankerBet(input);
};

// Inputs are (FB, FD, RB, RD, FBh, FDh, RBh, RDh), RB always 1.
TEST(MixedBankerBet, Prizes) {
    // The first row fills 4 front places from 5 drags and 1 rear place from 2: 5 · 2 = 10 bets at
    // 2 each, 20. Its hits give one bet each of 5+2 and 5+1, written a and b, and four each of 4+2
    // and 4+1, at 3000 and 500, adding 14000. The last row's 3276 · 3 = 9828 bets still pass the
    // cap.
    ExpectPrizes<MixedBankerInput>(kQuery,
                                   {
                                       {{1, 5, 1, 2, 1, 4, 1, 1}, "10", "20", "a+b+14000"},
                                       {{1, 5, 1, 2, 1, 4, 1, 0}, "", "", "2b+4000"},
                                       {{1, 5, 1, 2, 1, 4, 0, 0}, "", "", "2c+1600"},
                                       {{1, 5, 1, 2, 1, 4, 0, 1}, "", "", "b+c+2800"},
                                       {{1, 5, 1, 2, 1, 4, 0, 2}, "", "", "2b+4000"},
                                       {{1, 5, 1, 2, 0, 0, 0, 0}, "10", "20", "0"},
                                       {{4, 31, 1, 12, 0, 0, 0, 0}, "372", "744", "0"},
                                       {{1, 5, 1, 12, 0, 0, 1, 0}, "60", "120", "0"},
                                       {{4, 31, 1, 12, 4, 1, 1, 1}, "372", "744", "a+11b+255000"},
                                       {{4, 31, 1, 12, 4, 1, 0, 2}, "", "", "2b+10c+90000"},
                                       {{2, 10, 1, 5, 2, 3, 1, 1}, "600", "1200", "a+4b+121170"},
                                       {{3, 20, 1, 4, 3, 2, 0, 1}, "760", "", "b+3c+43425"},
                                       {{2, 6, 1, 3, 2, 3, 1, 1}, "60", "", "a+2b+38000"},
                                       {{1, 5, 1, 2, 0, 5, 1, 1}, "", "", "17500"},
                                       {{2, 28, 1, 3, 2, 3, 1, 1}, "9828", "19656", "a+2b+544000"},
                                   });
}

TEST(MixedBankerBet, BetAndHitTypes) {
    // Zero hits are written out as 0, with no part left off.
    ExpectTypes<MixedBankerInput>(
        kQuery,
        {
            {{1, 5, 1, 2, 1, 4, 1, 1}, "1前胆+5前托+1后胆+2后托", "1前胆+4前托+1后胆+1后托"},
            {{4, 31, 1, 12, 0, 0, 0, 0}, "4前胆+31前托+1后胆+12后托", "0前胆+0前托+0后胆+0后托"},
        });
}

// Checks run in order: hits, front outcome, rear outcome. The selection check cannot fail
// inside the ranges.
TEST(MixedBankerBet, FirstFailedCheckGivesItsMessage) {
    // With 2 front bankers, 3 banker hits are too many. The second row breaks both outcome checks
    // as well, yet gives the hit message; the fourth has 6 front and 3 rear hits and gives the
    // front one.
    ExpectMessages<MixedBankerInput>(kQuery,
                                     {
                                         {{2, 6, 1, 3, 3, 0, 0, 0}, bet::kMixedHitMessage},
                                         {{2, 6, 1, 3, 3, 3, 1, 2}, bet::kMixedHitMessage},
                                         {{2, 6, 1, 3, 2, 4, 0, 0}, bet::kMixedFrontOutcomeMessage},
                                         {{2, 6, 1, 3, 2, 4, 1, 2}, bet::kMixedFrontOutcomeMessage},
                                         {{2, 6, 1, 3, 2, 3, 1, 2}, bet::kMixedRearOutcomeMessage},
                                     });
}

TEST(MixedBankerBet, OverCapBlanksAllOutputs) {
    // C(14, 4) · 10 = 10010 bets is just past the cap. The second input, 31465 · 12 bets, has
    // winning hits, which bring no output back.
    ExpectOverCap<MixedBankerInput>(kQuery, {
                                                {1, 14, 1, 10, 0, 0, 0, 0},
                                                {1, 31, 1, 12, 1, 4, 1, 1},
                                            });
}

TEST(MixedBankerBet, ValuesOutsideTheirRangesAreNeverComputed) {
    // The first twelve rows each put one field a step past an end of its range, such as 4 or 32
    // front drags for 5 to 31. UINT_MAX + 2 wraps to 1, which a sum check against 2 would accept,
    // so each value must be tested alone before it is added.
    ExpectOutOfRange<MixedBankerInput>(kQuery, {
                                                   {0, 5, 1, 2, 0, 0, 0, 0},
                                                   {5, 5, 1, 2, 0, 0, 0, 0},
                                                   {1, 4, 1, 2, 0, 0, 0, 0},
                                                   {1, 32, 1, 2, 0, 0, 0, 0},
                                                   {1, 5, 0, 2, 0, 0, 0, 0},
                                                   {1, 5, 2, 2, 0, 0, 0, 0},
                                                   {1, 5, 1, 1, 0, 0, 0, 0},
                                                   {1, 5, 1, 13, 0, 0, 0, 0},
                                                   {1, 5, 1, 2, 5, 0, 0, 0},
                                                   {1, 5, 1, 2, 0, 6, 0, 0},
                                                   {1, 5, 1, 2, 0, 0, 2, 0},
                                                   {1, 5, 1, 2, 0, 0, 0, 3},
                                                   // Unsigned sums that wrap would pass the checks.
                                                   {UINT_MAX, 5, 1, 2, 0, 0, 0, 0},
                                                   {1, 5, 1, 2, 0, 0, UINT_MAX, 2},
                                                   {UINT_MAX, UINT_MAX, UINT_MAX, UINT_MAX,
                                                    UINT_MAX, UINT_MAX, UINT_MAX, UINT_MAX},
                                               });
}

}  // namespace
