// The prize levels' names as the draw announcements write them, for every level an edition has.
#include "arith/level_names.h"

#include <gtest/gtest.h>

namespace {

TEST(LevelName, AsTheAnnouncementsWriteThem) {
    const struct {
        int32_t level;
        std::string_view name;
    } kCases[] = {{1, "一等奖"}, {2, "二等奖"}, {3, "三等奖"},
                  {5, "五等奖"}, {8, "八等奖"}, {9, "九等奖"}};
    for (const auto& expected : kCases) {
        EXPECT_EQ(bet::LevelName(expected.level), expected.name) << expected.level;
    }
}

TEST(LevelName, EveryLevelOfEveryEditionHasOne) {
    // The 2019 table has nine levels (5+0, 4+2, 4+1, 3+2 and 4+0 each one of its own), the most
    // of any.
    EXPECT_EQ(bet::MostLevels(), 9u);
    for (const bet::PrizeEdition& edition : bet::kEditions) {
        for (size_t level = 1; level <= edition.levels.size(); ++level) {
            EXPECT_TRUE(bet::LevelName(static_cast<int32_t>(level)).ends_with("等奖"))
                << edition.name << ' ' << level;
        }
    }
}

}  // namespace
