/*
 * Runs the front banker query over tables of inputs and compares prizes, type labels, messages and
 * blanked outputs through the shared helpers of banker_cases.h. Each input gives the bankers, the
 * other front numbers and the special numbers chosen, then the hits in each of the three groups. A
 * bet takes all D bankers, 5 − D of the T others and 2 of the M specials, so there are C(T, 5−D) ·
 * C(M, 2) bets.
 */
#include "front_banker/front_banker_bet.h"

#include <gtest/gtest.h>

#include <climits>

#include "banker_cases.h"

namespace {

using bet::FrontBankerInput;
using bet_test::ExpectMessages;
using bet_test::ExpectOutOfRange;
using bet_test::ExpectOverCap;
using bet_test::ExpectPrizes;
using bet_test::ExpectTypes;

// The windows' query, with the windows' rules.
constexpr auto kQuery = [](const bet::FrontBankerInput& input) {
    return bet::QueryFrontBankerBet(input);
};

// Inputs are (D, T, M, Dh, Th, Mh).
TEST(FrontBankerBet, Prizes) {
    // In the first row C(5,4) · C(2,2) = 5 bets. One holds all four hits beside the banker and
    // wins a; the other four hold three of them, are 4+2 and pay 3000 each, 12000 together. When
    // the banker misses and all five others hit, every bet is 4+2: 5 · 3000 = 15000.
    ExpectPrizes<FrontBankerInput>(kQuery,
                                   {
                                       {{1, 5, 2, 1, 4, 2}, "5", "10", "a+12000"},
                                       {{1, 5, 2, 1, 4, 1}, "5", "10", "b+2000"},
                                       {{1, 5, 2, 1, 4, 0}, "5", "10", "c+800"},
                                       {{1, 5, 2, 0, 0, 0}, "5", "10", "0"},
                                       {{4, 31, 12, 0, 0, 0}, "2046", "4092", "0"},
                                       {{2, 10, 5, 2, 3, 1}, "1200", "2400", "4b+6c+72310"},
                                       {{4, 31, 12, 4, 1, 2}, "2046", "4092", "a+20b+45c+660000"},
                                       {{3, 20, 4, 3, 2, 2}, "1140", "", "a+4b+c+224685"},
                                       {{2, 6, 2, 2, 3, 2}, "20", "", "a+28810"},
                                       {{1, 5, 2, 0, 5, 2}, "5", "", "15000"},
                                       {{3, 24, 9, 0, 0, 0}, "9936", "19872", "0"},
                                   });
}

TEST(FrontBankerBet, BetAndHitTypes) {
    ExpectTypes<FrontBankerInput>(kQuery,
                                  {
                                      {{1, 5, 2, 1, 4, 2}, "1胆+5托+2特", "1胆+4托+2特"},
                                      {{4, 31, 12, 4, 1, 2}, "4胆+31托+12特", "4胆+1托+2特"},
                                  });
}

// Checks run in order: selection, hits, outcome.
TEST(FrontBankerBet, FirstFailedCheckGivesItsMessage) {
    // Several rows break more than one rule, to show which message wins. In the third, 2 + 34
    // numbers exceed the zone's 35 and 3 hits exceed 2 bankers, yet the selection is reported. The
    // last has too many bets as well, but its 1 + 5 front hits, over the five drawn, are reported
    // first.
    ExpectMessages<FrontBankerInput>(kQuery,
                                     {
                                         {{4, 32, 2, 0, 0, 0}, bet::kFrontSelectionMessage},
                                         {{2, 34, 12, 0, 0, 0}, bet::kFrontSelectionMessage},
                                         {{2, 34, 2, 3, 0, 0}, bet::kFrontSelectionMessage},
                                         {{1, 5, 2, 2, 3, 2}, bet::kFrontHitMessage},
                                         {{1, 5, 2, 2, 4, 2}, bet::kFrontHitMessage},
                                         {{2, 10, 5, 2, 4, 2}, bet::kFrontOutcomeMessage},
                                         {{1, 34, 12, 1, 5, 2}, bet::kFrontOutcomeMessage},
                                     });
}

TEST(FrontBankerBet, OverCapBlanksAllOutputs) {
    // The first row is just over the cap: C(14,4) · C(5,2) = 10010 bets, where the 9936 bets
    // priced above still pass.
    ExpectOverCap<FrontBankerInput>(kQuery, {
                                                {1, 14, 5, 0, 0, 0},
                                                {2, 14, 8, 2, 3, 2},
                                                {1, 34, 12, 1, 4, 2},
                                            });
}

TEST(FrontBankerBet, ValuesOutsideTheirRangesAreNeverComputed) {
    // Rows step just past one end of a range: D is 1 to 4, T 5 to 34, M 2 to 12, and the hits at
    // most 4, 5 and 2.
    ExpectOutOfRange<FrontBankerInput>(
        kQuery, {
                    {0, 5, 2, 0, 0, 0},
                    {5, 5, 2, 0, 0, 0},
                    {1, 4, 2, 0, 0, 0},
                    {1, 35, 2, 0, 0, 0},
                    {1, 5, 1, 0, 0, 0},
                    {1, 5, 13, 0, 0, 0},
                    {1, 5, 2, 5, 0, 0},
                    {1, 5, 2, 0, 6, 0},
                    {1, 5, 2, 0, 0, 3},
                    // Unsigned sums that wrap would pass the checks.
                    {UINT_MAX, 5, 2, 0, 0, 0},
                    {1, UINT_MAX - 1, 2, 0, 0, 0},
                    {1, 5, 2, UINT_MAX, 2, 0},
                    {UINT_MAX, UINT_MAX, UINT_MAX, UINT_MAX, UINT_MAX, UINT_MAX},
                });
}

}  // namespace
