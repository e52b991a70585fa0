// The rules of Super Lotto that all four calculators share: price, cap, shape of a single bet,
// the winning classes and the over-cap message.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

inline constexpr int32_t kYuanPerBet = 2;
// A bet of exactly kMaxBets single bets is still evaluated.
inline constexpr int32_t kMaxBets = 10000;

namespace bet {

// Whether a calculator evaluates a bet of this many single bets or refuses it as too large.
constexpr bool IsWithinCap(int32_t bets) {
    return bets <= kMaxBets;
}

// The numbers of the basic zone, 1 to 35.
inline constexpr int32_t kBasicZoneNumbers = 35;

inline constexpr int32_t kBasicNumbersPerBet = 5;
inline constexpr int32_t kSpecialNumbersPerBet = 2;

// One match class f+b: f basic and b special numbers hit.
struct MatchClass {
    int32_t basicHits;
    int32_t specialHits;
};

// The thirteen winning classes, in the order of the compound calculator's prize columns; what
// each pays depends on the edition of the rules (prize_editions.h).
inline constexpr std::array<MatchClass, 13> kPrizeTable{{
    {5, 2},
    {5, 1},
    {5, 0},
    {4, 2},
    {4, 1},
    {4, 0},
    {3, 2},
    {3, 1},
    {3, 0},
    {2, 2},
    {2, 1},
    {1, 2},
    {0, 2},
}};

// UTF-8; its commas, "?!" and exclamation marks are ASCII, unlike the calculators' own messages.
inline constexpr std::string_view kOverCapMessage =
    "投注太多了,玩命啊?! 不卖!!!彩票有风险,投资需谨慎!";

}  // namespace bet
