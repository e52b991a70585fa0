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

// C(n, k) for the pool's sizes and the basic zone, from a table built at compile time.
int64_t Choose(int32_t n, int32_t k);

// Every k-subset of the positions 0..v-1, in colex order (the order of their ranks).
std::vector<Positions> SubsetsOf(int32_t v, int32_t k);

int32_t LineRank(Positions line);
Positions LineOfRank(int32_t rank);

// A line's five positions, ascending.
std::array<int32_t, kBasicNumbersPerBet> LinePositions(Positions line);

}  // namespace bet
