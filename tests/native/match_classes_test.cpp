#include "arith/match_classes.h"

#include <gtest/gtest.h>

namespace {

using bet::Zone;

TEST(ZoneWays, CompoundZoneSplitsIntoDrawnAndMissedNumbers) {
    const Zone seven{5, 0, 7, 0, 5};  // 7 chosen, all 5 drawn among them
    EXPECT_EQ(bet::ZoneBets(seven), 21);
    EXPECT_EQ(bet::ZoneWays(seven, 5), 1);
    EXPECT_EQ(bet::ZoneWays(seven, 4), 10);
    EXPECT_EQ(bet::ZoneWays(seven, 3), 10);
    EXPECT_EQ(bet::ZoneWays(seven, 2), 0);  // only two numbers missed
}

TEST(ZoneWays, BankersAlwaysCount) {
    const Zone bankers{5, 2, 10, 2, 3};  // both bankers and 3 of 10 drags drawn
    EXPECT_EQ(bet::ZoneBets(bankers), 120);
    EXPECT_EQ(bet::ZoneWays(bankers, 5), 1);
    EXPECT_EQ(bet::ZoneWays(bankers, 4), 21);
    EXPECT_EQ(bet::ZoneWays(bankers, 3), 63);
    EXPECT_EQ(bet::ZoneWays(bankers, 2), 35);
    EXPECT_EQ(bet::ZoneWays(bankers, 1), 0);  // fewer hits than drawn bankers
}

TEST(CountClasses, IsTheProductOfTheZonesWays) {
    const Zone basic{5, 0, 6, 0, 5};
    const Zone special{2, 1, 3, 1, 1};  // one banker, drawn; one of three drags drawn
    const bet::ClassCounts counts = bet::CountClasses(basic, special);
    EXPECT_EQ(counts[5][2], 1);
    EXPECT_EQ(counts[5][1], 2);
    EXPECT_EQ(counts[5][0], 0);
    EXPECT_EQ(counts[4][2], 5);
    EXPECT_EQ(counts[4][1], 10);
    EXPECT_EQ(counts[3][1], 0);
}

TEST(MatchClassName, DigitsAroundAPlus) {
    EXPECT_EQ(bet::MatchClassName(5, 2), "5+2");
    EXPECT_EQ(bet::MatchClassName(0, 0), "0+0");
}

}  // namespace
