#include "uniform_choice.h"

#include <algorithm>
#include <utility>

namespace bet {

uint32_t UniformBelow(RandomSource& source, uint32_t n) {
    // 2^32 mod n, in 32-bit arithmetic: the draws below it are the incomplete run.
    const uint32_t incomplete = (0U - n) % n;
    for (;;) {
        const uint32_t draw = source.Next();
        if (draw >= incomplete) {
            return draw % n;
        }
    }
}

std::vector<int32_t> UniformSubset(RandomSource& source, std::span<const int32_t> numbers,
                                   size_t k) {
    std::vector<int32_t> pool(numbers.begin(), numbers.end());
    // The first k steps of a Fisher–Yates shuffle: each place takes one of those still left.
    for (size_t i = 0; i < k; ++i) {
        const size_t left = pool.size() - i;
        std::swap(pool[i], pool[i + UniformBelow(source, static_cast<uint32_t>(left))]);
    }
    pool.resize(k);
    std::sort(pool.begin(), pool.end());
    return pool;
}

}  // namespace bet
