// A wheel (旋转矩阵) for a player's pool: the lines of five of the pool's basic numbers, each
// with all of its special numbers, taken from the shipped tables and proven before they are given.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "arith/prize_rules.h"
#include "arith/rules.h"
#include "wheels/guarantee.h"
#include "wheels/pool_lines.h"
#include "wheels/wheel_trigger.h"

namespace bet {

inline constexpr int32_t kMinWheelSpecials = 2;
inline constexpr int32_t kMaxWheelSpecials = 12;

enum class WheelStatus {
    kComputed,
    kPoolSize,      // fewer than kMinPool or more than kMaxPool basic numbers
    kSpecialCount,  // fewer than 2 or more than 12 special numbers
    kGuarantee,     // not 2 ≤ t ≤ p ≤ 5
    kOverCap,       // more single bets than kMaxBets
    kUnproven,      // no table for it, or one that failed its proof: nothing is given
};

using WheelLine = std::array<int32_t, kBasicNumbersPerBet>;

struct Wheel {
    WheelStatus status = WheelStatus::kUnproven;
    std::vector<Positions> positions;  // the lines over the pool's positions
    std::vector<WheelLine> lines;      // the same lines in the pool's numbers, ascending
    int32_t bets = 0;                  // single bets: lines times C(M, 2)
    int64_t costYuan = 0;
    int64_t lowerBound = 0;
    std::optional<int32_t> record;  // the best size the literature gives, when it gives one
    Fraction trigger;
};

// The guarantees whose wheel on v numbers, each line with `specials` special numbers, is within
// the cap, 中2保2 first and 中5保5 last (by p, then t); none for a pool size without wheels.
std::vector<Guarantee> GuaranteesWithinCap(int32_t v, int32_t specials);

// The basic numbers must be distinct numbers of the zone (the ticket's checks), in any order;
// specials is how many special numbers every line carries. The lines are checked against every
// p-subset of the pool before they are returned.
Wheel MakeWheel(std::span<const int32_t> basic, int32_t specials, Guarantee g,
                const PrizeRules& rules = {});

}  // namespace bet
