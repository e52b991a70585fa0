// What a ticket won in yuan at a real draw: each level it won at the amount the draw announced
// (floating levels) or its edition's fixed amount at the draw's pool tier, the add-on on top,
// and what is paid out after tax.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "arith/match_classes.h"
#include "arith/prize_editions.h"
#include "draws/draw_history.h"

namespace bet {

// The rules a draw of the history was priced under, as far as they are known.
struct DrawPricing {
    Edition edition = Edition::k2007;
    std::optional<bool> poolHigh;  // unknown for a draw whose tier rests on an unknown pool
};

DrawPricing PricingAt(const DrawHistory& history, size_t index);

// A single bet's prize above this many yuan is taxed, by 20 % of its whole amount; the basic
// and the add-on prize are each a prize of their own.
inline constexpr int64_t kTaxFreeYuan = 10000;
inline constexpr int64_t kTaxPercent = 20;

// What is paid out for one single bet's prize of `yuan`, in cents.
constexpr int64_t AfterTaxCents(int64_t yuan) {
    return yuan > kTaxFreeYuan ? yuan * (100 - kTaxPercent) : yuan * 100;
}

struct LevelWin {
    int32_t level = 0;                 // numbered as in the draw's edition, 1 the first prize
    int64_t bets = 0;                  // single bets that won it, times the multiple
    std::optional<int64_t> yuan;       // per single bet, when known
    std::optional<int64_t> addOnYuan;  // per single bet with the add-on, when known; else none
    bool known = false;                // whether every amount the stake is paid is known
};

struct DrawPrize {
    std::vector<LevelWin> wins;          // the levels won, level 1 first
    std::vector<int32_t> unknownLevels;  // levels won with an amount the history lacks
    int64_t knownYuan = 0;               // over the levels whose amounts are known
    int64_t knownAfterTaxCents = 0;
    // Set when adding lines passed 64 bits: the total it names is then no answer.
    bool tooLarge = false;  // knownYuan or a level's bets
    bool afterTaxTooLarge = false;

    bool Complete() const { return unknownLevels.empty(); }
};

// The stake a ticket is played with at every draw.
struct Stake {
    bool addOn = false;
    int32_t multiple = 1;
};

// The prize of a bet whose single bets fall into the match classes as counted, for a line within
// the cap and a multiple within kMultiple. Exact: 10^4 single bets x 99 x at most 2*10^9 yuan
// (kMaxPrizeYuan with as much add-on) is under 2*10^15 yuan, 2*10^17 cents.
DrawPrize PriceAtDraw(const ClassCounts& classes, const DrawRecord& draw,
                      const DrawPricing& pricing, const Stake& stake);

// The sum of the prizes of a slip's lines at one draw; a sum beyond 64 bits sets its flag.
void AddPrize(DrawPrize& total, const DrawPrize& line);

}  // namespace bet
