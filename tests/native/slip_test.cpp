// A slip's lines as the ticket notation splits them, and its totals against each line's own.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include <string>
#include <vector>

#include "arith/prize_summary.h"
#include "ticket/slip.h"
#include "ticket/ticket_notation.h"

namespace {

using Lines = std::vector<std::string>;

TEST(SlipLines, SplitAtLineBreaksAndSemicolonsLeavingBlankLinesOut) {
    const struct {
        std::string text;
        Lines lines;
    } kCases[] = {
        {"1 2 3 4 5 + 1 2", {"1 2 3 4 5 + 1 2"}},
        {"a;b", {"a", "b"}},
        {"a\nb\r\nc\rd", {"a", "b", "c", "d"}},
        {"a；b", {"a", "b"}},
        {"a;\n\n ;\t\nb\n", {"a", "b"}},
        {";a", {"a"}},
        {" a ; b ", {" a ", " b "}},
        // Typed by an input method: the line is given plain.
        {"１ ２；３＋４", {"1 2", "3+4"}},
        {"", {""}},
        {" ;\n\t", {""}},
    };
    for (const auto& expected : kCases) {
        EXPECT_EQ(bet::SlipLines(expected.text), expected.lines) << expected.text;
    }
}

bet::TicketAnswer Checked(const std::string& ticket, const std::string& draw,
                          const bet::PrizeRules& rules) {
    const bet::ReadTicket read = bet::ReadTicketNotation(ticket);
    const bet::ReadDraw drawn = bet::ReadDrawNotation(draw);
    EXPECT_TRUE(read.ticket && drawn.draw) << ticket;
    return bet::CheckTicket(*read.ticket, drawn.draw, rules);
}

// Each line's prize summary is the prize its text shows, and the slip's total adds the letters
// and the yuan of all lines.
TEST(SlipTotals, AddTheLinesBetsCostAndPrize) {
    const struct {
        Lines lines;
        bet::PrizeRules rules;
        std::string prize;
        int64_t bets;
        int64_t cost;
    } kCases[] = {
        {{"3 15 22 28 33 + 5 12", "3 8 15 22 27 31 + 4 9"}, {}, "a+15", 7, 14},
        {{"1 | 3 15 22 28 30 + 5 12", "3 15 22 28 33 + 5 11"}, {}, "b+3800", 6, 12},
        {{"3 15 22 28 33 + 5 12", "3 15 22 28 33 + 5 11", "3 15 22 28 34 + 5 12"},
         {.addOn = true, .multiple = 2},
         "3.2a+3.2b+6000",
         3,
         18},
        {{"3 15 22 28 34 + 5 12", "3 15 22 28 33 + 1 2"},
         {.edition = bet::Edition::k2014},
         "2c",
         2,
         4},
        {{"1 2 4 6 7 + 1 2", "1 2 4 6 8 + 1 3"}, {}, "0", 2, 4},
    };
    for (const auto& expected : kCases) {
        SCOPED_TRACE(expected.prize);
        bet::SlipTotals totals;
        for (const std::string& line : expected.lines) {
            const bet::TicketAnswer answer =
                Checked(line, "03 15 22 28 33 + 05 12", expected.rules);
            ASSERT_EQ(answer.status, bet::TicketStatus::kPriced) << line;
            EXPECT_EQ(bet::PrizeText(answer.prize), answer.texts.prize) << line;
            EXPECT_EQ(std::to_string(answer.bets), answer.texts.betCount);
            EXPECT_EQ(std::to_string(answer.costYuan), answer.texts.cost);
            totals.Add(answer);
        }
        EXPECT_EQ(bet::PrizeText(totals.prize), expected.prize);
        EXPECT_EQ(totals.bets, expected.bets);
        EXPECT_EQ(totals.costYuan, expected.cost);
    }
}

// A slip may hold any number of lines, so its sums may pass their types: the letters' counts
// 32 bits, the yuan 64. Up to the largest value they are exact; one past it, the totals are
// flagged as too large.
TEST(SlipTotals, AreExactUpToTheirTypesAndFlaggedPastThem) {
    using Line = bet::TicketAnswer;
    using Totals = bet::SlipTotals;
    constexpr int64_t kMax32 = std::numeric_limits<int32_t>::max();
    constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
    const struct {
        const char* name;
        int64_t largest;
        void (*set)(Line&, int64_t);
        int64_t (*get)(const Totals&);
    } kFields[] = {
        {"cost", kMax64, [](Line& line, int64_t v) { line.costYuan = v; },
         [](const Totals& totals) { return totals.costYuan; }},
        {"fixed", kMax64, [](Line& line, int64_t v) { line.prize.fixedYuan = v; },
         [](const Totals& totals) { return totals.prize.fixedYuan; }},
        {"a", kMax32, [](Line& line, int64_t v) { line.prize.a = static_cast<int32_t>(v); },
         [](const Totals& totals) { return int64_t{totals.prize.a}; }},
        {"b", kMax32, [](Line& line, int64_t v) { line.prize.b = static_cast<int32_t>(v); },
         [](const Totals& totals) { return int64_t{totals.prize.b}; }},
        {"c", kMax32, [](Line& line, int64_t v) { line.prize.c = static_cast<int32_t>(v); },
         [](const Totals& totals) { return int64_t{totals.prize.c}; }},
    };
    for (const auto& field : kFields) {
        for (const int64_t over : {0, 1}) {
            SCOPED_TRACE(std::string(field.name) + (over == 1 ? " one past" : " at the largest"));
            // The first line brings the field to 99 below its largest value, the second 99 more.
            const auto lineOf = [&field](int64_t amount) {
                Line line;
                line.bets = 1;
                field.set(line, amount);
                return line;
            };
            Totals totals;
            totals.Add(lineOf(field.largest - 99));
            totals.Add(lineOf(99 + over));
            EXPECT_EQ(totals.tooLarge, over == 1);
            if (over == 0) {
                EXPECT_EQ(field.get(totals), field.largest);
                EXPECT_EQ(totals.bets, 2);
            }
        }
    }
}

}  // namespace
