// The lines of a wheel over the pool's positions (bit i is the pool's i-th smallest number),
// the p-subsets of a pool, and a line's colex rank: the same for a line in any pool that holds
// its positions, which is how the shipped tables carry lines in 16 bits.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "arith/rules.h"

namespace bet {

using Positions = uint32_t;

inline constexpr int32_t kMaxChoose = kBasicZoneNumbers;

inline constexpr auto kChooseTable = [] {
    std::array<std::array<int64_t, kMaxChoose + 1>, kMaxChoose + 1> c{};
    for (int32_t n = 0; n <= kMaxChoose; ++n) {
        c[n][0] = 1;
        for (int32_t k = 1; k <= n; ++k) {
            c[n][k] = c[n - 1][k - 1] + c[n - 1][k];
        }
    }
    return c;
}();

// C(n, k) for the pool's sizes and the basic zone, from a table built at compile time; 0 for
// an impossible k. Inline: the proof and the outcome table call it in their inner loops.
constexpr int64_t Choose(int32_t n, int32_t k) {
    if (n < 0 || k < 0 || k > n || n > kMaxChoose) {
        return 0;
    }
    return kChooseTable[static_cast<size_t>(n)][static_cast<size_t>(k)];
}

// Every k-subset of the positions 0..v-1, in colex order (the order of their ranks).
std::vector<Positions> SubsetsOf(int32_t v, int32_t k);

int32_t LineRank(Positions line);
Positions LineOfRank(int32_t rank);

// A line's five positions, ascending.
std::array<int32_t, kBasicNumbersPerBet> LinePositions(Positions line);

}  // namespace bet
