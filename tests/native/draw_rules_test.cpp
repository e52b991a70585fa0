// The rules in force at each draw: every row of the shipped history announced the fixed amounts
// of its own edition and pool tier, and the rows at each edition's boundary tell the editions
// apart, so that a boundary moved by one draw fails.
#include "draws/draw_rules.h"
#include "draws/draws_csv.h"
#include "shipped_history.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using bet::DrawNumber;
using bet::DrawRecord;
using bet::Edition;

const bet::DrawHistory& History() {
    return bet_test::ShippedHistory();
}

// Whether every fixed amount the draw announced is the edition's for its level, at the pool
// tier (either tier when it is unknown); counts the amounts compared.
bool AnnouncedFixedAmountsAre(const DrawRecord& draw, Edition edition, std::optional<bool> high,
                              int* compared = nullptr) {
    const bet::PrizeEdition& table = bet::EditionTable(edition);
    for (size_t k = 0; k < bet::kMaxAnnouncedLevels; ++k) {
        const std::optional<int64_t> announced = draw.levels[k].yuan;
        if (!announced) {
            continue;
        }
        if (k >= table.levels.size()) {
            return false;
        }
        const bet::PrizeLevel& level = table.levels[k];
        if (level.letter != '\0') {
            continue;
        }
        const bool fits = high ? *announced == (*high ? level.highPoolYuan : level.yuan)
                               : *announced == level.yuan || *announced == level.highPoolYuan;
        if (!fits) {
            return false;
        }
        if (compared != nullptr) {
            ++*compared;
        }
    }
    return true;
}

TEST(DrawRules, EditionsBeginAtTheirFirstDraws) {
    const std::pair<DrawNumber, Edition> kCases[] = {
        {{7, 1}, Edition::k2007},    {{10, 14}, Edition::k2007}, {{10, 15}, Edition::k2009},
        {{14, 51}, Edition::k2009},  {{14, 52}, Edition::k2014}, {{19, 18}, Edition::k2014},
        {{19, 19}, Edition::k2019},  {{26, 13}, Edition::k2019}, {{26, 14}, Edition::k2026},
        {{26, 133}, Edition::k2026}, {{99, 1}, Edition::k2026},
    };
    for (const auto& [number, edition] : kCases) {
        EXPECT_EQ(bet::EditionAt(number), edition) << bet::DrawNumberText(number);
    }
}

TEST(DrawRules, EveryDrawAnnouncedItsEditionsFixedAmounts) {
    const auto draws = History().Draws();
    int compared = 0;
    for (size_t index = 0; index < draws.size(); ++index) {
        const DrawRecord& draw = draws[index];
        EXPECT_TRUE(AnnouncedFixedAmountsAre(draw, bet::EditionAt(draw.number),
                                             bet::PoolHighAt(History(), index), &compared))
            << bet::DrawNumberText(draw.number);
    }
    // Every draw with a prize table has several fixed levels.
    EXPECT_GT(compared, 2900 * 4);
}

TEST(DrawRules, TheDrawsAtEachBoundaryTellTheEditionsApart) {
    for (size_t e = 1; e < bet::kEditions.size(); ++e) {
        const DrawNumber first = bet::ReadDrawNumber(bet::kEditions[e].firstDraw).value();
        const size_t index = History().IndexOf(first).value();
        const DrawRecord& before = History().Draws()[index - 1];
        const DrawRecord& at = History().Draws()[index];
        const Edition earlier = bet::kEditions[e - 1].edition;
        const Edition later = bet::kEditions[e].edition;
        for (const std::optional<bool> high : {std::optional<bool>(), std::optional(false)}) {
            EXPECT_FALSE(AnnouncedFixedAmountsAre(before, later, high))
                << bet::DrawNumberText(before.number);
            EXPECT_FALSE(AnnouncedFixedAmountsAre(at, earlier, high))
                << bet::DrawNumberText(at.number);
        }
    }
}

TEST(DrawRules, ThePoolCarriedIntoA2026DrawSetsItsTier) {
    // Pools carried in: 26014 782,886,373; 26096 801,693,149; 26112 819,506,211; none into
    // 26114, 26113 having no pool.
    const std::pair<DrawNumber, std::optional<bool>> kCases[] = {
        {{26, 14}, false},
        {{26, 95}, false},
        {{26, 96}, true},
        {{26, 112}, true},
        {{26, 113}, false},
        {{26, 114}, std::nullopt},
        {{21, 50}, false},  // a pool of 804,858,111
                            // before, but the 2019
                            // rules have no tiers
        {{7, 1}, false},
    };
    for (const auto& [number, high] : kCases) {
        EXPECT_EQ(bet::PoolHighAt(History(), History().IndexOf(number).value()), high)
            << bet::DrawNumberText(number);
    }
}

TEST(DrawRules, EightHundredMillionCarriedInIsAlreadyHigh) {
    const auto tierAfter = [](std::string_view pool) {
        const std::string text =
            std::string(bet::kDrawsCsvHeader) + "\n26013,2026-01-31,03,05,06,23,26,01,04,," +
            std::string(pool) + ",,,,,,,,,,,,,,,,,,,,,,,,\n" +
            "26014,2026-02-02,16,18,23,34,35,01,06,,,,,,,,,,,,,,,,,,,,,,,,,,\n";
        const bet::DrawsRead read = bet::ReadDrawsCsv(text);
        EXPECT_TRUE(read.history) << read.fault.line;
        return bet::PoolHighAt(*read.history, 1);
    };
    EXPECT_EQ(tierAfter("799999999"), false);
    EXPECT_EQ(tierAfter("800000000"), true);
}

}  // namespace
