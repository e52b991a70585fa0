// The shares and means fair draws give, against every one of the C(35, 5) front draws counted
// one by one.
#include "trends/zone_shares.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

// Totals over all draws, not means: odd[k] is the number of draws with exactly k odd numbers, and
// the tests divide by `draws` themselves.
struct Census {
    int64_t draws = 0;
    std::array<int64_t, 6> odd{};
    int64_t consecutive = 0;
    int64_t sum = 0;
    int64_t span = 0;
};

// Each loop starts one above the number before it, so every set of five is visited once, in
// ascending order.
Census EveryFrontDraw() {
    Census census;
    for (int a = 1; a <= 35; ++a)
        for (int b = a + 1; b <= 35; ++b)
            for (int c = b + 1; c <= 35; ++c)
                for (int d = c + 1; d <= 35; ++d)
                    for (int e = d + 1; e <= 35; ++e) {
                        const std::array<int, 5> draw{a, b, c, d, e};
                        ++census.draws;
                        int odd = 0;
                        bool consecutive = false;
                        for (size_t i = 0; i < draw.size(); ++i) {
                            odd += draw[i] % 2;
                            // The flag counts a draw once however many neighbours it has: 1, 2, 3,
                            // 9, 20 adds one. The i > 0 test keeps draw[i - 1] inside the array.
                            consecutive = consecutive || (i > 0 && draw[i] == draw[i - 1] + 1);
                            census.sum += draw[i];
                        }
                        ++census.odd[odd];
                        census.consecutive += consecutive ? 1 : 0;
                        // The draw is ascending, so its last number less its first is the span.
                        census.span += e - a;
                    }
    return census;
}

// The count runs on the first call only, and the tests share its result.
const Census& Counted() {
    static const Census census = EveryFrontDraw();
    return census;
}

TEST(ZoneShares, OddSharesAreTheCountedOnes) {
    ASSERT_EQ(Counted().draws, 324632);
    for (int32_t odd = 0; odd <= 5; ++odd) {
        EXPECT_DOUBLE_EQ(bet::OddShare(odd),
                         static_cast<double>(Counted().odd[odd]) / Counted().draws)
            << odd;
    }
}

TEST(ZoneShares, ConsecutiveShareIsTheCountedOne) {
    EXPECT_DOUBLE_EQ(bet::ConsecutiveShare(),
                     static_cast<double>(Counted().consecutive) / Counted().draws);
    EXPECT_NEAR(bet::ConsecutiveShare(), 0.476604, 5e-7);
}

TEST(ZoneShares, SumAndSpanMeansAreExact) {
    // Compared without tolerance: the mean is a whole number and the totals, such as 90 * 324632 =
    // 29216880, are exact in a double.
    EXPECT_EQ(bet::kMeanFrontSum * Counted().draws, static_cast<double>(Counted().sum));
    EXPECT_EQ(bet::kMeanFrontSum, 90.0);
    EXPECT_EQ(bet::kMeanFrontSpan * Counted().draws, static_cast<double>(Counted().span));
    EXPECT_EQ(bet::kMeanFrontSpan, 24.0);
}

}  // namespace
