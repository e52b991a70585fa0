/*
 * Pins the exact wording of two input-error messages, with the range message tried at bounds from
 * 0 up to 4294967295, the largest 32-bit unsigned value.
 */
#include "arith/exchange_messages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ExchangeMessages, NotANumberReadsAsTheWindowsShowIt) {
    EXPECT_EQ(bet::NotAnUnsignedNumberMessage(), "请输入一个非负整数。");
}

TEST(ExchangeMessages, RangeMessageNamesBothBounds) {
    EXPECT_EQ(bet::UnsignedOutOfRangeMessage(5, 35), "请输入一个介于 5 和 35 之间的整数。");
    EXPECT_EQ(bet::UnsignedOutOfRangeMessage(0, 1), "请输入一个介于 0 和 1 之间的整数。");
    EXPECT_EQ(bet::UnsignedOutOfRangeMessage(1, 4294967295u),
              "请输入一个介于 1 和 4294967295 之间的整数。");
}

}  // namespace
