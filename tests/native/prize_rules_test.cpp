// The editions' tables, the add-on and multiples on rows worked out by hand, the notation of
// letters with a factor, and the cap that keeps counting single bets.
#include "arith/prize_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "arith/prize_summary.h"
#include "compound/compound_bet.h"
#include "front_banker/front_banker_bet.h"

namespace {

using bet::Edition;
using bet::PrizeRules;

// The braces of the rules hold edition, high pool, add-on and multiple in that order; what a row
// leaves out keeps its default, so {} stands for the 2007 edition. For 2019 with the add-on,
// doubled, the cost is 63 * 3 * 2 = 378, and 1.8a and 38300 become 3.6a and 76600.
struct HandRow {
    PrizeRules rules;
    std::string cost;
    std::string cell52;  // the 5+2 cell of compound 7 3
    // Shows which fixed prizes the add-on raises. In 2009 the 3000 for 4+0 gains half and becomes
    // 4500, while the 150 for 3+0 stays, so 3150 turns into 4650. In 2019 the add-on leaves this
    // cell as it is.
    std::string cell50;
    // The add-on changes this cell in no row; the high pool and the multiple do.
    std::string cell02;
};

// Compound 7 3 has 63 single bets. Cell 5+2 holds 1 of 5+2, 2 of 5+1, 10 of 4+2, 20 of 4+1,
// 10 of 3+2 and 20 of 3+1; cell 5+0 holds 3 of 5+0, 30 of 4+0 and 30 of 3+0; cell 0+2 holds 21
// of 0+2 (and 42 of 0+1, which wins nothing).
const HandRow kHandRows[] = {
    // 30000 + 10000 + 2000 + 200; 3c + 6000 + 150.
    {{}, "126", "a+2b+42200", "3c+6150", "105"},
    {{Edition::k2007, false, true, 1}, "189", "1.6a+3.2b+42200", "4.8c+6150", "105"},
    // 30000 + 12000 + 1000 + 200, half again with the add-on.
    {{Edition::k2009}, "126", "a+2b+43200", "3c+3150", "105"},
    {{Edition::k2009, false, true, 1}, "189", "1.6a+3.2b+64800", "4.8c+4650", "105"},
    // 4+2 is the c level: 4000 + 2000 + 200; 30 * 10 + 150.
    {{Edition::k2014}, "126", "a+2b+10c+6200", "3c+450", "105"},
    {{Edition::k2014, false, true, 1}, "189", "1.6a+3.2b+16c+9300", "4.8c+600", "105"},
    // 30000 + 6000 + 2000 + 300; 30000 + 3000 + 150.
    {{Edition::k2019}, "126", "a+2b+38300", "33150", "105"},
    {{Edition::k2019, false, true, 1}, "189", "1.8a+3.6b+38300", "33150", "105"},
    // 50000 + 6000 + 1500 + 300; 15000 + 4500 + 150.
    {{Edition::k2026}, "126", "a+2b+57800", "19650", "105"},
    {{Edition::k2026, false, true, 1}, "189", "1.8a+3.6b+57800", "19650", "105"},
    // 66660 + 7600 + 2000 + 360; 19998 + 6000 + 210; 21 * 7.
    {{Edition::k2026, true}, "126", "a+2b+76620", "26208", "147"},
    {{Edition::k2026, true, true, 1}, "189", "1.8a+3.6b+76620", "26208", "147"},
    // Multiples: everything but the single bets times K.
    {{Edition::k2019, false, true, 2}, "378", "3.6a+7.2b+76600", "66300", "210"},
    {{Edition::k2014, false, true, 99},
     "18711",
     "158.4a+316.8b+1584c+920700",
     "475.2c+59400",
     "10395"},
    {{Edition::k2007, false, false, 10}, "1260", "10a+20b+422000", "30c+61500", "1050"},
    // The pool level means nothing outside 2026.
    {{Edition::k2019, true}, "126", "a+2b+38300", "33150", "105"},
};

// The bet count stays 63 in each row, since a multiple scales the cost and the prizes but not the
// number of single bets.
TEST(PrizeRules, CompoundSevenThreeUnderEachEdition) {
    for (const HandRow& row : kHandRows) {
        SCOPED_TRACE(testing::Message()
                     << bet::EditionTable(row.rules.edition).name << " high " << row.rules.poolHigh
                     << " add-on " << row.rules.addOn << " x" << row.rules.multiple);
        const bet::CompoundResult result = bet::QueryCompoundBet(7, 3, row.rules);
        ASSERT_EQ(result.outcome, bet::CompoundOutcome::kComputed);
        EXPECT_EQ(result.texts.betCount, "63");
        EXPECT_EQ(result.texts.cost, row.cost);
        // Cells are picked by position: 0 is 5+2, 2 is 5+0 and 12 is 0+2. A change in the order of
        // the prize classes would make these checks read other cells.
        EXPECT_EQ(result.texts.prizes[0], row.cell52);
        EXPECT_EQ(result.texts.prizes[2], row.cell50);
        EXPECT_EQ(result.texts.prizes[12], row.cell02);
    }
}

// Comparing the two results covers each cell, but would still pass if the default and the 2007
// edition went wrong together. The literal cost and first cell pin the values themselves.
TEST(PrizeRules, DefaultIsTheWindowsTable) {
    const bet::CompoundResult implicit = bet::QueryCompoundBet(7, 3);
    const bet::CompoundResult explicit2007 = bet::QueryCompoundBet(7, 3, {Edition::k2007});
    EXPECT_EQ(implicit.texts.prizes, explicit2007.texts.prizes);
    EXPECT_EQ(implicit.texts.cost, "126");
    EXPECT_EQ(implicit.texts.prizes[0], "a+2b+42200");
}

// Factors are in hundredths, for a, b and c in that order. A letter shows its count times its
// factor, without trailing zeros: 10 * 160 is 1600 and gives "16a", 3 * 105 is 315 and gives
// "3.15c". A product of exactly one shows the bare letter, and a count of zero shows nothing
// whatever its factor. The row of 6600000000 needs a fixed sum wider than 32 bits.
TEST(PrizeText, LettersWithAFactor) {
    const auto factors = [](int32_t a, int32_t b, int32_t c) { return std::array{a, b, c}; };
    const struct {
        bet::PrizeSummary summary;
        std::string text;
    } kCases[] = {
        {{1, 0, 0, 0, factors(160, 160, 160)}, "1.6a"},
        {{2, 0, 0, 0, factors(160, 160, 160)}, "3.2a"},
        {{0, 2, 0, 5, factors(180, 180, 100)}, "3.6b+5"},
        {{10, 0, 0, 0, factors(160, 100, 100)}, "16a"},
        {{5, 5, 0, 0, factors(180, 180, 100)}, "9a+9b"},
        {{99, 0, 0, 0, factors(180, 100, 100)}, "178.2a"},
        {{1, 1, 1, 0, factors(100, 160, 100)}, "a+1.6b+c"},
        {{0, 0, 3, 0, factors(100, 100, 105)}, "3.15c"},
        {{0, 0, 0, 6'600'000'000, factors(180, 180, 160)}, "6600000000"},
        {{0, 0, 0, 0, factors(180, 180, 160)}, "0"},
    };
    for (const auto& notation : kCases) {
        EXPECT_EQ(bet::PrizeText(notation.summary), notation.text);
    }
}

TEST(Editions, NamesAndFirstDraws) {
    // Listed in the order of kEditions, because the loop compares the two by index.
    const std::pair<std::string_view, std::string_view> kExpected[] = {{"2007", "07001"},
                                                                       {"2009", "10015"},
                                                                       {"2014", "14052"},
                                                                       {"2019", "19019"},
                                                                       {"2026", "26014"}};
    // An assertion rather than an expectation: with more editions than expected rows, the loop
    // would read past the end of kExpected.
    ASSERT_EQ(bet::kEditions.size(), std::size(kExpected));
    for (size_t i = 0; i < bet::kEditions.size(); ++i) {
        EXPECT_EQ(bet::kEditions[i].name, kExpected[i].first);
        EXPECT_EQ(bet::kEditions[i].firstDraw, kExpected[i].second);
        EXPECT_EQ(bet::EditionNamed(kExpected[i].first), bet::kEditions[i].edition);
        EXPECT_EQ(bet::kEditions[i].hasHighPool, kExpected[i].first == "2026");
    }
    // Names must match in full: a year between editions, a shortened year, a trailing space and
    // the enumerator's spelling are all refused.
    for (const std::string_view unknown : {"", "2008", "07", "2019 ", "k2019"}) {
        EXPECT_FALSE(bet::EditionNamed(unknown).has_value()) << unknown;
    }
}

// Walks each edition's levels once, collecting the letters in order and the hit classes in a set,
// then compares both with what is expected.
TEST(Editions, LettersInLevelOrderAndEachWinningClassOnce) {
    for (const bet::PrizeEdition& edition : bet::kEditions) {
        SCOPED_TRACE(edition.name);
        std::string letters;
        std::set<std::pair<int32_t, int32_t>> classes;
        for (const bet::PrizeLevel& level : edition.levels) {
            // A level with a letter has a floating prize, so its fixed price must be 0.
            if (level.letter != '\0') {
                letters += level.letter;
                EXPECT_EQ(level.yuan, 0);
            }
            for (const bet::MatchClass& each : level.Classes()) {
                // The insertion fails when the class is already in the set, which catches one
                // class placed in two levels.
                EXPECT_TRUE(classes.insert({each.basicHits, each.specialHits}).second);
            }
        }
        // Relies on the enumerators rising with the years: 2007, 2009 and 2014 have a c level,
        // 2019 and 2026 do not.
        EXPECT_EQ(letters, edition.edition >= Edition::k2019 ? "ab" : "abc");
        std::set<std::pair<int32_t, int32_t>> winning;
        for (const bet::MatchClass& each : bet::kPrizeTable) {
            winning.insert({each.basicHits, each.specialHits});
        }
        // Equality works both ways: an edition may neither miss a class of kPrizeTable nor pay one
        // that is not in it.
        EXPECT_EQ(classes, winning);
    }
}

TEST(PrizeRules, CapCountsSingleBetsWhateverTheMultiple) {
    const PrizeRules widest{Edition::k2026, true, true, 99};
    // Choosing 5 of 10 and 2 of 9 gives 252 * 36 = 9072 single bets, which pass even though the
    // multiple of 99 makes 898128 of them.
    const bet::CompoundResult largest = bet::QueryCompoundBet(10, 9, widest);
    ASSERT_EQ(largest.outcome, bet::CompoundOutcome::kComputed);
    EXPECT_EQ(largest.texts.betCount, "9072");
    EXPECT_EQ(largest.texts.cost, "2694384");  // 9072 * 3 * 99
    // One more special number gives 252 * 45 = 11340 single bets, refused at a multiple of 1. The
    // cap thus lies between the two counts.
    EXPECT_EQ(bet::QueryCompoundBet(10, 10, {Edition::k2019}).outcome,
              bet::CompoundOutcome::kOverCap);
    // One banker with 34 others leaves 4 to choose, so 46376 * 66 = 3060816 single bets. A refused
    // query must leave the cost text empty.
    const bet::BankerBetResult over = bet::QueryFrontBankerBet({1, 34, 12, 0, 0, 0}, widest);
    EXPECT_EQ(over.outcome, bet::QueryOutcome::kOverCap);
    EXPECT_TRUE(over.texts.cost.empty());
}

// The largest fixed total of any bet within the forms' ranges, found by a search over them:
// front 3 17 12 with 3, 2 and 2 drawn under the high 2026 pool, 1 089 825 yuan, here times 99.
// 5+2 once, 5+1 20 times; the fixed part is 45 of 5+0 and the lower classes.
TEST(PrizeRules, LargestTotalTimesTheLargestMultiple) {
    // With all three bankers drawn, the 136 basic sets split into 1 with five hits, 30 with four
    // and 105 with three; the 66 special pairs split into 1, 20 and 45 with two, one and no hits.
    // Each class count is a product of the two, such as 30 * 20 = 600 of 4+1.
    const bet::BankerBetResult result =
        bet::QueryFrontBankerBet({3, 17, 12, 3, 2, 2}, {Edition::k2026, true, false, 99});
    ASSERT_EQ(result.outcome, bet::QueryOutcome::kComputed);
    EXPECT_EQ(result.texts.betCount, "8976");  // 136 * 66
    EXPECT_EQ(result.texts.cost, "1777248");
    // The multiple reaches letters and fixed sum alike: 20 * 99 = 1980 for b and 1089825 * 99 =
    // 107892675.
    EXPECT_EQ(result.texts.prize, "99a+1980b+107892675");
}

}  // namespace
