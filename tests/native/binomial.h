// A binomial coefficient by the multiplicative formula in 64 bits: an oracle that shares nothing
// with the recursive count under test.
#pragma once

#include <cstdint>

namespace bet_test {

constexpr int64_t Binomial(int64_t n, int64_t k) {
    if (n < 0 || k < 0 || k > n) {
        return 0;
    }
    int64_t result = 1;
    for (int64_t i = 1; i <= k; ++i) {
        result = result * (n - k + i) / i;
    }
    return result;
}

}  // namespace bet_test
