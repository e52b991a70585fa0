// betcalc ticket with a slip of several lines, run as a user would: each line answers as the
// same line alone, the totals add the lines up, and the first line that fails decides.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "betcalc_run.h"

namespace {

using bet_test::Betcalc;
using bet_test::ProgramRun;
using nlohmann::json;

constexpr char kDraw[] = "03 15 22 28 33 + 05 12";

std::vector<std::string> Args(const std::vector<std::string>& options, const std::string& ticket,
                              const char* draw) {
    std::vector<std::string> args = options;
    args.insert(args.begin(), "--json");
    args.emplace_back("ticket");
    args.push_back(ticket);
    if (draw != nullptr) {
        args.emplace_back(draw);
    }
    return args;
}

struct SlipCase {
    std::string slip;
    std::vector<std::string> lines;  // each line as it answers alone
    std::vector<std::string> options;
    const char* draw;
    std::string prize;  // the total, with a draw
};

const SlipCase kSlips[] = {
    // 3+0 of a single bet (5) and 0+4+2 of a front banker-drag (5 single bets of 4+2, 3800).
    {"03 08 15 22 27 + 04 09; 01 | 03 15 22 28 30 + 05 12",
     {"03 08 15 22 27 + 04 09", "01 | 03 15 22 28 30 + 05 12"},
     {},
     kDraw,
     "3805"},
    // Line breaks of any system, blank lines and a last line break; the 3+0 cell of 6 + 2.
    {"03 15 22 28 33 + 05 12\r\n\r\n03 08 15 22 27 31 + 04 09\n",
     {"03 15 22 28 33 + 05 12", "03 08 15 22 27 31 + 04 09"},
     {},
     kDraw,
     "a+15"},
    // As an input method types it, "；" included.
    {"０３ １５ ２２ ２８ ３３ ＋ ０５ １２；1 2 3 4 5 + 1 2",
     {"03 15 22 28 33 + 05 12", "1 2 3 4 5 + 1 2"},
     {},
     kDraw,
     "a"},
    // The letters keep their add-on factor when added up, times the multiple: 2 x 1.6a.
    {"03 15 22 28 33 + 05 12;03 15 22 28 33 + 05 11;03 15 22 28 34 + 05 12",
     {"03 15 22 28 33 + 05 12", "03 15 22 28 33 + 05 11", "03 15 22 28 34 + 05 12"},
     {"--addon", "--multiple", "2"},
     kDraw,
     "3.2a+3.2b+6000"},
    // Under 2014 5+0 and 4+2 are one level c: a 4+2 line and a 5+0 line make 2c.
    {"03 15 22 28 34 + 05 12;03 15 22 28 33 + 01 02",
     {"03 15 22 28 34 + 05 12", "03 15 22 28 33 + 01 02"},
     {"--rules", "2014"},
     kDraw,
     "2c"},
    // Without a draw, the bets and the cost alone.
    {"1 2 3 4 5 6 + 1 2;1 | 2 3 4 5 6 + 1 | 2 3",
     {"1 2 3 4 5 6 + 1 2", "1 | 2 3 4 5 6 + 1 | 2 3"},
     {},
     nullptr,
     ""},
};

TEST(BetcalcSlip, EachLineAnswersAsAloneAndTheTotalsAddUp) {
    for (const SlipCase& expected : kSlips) {
        SCOPED_TRACE(expected.slip);
        const ProgramRun run = Betcalc(Args(expected.options, expected.slip, expected.draw));
        ASSERT_EQ(run.exitStatus, 0) << run.out << run.err;
        const json slip = json::parse(run.out);
        ASSERT_EQ(slip.at("lines").size(), expected.lines.size());
        int64_t bets = 0;
        int64_t cost = 0;
        for (size_t i = 0; i < expected.lines.size(); ++i) {
            const ProgramRun alone =
                Betcalc(Args(expected.options, expected.lines[i], expected.draw));
            ASSERT_EQ(alone.exitStatus, 0) << expected.lines[i];
            const json line = json::parse(alone.out);
            EXPECT_EQ(slip.at("lines").at(i), line) << "line " << i + 1;
            bets += line.at("bets").get<int64_t>();
            cost += line.at("cost").get<int64_t>();
        }
        EXPECT_EQ(slip.at("bets").get<int64_t>(), bets);
        EXPECT_EQ(slip.at("cost").get<int64_t>(), cost);
        EXPECT_EQ(slip.size(), expected.draw != nullptr ? 4u : 3u) << run.out;
        if (expected.draw != nullptr) {
            EXPECT_EQ(slip.at("prize"), expected.prize);
        }
    }
}

TEST(BetcalcSlip, TextKeysFollowTheLinesNumber) {
    const ProgramRun run =
        Betcalc({"ticket", "03 08 15 22 27 + 04 09; 01 | 03 15 22 28 30 + 05 12", kDraw});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out.rfind("lines.1.ticket\t03 08 15 22 27 + 04 09\nlines.1.draw\t", 0), 0u)
        << run.out;
    EXPECT_NE(run.out.find("\nlines.1.prize\t5\nlines.2.ticket\t01 | 03 15 22 28 30 + 05 12\n"),
              std::string::npos);
    EXPECT_NE(run.out.find("\nlines.2.Th\t4\n"), std::string::npos);
    const std::string totals = "lines.2.prize\t3800\nbets\t6\ncost\t12\nprize\t3805\n";
    EXPECT_EQ(run.out.substr(run.out.size() - totals.size()), totals);
    // With --classes each line carries the classes of its outcome.
    const ProgramRun classes =
        Betcalc({"ticket", "1 2 3 4 5 + 1 2;1 2 3 4 6 + 1 2", "--classes", "1 2 3 4 5 + 1 2"});
    EXPECT_NE(classes.out.find("\nlines.1.classes.5+2\t1\n"), std::string::npos) << classes.out;
    EXPECT_NE(classes.out.find("\nlines.2.classes.4+2\t1\n"), std::string::npos);
}

