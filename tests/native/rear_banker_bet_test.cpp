#include "rear_banker/rear_banker_bet.h"

#include <gtest/gtest.h>

#include <climits>

#include "banker_cases.h"

namespace {

using bet::RearBankerInput;
using bet_test::ExpectMessages;
using bet_test::ExpectOutOfRange;
using bet_test::ExpectOverCap;
using bet_test::ExpectPrizes;
using bet_test::ExpectTypes;

// The windows' query, with the windows' rules.
constexpr auto kQuery = [](const bet::RearBankerInput& input) {
    return bet::QueryRearBankerBet(input);
};

// Inputs are (N, T, F, d, t).
TEST(RearBankerBet, Prizes) {
    ExpectPrizes<RearBankerInput>(kQuery, {
                                              {{5, 2, 0, 0, 0}, "2", "4", "0"},
                                              {{16, 2, 0, 0, 0}, "8736", "17472", "0"},
                                              {{12, 12, 0, 0, 0}, "9504", "19008", "0"},
                                              {{5, 2, 5, 1, 1}, "2", "4", "a+b"},
                                              {{7, 2, 5, 1, 1}, "42", "84", "a+b+37100"},
                                              {{6, 3, 5, 1, 1}, "18", "36", "a+2b+20000"},
                                              {{12, 12, 5, 1, 1}, "9504", "19008", "a+11b+386330"},
                                              {{8, 4, 5, 1, 0}, "", "", "4b+31400"},
                                              {{7, 2, 5, 0, 2}, "", "", "2b+10200"},
                                              {{5, 2, 5, 0, 1}, "", "", "b+c"},
                                              {{5, 2, 5, 0, 0}, "", "", "2c"},
                                              {{7, 2, 5, 0, 0}, "", "", "2c+4100"},
                                              {{5, 2, 4, 1, 1}, "", "", "3500"},
                                              {{10, 5, 3, 1, 1}, "1260", "2520", "8820"},
                                              {{6, 2, 3, 0, 0}, "", "", "30"},
                                              {{5, 2, 0, 0, 2}, "", "", "0"},
                                          });
}

TEST(RearBankerBet, BetAndHitTypes) {
    ExpectTypes<RearBankerInput>(kQuery, {
                                             {{5, 2, 0, 0, 0}, "5基+1胆+2托", "0特+0胆+0托"},
                                             {{12, 12, 5, 1, 1}, "12基+1胆+12托", "5特+1胆+1托"},
                                         });
}

TEST(RearBankerBet, BankerAndBothDragsCannotAllBeDrawn) {
    ExpectMessages<RearBankerInput>(kQuery, {
                                                {{5, 2, 0, 1, 2}, bet::kRearOutcomeMessage},
                                                {{32, 12, 5, 1, 2}, bet::kRearOutcomeMessage},
                                            });
}

TEST(RearBankerBet, OverCapBlanksAllOutputs) {
    ExpectOverCap<RearBankerInput>(kQuery, {
                                               {17, 2, 0, 0, 0},
                                               {13, 12, 5, 1, 1},
                                               {32, 12, 0, 0, 0},
                                           });
}

TEST(RearBankerBet, ValuesOutsideTheirRangesAreNeverComputed) {
    ExpectOutOfRange<RearBankerInput>(kQuery,
                                      {
                                          {4, 2, 0, 0, 0},
                                          {33, 2, 0, 0, 0},
                                          {5, 1, 0, 0, 0},
                                          {5, 13, 0, 0, 0},
                                          {5, 2, 6, 0, 0},
                                          {5, 2, 0, 2, 0},
                                          {5, 2, 0, 0, 3},
                                          // An unsigned sum that wraps would pass the check.
                                          {5, 2, 0, UINT_MAX, 1},
                                          {UINT_MAX, UINT_MAX, UINT_MAX, UINT_MAX, UINT_MAX},
                                      });
}

}  // namespace
