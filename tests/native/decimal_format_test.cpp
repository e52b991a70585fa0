/*
 * Checks that integers become plain decimal text, alone or filled into "%d" placeholders from left
 * to right.
 */
#include "arith/decimal_format.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(FormatDecimal, PlainSignedDecimal) {
    EXPECT_EQ(bet::FormatDecimal(0), "0");
    EXPECT_EQ(bet::FormatDecimal(42851424), "42851424");
    EXPECT_EQ(bet::FormatDecimal(-7), "-7");
    // The magnitude 2147483648 does not fit in an int, so negating the value before writing digits
    // would overflow.
    EXPECT_EQ(bet::FormatDecimal(INT_MIN), "-2147483648");
}

TEST(FormatDecimals, FillsEachPlaceholderInTurn) {
    EXPECT_EQ(bet::FormatDecimals("%d胆+%d托+%d特", {1, 5, 2}), "1胆+5托+2特");
    EXPECT_EQ(bet::FormatDecimals("%d前胆+%d前托+%d后胆+%d后托", {4, 31, 1, 12}),
              "4前胆+31前托+1后胆+12后托");
    EXPECT_EQ(bet::FormatDecimals("%d%d", {1, 23}), "123");
    EXPECT_EQ(bet::FormatDecimals("none", {}), "none");
}

}  // namespace
