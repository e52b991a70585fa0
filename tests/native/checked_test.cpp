// Checked sums: what fits is added exactly, what would pass the type is refused and leaves the
// total as it was, at both ends of 32 and 64 bits.
#include "arith/checked.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

template <class T>
struct Sum {
    T total;
    T amount;
    bool fits;
    T expected;  // the total after the adding
};

template <class T>
void ExpectSums(std::initializer_list<Sum<T>> cases) {
    for (const Sum<T>& each : cases) {
        T total = each.total;
        EXPECT_EQ(bet::AddChecked(total, each.amount), each.fits)
            << each.total << " + " << each.amount;
        EXPECT_EQ(total, each.expected) << each.total << " + " << each.amount;
    }
}

TEST(AddChecked, AddsWhatFitsAndRefusesWhatWouldWrap) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    ExpectSums<int64_t>({
        {kMax - 1, 1, true, kMax},
        {kMax, 1, false, kMax},
        {kMax, 0, true, kMax},
        {1, kMax, false, 1},
        {kMax / 2 + 1, kMax / 2, true, kMax},
        {kMax / 2 + 1, kMax / 2 + 1, false, kMax / 2 + 1},
        {kMin + 1, -1, true, kMin},
        {kMin, -1, false, kMin},
        {-1, kMin, false, -1},
        {kMax, kMin, true, -1},
        {kMin, kMax, true, -1},
        {5, -7, true, -2},
        {0, 0, true, 0},
    });
    constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
    ExpectSums<int32_t>({
        {kMax32 - 99, 99, true, kMax32},
        {kMax32 - 99, 100, false, kMax32 - 99},
        {std::numeric_limits<int32_t>::min(), -1, false, std::numeric_limits<int32_t>::min()},
    });
}

// Usable where a constant is computed.
constexpr int64_t SumOf(int64_t a, int64_t b) {
    return bet::AddChecked(a, b) ? a : -1;
}
static_assert(SumOf(40, 2) == 42);
static_assert(SumOf(std::numeric_limits<int64_t>::max(), 1) == -1);

}  // namespace
