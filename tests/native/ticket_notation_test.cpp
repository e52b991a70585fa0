// Reading tickets and draws in the players' notation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ticket/ticket_notation.h"

namespace {

using Numbers = std::vector<int32_t>;

struct Zones {
    Numbers basicBankers;
    Numbers basicDrags;
    Numbers specialBankers;
    Numbers specialDrags;
};

TEST(TicketNotation, ReadsBankersDragsAndZonesWrittenAnyCommonWay) {
    const struct {
        std::string text;
        Zones zones;
    } kCases[] = {
        {"01 02 | 03 04 05 06 07 + 01 | 02 03", {{1, 2}, {3, 4, 5, 6, 7}, {1}, {2, 3}}},
        {"03 08 15 22 27 31 + 04 09", {{}, {3, 8, 15, 22, 27, 31}, {}, {4, 9}}},
        {"3 8 15 22 27 31 + 4 9", {{}, {3, 8, 15, 22, 27, 31}, {}, {4, 9}}},
        {"3,8,15,22,27,31+4,9", {{}, {3, 8, 15, 22, 27, 31}, {}, {4, 9}}},
        {"1|2,3, 4 ,5,6+7|8", {{1}, {2, 3, 4, 5, 6}, {7}, {8}}},
        {"  01\t02 ,, 03 04 05   +   11 12  ", {{}, {1, 2, 3, 4, 5}, {}, {11, 12}}},
        {"01，02，03，04，05 + 06，07", {{}, {1, 2, 3, 4, 5}, {}, {6, 7}}},
        // As a Chinese input method types it: full-width digits and signs, 、 and U+3000.
        {"０１　０２｜０３、０４、０５、０６、０７＋０１｜０２，１２",
         {{1, 2}, {3, 4, 5, 6, 7}, {1}, {2, 12}}},
        {"1 2 3 4 ５ + 1 2", {{}, {1, 2, 3, 4, 5}, {}, {1, 2}}},
        {"007 0035 1 2 3 + 012 1", {{}, {7, 35, 1, 2, 3}, {}, {12, 1}}},
        // Only the notation is read here; the numbers' own faults are left to the check.
        {"0 36 99 1 1 + 13", {{}, {0, 36, 99, 1, 1}, {}, {13}}},
        {"1 2 3 4 | + 5 |", {{1, 2, 3, 4}, {}, {5}, {}}},
        {"+", {{}, {}, {}, {}}},
    };
    for (const auto& expected : kCases) {
        SCOPED_TRACE(expected.text);
        const bet::ReadTicket read = bet::ReadTicketNotation(expected.text);
        ASSERT_TRUE(read.ticket) << read.error;
        EXPECT_EQ(read.error, "");
        EXPECT_EQ(read.ticket->basic.bankers, expected.zones.basicBankers);
        EXPECT_EQ(read.ticket->basic.drags, expected.zones.basicDrags);
        EXPECT_EQ(read.ticket->special.bankers, expected.zones.specialBankers);
        EXPECT_EQ(read.ticket->special.drags, expected.zones.specialDrags);
    }
}

TEST(TicketNotation, RefusesWhatItCannotRead) {
    const struct {
        std::string text;
        std::string error;
    } kCases[] = {
        {"01 02 03 04 05 06 07", "投注号码缺少“+”：前区号码和后区号码之间要用“+”隔开"},
        {"", "投注号码缺少“+”：前区号码和后区号码之间要用“+”隔开"},
        {"1 2 3 4 5 + 1 + 2", "投注号码只能有一个“+”"},
        {"1 | 2 | 3 4 5 6 + 1 2", "投注号码的前区只能有一个“|”"},
        {"1 2 3 4 5 + 1 | 2 | 3", "投注号码的后区只能有一个“|”"},
        {"| 1 2 3 4 5 + 1 2", "投注号码的前区“|”前面没有胆码"},
        {"1 2 3 4 5 + | 1 2", "投注号码的后区“|”前面没有胆码"},
        {"1 2 a 4 5 + 1 2", "投注号码中的“a”不是号码"},
        {"1 2 3 4 -5 + 1 2", "投注号码中的“-5”不是号码"},
        {"1 2 3 4 5 + 1 2.", "投注号码中的“2.”不是号码"},
        // A slip's line break is no separator within one line.
        {"1 2 3 4 5；6 + 1 2", "投注号码中的“5;6”不是号码"},
        {"1 2 3 4 5\n6 + 1 2", "投注号码中的“5\n6”不是号码"},
        // Too long for any zone, and named as written less its leading zeros.
        {"00099999999999 2 3 4 5 + 1 2", "前区号码99999999999超出范围，应为1到35"},
        {"1 2 3 4 5 + 1 1234567890", "后区号码1234567890超出范围，应为1到12"},
    };
    for (const auto& expected : kCases) {
        SCOPED_TRACE(expected.text);
        const bet::ReadTicket read = bet::ReadTicketNotation(expected.text);
        EXPECT_FALSE(read.ticket);
        EXPECT_EQ(read.error, expected.error);
    }
}

TEST(TicketNotation, ReadsDraws) {
    for (const std::string text : {"03 15 22 28 33 + 05 12", "3 15 22 28 33 + 5 12",
                                   "3,15,22,28,33+5,12", "03,15 22,28 33+05 12"}) {
        SCOPED_TRACE(text);
        const bet::ReadDraw read = bet::ReadDrawNotation(text);
        ASSERT_TRUE(read.draw) << read.error;
        EXPECT_EQ(read.draw->basic, (Numbers{3, 15, 22, 28, 33}));
        EXPECT_EQ(read.draw->special, (Numbers{5, 12}));
    }
    const struct {
        std::string text;
        std::string error;
    } kRefused[] = {
        {"1 2 3 4 | 5 + 1 2", "开奖号码不分胆码和拖码，不能有“|”"},
        {"1 2 3 4 5 + 1 | 2", "开奖号码不分胆码和拖码，不能有“|”"},
        {"1 2 3 4 5 1 2", "开奖号码缺少“+”：前区号码和后区号码之间要用“+”隔开"},
        {"1 2 3 4 5 + 1 + 2", "开奖号码只能有一个“+”"},
        {"1 2 3 4 x + 1 2", "开奖号码中的“x”不是号码"},
        {"1 2 3 4 5 + 1 99999999999", "开奖后区号码99999999999超出范围，应为1到12"},
    };
    for (const auto& expected : kRefused) {
        SCOPED_TRACE(expected.text);
        const bet::ReadDraw read = bet::ReadDrawNotation(expected.text);
        EXPECT_FALSE(read.draw);
        EXPECT_EQ(read.error, expected.error);
    }
}

// Written back in ascending order with two digits, and read back to the same numbers.
TEST(TicketNotation, WritesTheNumbersBack) {
    const struct {
        std::string text;
        std::string notation;
    } kCases[] = {
        {"7 1 2|03 4 5 6 8+5|2 12", "01 02 07 | 03 04 05 06 08 + 05 | 02 12"},
        {"35,3,8 , 15 22 + 9 4", "03 08 15 22 35 + 04 09"},
        {"1 2 3 4 | + 5 |", "01 02 03 04 | + 05 |"},
    };
    for (const auto& expected : kCases) {
        SCOPED_TRACE(expected.text);
        const bet::ReadTicket read = bet::ReadTicketNotation(expected.text);
        ASSERT_TRUE(read.ticket);
        EXPECT_EQ(bet::TicketNotation(*read.ticket), expected.notation);
        const bet::ReadTicket again = bet::ReadTicketNotation(expected.notation);
        ASSERT_TRUE(again.ticket);
        EXPECT_EQ(bet::TicketNotation(*again.ticket), expected.notation);
    }
    const bet::ReadDraw draw = bet::ReadDrawNotation("33 3 28 15 22 + 12 5");
    ASSERT_TRUE(draw.draw);
    EXPECT_EQ(bet::DrawNotation(*draw.draw), "03 15 22 28 33 + 05 12");
}

}  // namespace