TEST(BetcalcSlip, ALineOfItsOwnKeepsTheShapeOfATicket) {
    for (const char* draw : {kDraw, static_cast<const char*>(nullptr)}) {
        const ProgramRun one = Betcalc(Args({}, "1 2 3 4 5 + 1 2", draw));
        for (const std::string slip :
             {"1 2 3 4 5 + 1 2;", "\n1 2 3 4 5 + 1 2\n", " ; 1 2 3 4 5 + 1 2"}) {
            SCOPED_TRACE(slip);
            const ProgramRun run = Betcalc(Args({}, slip, draw));
            EXPECT_EQ(run.exitStatus, 0);
            EXPECT_EQ(run.out, one.out);
        }
    }
}

TEST(BetcalcSlip, TheFirstLineThatFailsDecides) {
    const struct {
        std::string slip;
        std::string draw;
        int status;
        std::string error;
        std::string ticket;  // the refused line's numbers, for a refusal of the game's rules
    } kCases[] = {
        {"1 2 3 4 5 + 1 2;1 2 3 4 5 + 1 1", kDraw, 1, "第2行：后区号码1重复",
         "01 02 03 04 05 + 01 01"},
        {"1 2 3 4 5 + 1 2;1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 + 1 2;1 1 2 3 4 + 1 2",
         kDraw, 1, "第2行：投注太多了",
         "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 + 01 02"},
        {"1 2 3 4 5 + 1 2\n1 2 3 4 36 + 1 2", kDraw, 2, "第2行：前区号码36超出范围，应为1到35", ""},
        {"x;1 2 3 4 5 + 1 1", kDraw, 2, "第1行：投注号码中的“x”不是号码", ""},
        // The draw is the slip's, not a line's.
        {"1 2 3 4 5 + 1 2;1 2 3 4 6 + 1 2", "1 2 3 4 4 + 1 2", 1, "开奖前区号码4重复", ""},
        {"1 2 3 4 5 + 1 2;1 2 3 4 6 + 1 2", "1 2 3 4 36 + 1 2", 2, "开奖前区号码36超出范围", ""},
        // No line but blanks: one empty line, refused as a ticket of one line.
        {" ;\n ; ", kDraw, 2, "投注号码缺少“+”", ""},
    };
    for (const auto& expected : kCases) {
        SCOPED_TRACE(expected.slip);
        const ProgramRun run = Betcalc({"--json", "ticket", expected.slip, expected.draw});
        EXPECT_EQ(run.exitStatus, expected.status);
        const json answer = json::parse(run.out);
        EXPECT_EQ(answer.at("error").get<std::string>().rfind(expected.error, 0), 0u) << run.out;
        EXPECT_EQ(answer.value("ticket", ""), expected.ticket);
        EXPECT_EQ(answer.contains("line"), !expected.ticket.empty()) << run.out;
        const ProgramRun text = Betcalc({"ticket", expected.slip, expected.draw});
        EXPECT_EQ(text.exitStatus, expected.status);
        EXPECT_EQ(text.out, "");
        EXPECT_EQ(text.err.rfind("betcalc: " + expected.error, 0), 0u) << text.err;
    }
}

}  // namespace
