/*
 * Checks the three answers a compound bet query can give: computed, over the cap, or reset to 5 +
 * 2. The tests pass two counts to QueryCompoundBet and compare the outcome, message, counts and
 * display texts, with no state carried between calls. Computed results are held against a table of
 * literal texts, while the other two outcomes must leave the texts blank, which one shared helper
 * checks. The last test locates the cap from both sides for each special count.
 */
#include "compound/compound_bet.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>

namespace {

using bet::CompoundOutcome;
using bet::CompoundResult;
using bet::QueryCompoundBet;

struct CompoundRow {
    uint32_t basic;
    uint32_t special;
    std::string bets;
    std::string cost;
    // Kept as text because the amounts of 5+2, 5+1 and 5+0 stay symbolic as a, b and c, as in
    // "2b+c".
    std::array<std::string, 13> prizes;  // 5+2 ... 0+2
};

// A bet takes 5 basic and 2 special numbers and costs 2, so 7 + 3 gives 21 * 3 = 63 bets for 126.
// When 5+2 is hit, the basic picks split into 1, 10 and 10 with 5, 4 and 3 hits, the special picks
// into 1 and 2 with 2 and 1 hits. That makes a+2b plus 10*3000 + 20*500 + 10*200 + 20*10 = 42200.
const CompoundRow kRows[] = {
    {5, 2, "1", "2", {"a", "b", "c", "3000", "500", "200", "200", "10", "5", "10", "5", "5", "5"}},
    {5,
     3,
     "3",
     "6",
     {"a+2b", "2b+c", "3c", "4000", "1200", "600", "220", "25", "15", "20", "10", "5", "5"}},
    {6,
     2,
     "6",
     "12",
     {"a+15000", "b+2500", "c+1000", "6800", "1040", "420", "630", "45", "15", "50", "20", "30",
      "30"}},
    {7,
     3,
     "63",
     "126",
     {"a+2b+42200", "2b+c+12250", "3c+6150", "14760", "3960", "1980", "1575", "270", "90", "255",
      "100", "105", "105"}},
    {6,
     12,
     "396",
     "792",
     {"a+20b+45c+110000", "11b+55c+82500", "66c+66000", "46500", "34540", "27720", "2205", "1320",
      "990", "450", "220", "30", "30"}},
    {10,
     9,
     "9072",
     "18144",
     {"a+14b+21c+407630", "8b+28c+266000", "36c+198000", "121830", "75600", "54000", "18375",
      "8820", "3780", "5460", "2240", "1260", "1260"}},
    {18,
     2,
     "8568",
     "17136",
     {"a+403910", "b+54600", "c+16900", "166670", "21560", "4620", "70140", "7875", "525", "45640",
      "2800", "42840", "42840"}},
};

TEST(CompoundBet, ResultTable) {
    for (const CompoundRow& row : kRows) {
        SCOPED_TRACE(std::to_string(row.basic) + " + " + std::to_string(row.special));
        const CompoundResult result = QueryCompoundBet(row.basic, row.special);
        // A row that is not computed ends the whole test here, so the rows after it are not
        // compared.
        ASSERT_EQ(result.outcome, CompoundOutcome::kComputed);
        EXPECT_TRUE(result.message.empty());
        EXPECT_EQ(result.basicCount, row.basic);
        EXPECT_EQ(result.specialCount, row.special);
        EXPECT_EQ(result.texts.basicCount, std::to_string(row.basic));
        EXPECT_EQ(result.texts.specialCount, std::to_string(row.special));
        EXPECT_EQ(result.texts.betCount, row.bets);
        EXPECT_EQ(result.texts.cost, row.cost);
        EXPECT_EQ(result.texts.prizes, row.prizes);
    }
}

// Leaves the message out, because an over-cap result carries one; callers compare it themselves.
bool AllTextsEmpty(const CompoundResult& result) {
    const bet::CompoundTexts& texts = result.texts;
    bool empty = texts.basicCount.empty() && texts.specialCount.empty() && texts.betCount.empty() &&
                 texts.cost.empty();
    for (const std::string& prize : texts.prizes) {
        empty = empty && prize.empty();
    }
    return empty;
}

TEST(CompoundBet, OverCapKeepsTheCountsAndBlanksEveryText) {
    // 10 + 10 makes 252 * 45 = 11340 bets, against 9072 for 10 + 9 in the table above. 35 + 12 has
    // both counts at their upper bounds, so it must be refused for its size and not reset.
    for (const auto& [basic, special] : {std::pair{10u, 10u}, {19u, 2u}, {35u, 12u}, {11u, 8u}}) {
        SCOPED_TRACE(std::to_string(basic) + " + " + std::to_string(special));
        const CompoundResult result = QueryCompoundBet(basic, special);
        EXPECT_EQ(result.outcome, CompoundOutcome::kOverCap);
        EXPECT_EQ(result.message, bet::kOverCapMessage);
        EXPECT_EQ(result.basicCount, basic);
        EXPECT_EQ(result.specialCount, special);
        EXPECT_TRUE(AllTextsEmpty(result));
    }
}

TEST(CompoundBet, CountOutOfRangeResetsBothCountsSilently) {
    // Basic counts run from 5 to 35 and special counts from 2 to 12. The values with the top bit
    // set would turn negative if handled as signed, and 0x80000005 would pass for 5 if that bit
    // were lost.
    for (const auto& [basic, special] : {std::pair{4u, 2u},
                                         {36u, 2u},
                                         {5u, 1u},
                                         {5u, 13u},
                                         {36u, 7u},
                                         {0u, 0u},
                                         {10u, 1u},
                                         {UINT_MAX, 12u},
                                         {18u, UINT_MAX},
                                         {0x80000005u, 2u}}) {
        SCOPED_TRACE(std::to_string(basic) + " + " + std::to_string(special));
        const CompoundResult result = QueryCompoundBet(basic, special);
        EXPECT_EQ(result.outcome, CompoundOutcome::kReset);
        EXPECT_TRUE(result.message.empty());
        EXPECT_EQ(result.basicCount, 5u);
        EXPECT_EQ(result.specialCount, 2u);
        EXPECT_TRUE(AllTextsEmpty(result));
    }
}

// The largest basic count still evaluated for each special count; one more is over the cap.
TEST(CompoundBet, LargestEvaluatedBetPerSpecialCount) {
    // Indexed by special count; the entries for 0 and 1 only fill the places below the loop's
    // start. For 7 specials, 11 basics make 462 * 21 = 9702 bets and are computed, while 12 make
    // 16632 and are refused.
    constexpr std::array<uint32_t, 13> kLargestBasic{0, 0, 18, 15, 13, 12, 11, 11, 10, 10, 9, 9, 9};
    for (uint32_t special = 2; special <= 12; ++special) {
        SCOPED_TRACE("special " + std::to_string(special));
        EXPECT_EQ(QueryCompoundBet(kLargestBasic[special], special).outcome,
                  CompoundOutcome::kComputed);
        EXPECT_EQ(QueryCompoundBet(kLargestBasic[special] + 1, special).outcome,
                  CompoundOutcome::kOverCap);
    }
}

}  // namespace
