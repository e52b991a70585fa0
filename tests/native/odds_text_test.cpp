/*
 * Checks that odds read as 1 over the quotient all / draws: 21425712 / 5 = 4285142.4 reads
 * 1/4285142, quotients under 100 keep three significant digits without trailing zeros, and zero
 * draws read as a plain 0 instead of being divided by.
 */
#include <gtest/gtest.h>

#include "arith/odds_text.h"

namespace {

TEST(OddsText, ThreeSignificantDigitsAndWholeNumbersFromAHundred) {
    const struct {
        int64_t draws;
        int64_t all;
        const char* text;
    } kCases[] = {
        {1, 21425712, "1/21425712"},
        {5, 21425712, "1/4285142"},  // 4285142.4
        {3, 2000, "1/667"},          // 666.67 rounds up
        {10, 999, "1/99.9"},
        {1000, 99995, "1/100"},  // 99.995: one decimal would read 100.0
        {7, 100, "1/14.3"},
        {1, 2, "1/2"},
        {2, 5, "1/2.5"},
        {3, 10, "1/3.33"},
        {1000, 9996, "1/10"},  // 9.996
        {5, 5, "1/1"},
        {0, 66, "0"},
    };
    for (const auto& expected : kCases) {
        EXPECT_EQ(bet::OddsText(expected.draws, expected.all), expected.text)
            << expected.draws << " of " << expected.all;
    }
}

}  // namespace
