/*
 * Checks the counting of single bets by hits in a zone of bankers, which are in every bet, and
 * drags, which fill the remaining places. A separate walk over the drag subsets is the reference
 * for small zones; worked cases then pin the counts, the product of two zones' ways and the class
 * names. A Zone is written as pick, bankers, drags, banker hits, drag hits.
 */
#include "arith/match_classes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <string>

namespace {

using bet::Zone;

// Counts the zone's ways by hits by going through every choice of drags: the first dragHits
// drags are the drawn ones.
std::array<int32_t, 6> EnumerateWays(const Zone& zone) {
    std::array<int32_t, 6> ways{};
    const uint32_t drawn = (1u << zone.dragHits) - 1;
    for (uint32_t choice = 0; choice < (1u << zone.drags); ++choice) {
        if (std::popcount(choice) == zone.pick - zone.bankers) {
            // Every choice shares the bankers' hits. With 3 drag hits `drawn` is 0b111, so the
            // choice 0b1011 adds 2.
            ++ways[zone.bankerHits + std::popcount(choice & drawn)];
        }
    }
    return ways;
}

TEST(ZoneWays, AgreesWithEnumeratingEveryChoice) {
    for (int32_t pick : {5, 2}) {
        for (int32_t bankers = 0; bankers < pick; ++bankers) {
            // Starting at pick - bankers ensures at least one bet; `dragHits` stops at pick -
            // bankerHits because a zone draws only `pick` numbers.
            for (int32_t drags = pick - bankers; drags <= 16; ++drags) {
                for (int32_t bankerHits = 0; bankerHits <= bankers; ++bankerHits) {
                    for (int32_t dragHits = 0; dragHits <= std::min(drags, pick - bankerHits);
                         ++dragHits) {
                        const Zone zone{pick, bankers, drags, bankerHits, dragHits};
                        const std::array<int32_t, 6> expected = EnumerateWays(zone);
                        for (int32_t hits = 0; hits <= pick; ++hits) {
                            ASSERT_EQ(bet::ZoneWays(zone, hits), expected[hits])
                                << pick << ' ' << bankers << ' ' << drags << ' ' << bankerHits
                                << ' ' << dragHits << " hits " << hits;
                        }
                    }
                }
            }
        }
    }
}

TEST(ZoneWays, CompoundZoneSplitsIntoDrawnAndMissedNumbers) {
    // Four hits take 4 of the 5 drawn and 1 of the 2 missed, 5 · 2 = 10; the three classes add up
    // to all 21 bets.
    const Zone seven{5, 0, 7, 0, 5};  // 7 chosen, all 5 drawn among them
    EXPECT_EQ(bet::ZoneBets(seven), 21);
    EXPECT_EQ(bet::ZoneWays(seven, 5), 1);
    EXPECT_EQ(bet::ZoneWays(seven, 4), 10);
    EXPECT_EQ(bet::ZoneWays(seven, 3), 10);
    EXPECT_EQ(bet::ZoneWays(seven, 2), 0);  // only two numbers missed
}

TEST(ZoneWays, BankersAlwaysCount) {
    // Three places are filled from 10 drags. Four hits take 2 of the 3 drawn and 1 of the 7
    // missed: 3 · 7 = 21.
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
    // Only one basic number missed, so 3 hits cannot occur; 4+1 is 5 · 2 = 10.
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
