// Combination: the number of k-element subsets of an n-element set, the one count every
// calculator builds on.
#pragma once

#include <cstdint>

// Arguments are often unchecked differences such as N - F or 5 - f; every impossible case
// (negative n or k, k > n) counts 0. Cost grows with the result: Pascal's rule without a table.
int32_t Combination(int32_t n, int32_t k);
