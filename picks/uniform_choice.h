// Uniform choices from a random source: a number below n with no modulo bias, and a subset.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "random_source.h"

namespace bet {

// Each of 0 … n−1 equally likely, for n ≥ 1. Draws that fall in the last, incomplete run of n
// values below 2^32 are drawn again, so that every remainder has as many draws behind it.
uint32_t UniformBelow(RandomSource& source, uint32_t n);

// k of the numbers, every k-subset equally likely, in ascending order; k ≤ numbers.size().
std::vector<int32_t> UniformSubset(RandomSource& source, std::span<const int32_t> numbers,
                                   size_t k);

}  // namespace bet
