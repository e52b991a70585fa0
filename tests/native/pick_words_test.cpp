// pick's words read and its answer: the numbers in the ticket notation's zones, the shape and
// the count; the lines in the notation with the totals, and each refusal worded.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "commands/pick_arguments.h"
#include "commands/pick_report.h"
#include "test_random_sources.h"

namespace {

using betcalc::PickNumbers;
using betcalc::ReadPickNumbers;

// Numbers before the plus are basic and those after it special; without a plus they are all basic.
// Either side may be empty, and so may the whole text, which is a valid choice of no numbers and
// not an error. Commas and full-width digits, spaces and plus signs read like the plain ones.
TEST(ReadPickNumbers, TheZonesAsTheTicketNotationWritesThem) {
    struct Case {
        const char* text;
        std::vector<int32_t> basic;
        std::vector<int32_t> special;
    };
    const Case cases[] = {
        {"03 08 + 05", {3, 8}, {5}},
        {"+ 11 12", {}, {11, 12}},
        {"20 21 22", {20, 21, 22}, {}},
        {"1,35+12", {1, 35}, {12}},
        {"０３　０８＋０５", {3, 8}, {5}},
        {"", {}, {}},
        {"+", {}, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        const auto read = ReadPickNumbers("--include", each.text);
        ASSERT_TRUE(read.numbers.has_value()) << read.error;
        EXPECT_EQ(read.numbers->basic, each.basic);
        EXPECT_EQ(read.numbers->special, each.special);
    }
}

// Numbers out of range get the ticket's own wording without the option's name, while a text of the
// wrong form is refused under the option it was given to.
TEST(ReadPickNumbers, RefusedAsATicketsNumbersAre) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"36", "前区号码36超出范围，应为1到35"},
        {"0 + 1", "前区号码0超出范围，应为1到35"},
        {"+ 13", "后区号码13超出范围，应为1到12"},
        {"01 | 02 + 03", "--exclude: numbers only, without \"|\""},
    };
    for (const auto& each : cases) {
        const auto read = ReadPickNumbers("--exclude", each.text);
        EXPECT_FALSE(read.numbers.has_value()) << each.text;
        EXPECT_EQ(read.error, each.error);
    }
    const auto words = ReadPickNumbers("--include", "three");
    EXPECT_FALSE(words.numbers.has_value());
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the rest of the wording free.
    EXPECT_EQ(words.error.rfind("--include: ", 0), 0U) << words.error;
}

TEST(ReadPickShape, CountsAroundThePlus) {
    EXPECT_EQ(betcalc::ReadPickShape("7+3")->basic, 7);
    EXPECT_EQ(betcalc::ReadPickShape("7+3")->special, 3);
    EXPECT_EQ(betcalc::ReadPickShape(" 18 ＋ 2 ")->basic, 18);
    // Both counts and exactly one plus are required, and a count can be refused for its size, as
    // in 100+2.
    for (const char* text : {"7", "7+", "+3", "7-3", "7+3+1", "x+2", "100+2", ""}) {
        EXPECT_FALSE(betcalc::ReadPickShape(text).has_value()) << text;
    }
}

TEST(ReadPickCount, DigitsOnly) {
    EXPECT_EQ(betcalc::ReadPickCount("5"), 5);
    EXPECT_EQ(betcalc::ReadPickCount("１０"), 10);
    // Zero is read as a value, distinct from the empty result for text that is no count.
    EXPECT_EQ(betcalc::ReadPickCount("0"), 0);
    // The last text is all digits but past what a 32-bit count holds, so it must be refused and
    // not wrapped to another number.
    for (const char* text : {"", "-1", "five", "2.5", "99999999999"}) {
        EXPECT_FALSE(betcalc::ReadPickCount(text).has_value()) << text;
    }
}

