// The rules of Super Lotto that all four calculators share: price, cap, shape of a single bet,
// the prize table and the over-cap message.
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

// One winning match class f+b. A floating prize has no amount here: it is counted and shown
// with its letter; the other classes pay a fixed amount.
struct PrizeClass {
    int32_t basicHits;
    int32_t specialHits;
    char letter;  // 'a', 'b', 'c', or '\0' for a fixed prize
    int32_t yuan;
};

// In the order of the compound calculator's prize columns.
inline constexpr std::array<PrizeClass, 13> kPrizeTable{{
    {5, 2, 'a', 0},
    {5, 1, 'b', 0},
    {5, 0, 'c', 0},
    {4, 2, '\0', 3000},
    {4, 1, '\0', 500},
    {4, 0, '\0', 200},
    {3, 2, '\0', 200},
    {3, 1, '\0', 10},
    {3, 0, '\0', 5},
    {2, 2, '\0', 10},
    {2, 1, '\0', 5},
    {1, 2, '\0', 5},
    {0, 2, '\0', 5},
}};

// UTF-8; its commas, "?!" and exclamation marks are ASCII, unlike the calculators' own messages.
inline constexpr std::string_view kOverCapMessage =
    "投注太多了,玩命啊?! 不卖!!!彩票有风险,投资需谨慎!";

}  // namespace bet