TEST(PickReport, TheLinesInTheNotationAndTheTotals) {
    // The first five numbers and the first two of each zone's draws, as the scripted remainders
    // give them: 0 below each count left.
    std::vector<uint32_t> draws;
    // One entry per number drawn, each the count still left: five from the basic zone, then two
    // from the special. The script must follow the order in which the picker asks. A remainder of
    // 0 takes the lowest number left each time, hence 01 to 05 and 01 02.
    for (uint32_t left : {35U, 34U, 33U, 32U, 31U, 12U, 11U}) {
        draws.push_back(bet_test::DrawFor(left, 0));
    }
    bet_test::ScriptedSource source(draws);
    const betcalc::Outcome outcome = betcalc::PickAnswer(bet::PickChoice{}, 1, source);
    ASSERT_TRUE(std::holds_alternative<betcalc::json::Object>(outcome));
    EXPECT_EQ(betcalc::json::Write(std::get<betcalc::json::Object>(outcome)),
              R"({"picks": ["01 02 03 04 05 + 01 02"], "possible": 21425712, "shape": "5+2", )"
              R"("bets": 1, "cost": 2})");
}

TEST(PickReport, TheBetsOfACompoundShape) {
    // Only totals and shape are checked, and these do not depend on which numbers the seed yields.
    bet_test::SplitMixSource source(7);
    // Each zone lists the numbers to include, those to exclude, and how many to pick.
    const bet::PickChoice choice{{{}, {}, 7}, {{}, {}, 3}};
    const betcalc::Outcome outcome = betcalc::PickAnswer(choice, 2, source);
    ASSERT_TRUE(std::holds_alternative<betcalc::json::Object>(outcome));
    const auto& values = std::get<betcalc::json::Object>(outcome);
    // A 7+3 pick holds C(7, 5) * C(3, 2) = 21 * 3 = 63 single bets, so two picks make 126 bets,
    // and at 2 a bet they cost 252.
    EXPECT_EQ(std::get<int64_t>(values.Find("bets")->data()), 2 * 21 * 3);
    EXPECT_EQ(std::get<int64_t>(values.Find("cost")->data()), 2 * 2 * 21 * 3);
    EXPECT_EQ(std::get<std::string>(values.Find("shape")->data()), "7+3");
}

TEST(PickReport, EachRefusalInThePlayersWords) {
    // In the fourth row all five basic numbers and one special are fixed, leaving 11 choices for
    // the other special number, so 12 different picks cannot be made. In the last, 159 picks of 63
    // bets make 10017 bets, though C(35, 7) * C(12, 3) = 6724520 * 220 picks are possible.
    const struct {
        bet::PickChoice choice;
        int32_t count;
        const char* message;
        int64_t possible;
    } cases[] = {
        {{{{4, 4}, {}, 5}, {{}, {}, 2}}, 1, "前区号码04重复", 0},
        {{{{3, 8}, {8}, 5}, {{}, {}, 2}}, 1, "前区号码08不能既定胆又杀号", 0},
        {{{{}, {}, 5}, {{1, 2, 3}, {}, 2}}, 1, "后区定胆3个，多于每注后区的2个号码", 0},
        {{{{1, 2, 3, 4, 5}, {}, 5}, {{1}, {}, 2}}, 12, "这样选只有11种不同的号码，选不出12注", 11},
        {{{{}, {}, 7}, {{}, {}, 3}},
         159,
         "投注太多了,玩命啊?! 不卖!!!彩票有风险,投资需谨慎!",
         6724520 * 220},
    };
    for (const auto& each : cases) {
        bet_test::SplitMixSource source(1);
        const betcalc::Outcome outcome = betcalc::PickAnswer(each.choice, each.count, source);
        ASSERT_TRUE(std::holds_alternative<betcalc::Refusal>(outcome));
        const auto& refusal = std::get<betcalc::Refusal>(outcome);
        EXPECT_EQ(refusal.status, 1);
        EXPECT_EQ(refusal.message, each.message);
        // A 0 in the table means that the row makes no claim about the count carried.
        if (each.possible > 0) {
            EXPECT_EQ(std::get<int64_t>(refusal.carried.Find("possible")->data()), each.possible);
        }
        // A refusal must not carry picks, even where some could have been drawn before the limit
        // was met.
        EXPECT_EQ(refusal.carried.Find("picks"), nullptr);
    }
}

}  // namespace
