/*
 * Runs the built betcalc with the counts of a compound, front, rear or mixed bet and checks its
 * exit status, stdout and stderr. Each run is a new process, so the cases share no state and need
 * no order. Status 0 goes with an answer on stdout, 1 with a bet that can be read but is refused,
 * 2 with arguments that cannot be read, lie outside their range or do not fit the usage. A plain
 * error goes to stderr after "betcalc: ", while with --json it is an object on stdout and stderr
 * stays empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arith/rules.h"
#include "betcalc_run.h"
#include "front_banker/front_banker_bet.h"
#include "rear_banker/rear_banker_bet.h"

namespace {

using bet_test::Betcalc;
using bet_test::Joined;
using bet_test::ProgramRun;

// Steps from one line start to the next, so the prefix counts only there. The text must be empty
// or end in a newline: without one, find would give npos, and npos + 1 is 0, back at the start.
int CountLinesStartingWith(const std::string& text, const std::string& prefix) {
    int count = 0;
    for (size_t at = 0; at < text.size(); at = text.find('\n', at) + 1) {
        count += text.compare(at, prefix.size(), prefix) == 0 ? 1 : 0;
    }
    return count;
}

// 7 + 3 holds C(7, 5) x C(3, 2) = 21 x 3 = 63 bets at 2 yuan. When 5+2 hits, one bet wins a and
// two win b; the rest add 10 x 3000 + 20 x 500 + 10 x 200 + 20 x 10 = 42200.
TEST(Betcalc, CompoundPrintsTheRowOfTheBet) {
    const ProgramRun run = Betcalc({"compound", "7", "3"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "bets\t63\ncost\t126\n5+2\ta+2b+42200\n5+1\t2b+c+12250\n5+0\t3c+6150\n"
              "4+2\t14760\n4+1\t3960\n4+0\t1980\n3+2\t1575\n3+1\t270\n3+0\t90\n2+2\t255\n"
              "2+1\t100\n1+2\t105\n0+2\t105\n");
}

// The last row shows that blanks around a number and a leading zero are accepted. In the rear row,
// 21 x 2 = 42 bets win 5+2 and 5+1 once each, then 10 x 3000 + 10 x 500 + 10 x 200 + 10 x 10 =
// 37100.
TEST(Betcalc, BankerFormsPrintTheirFiveTexts) {
    const struct {
        std::vector<std::string> args;
        std::string out;
    } kCases[] = {
        {{"front", "1", "5", "2", "1", "4", "2"},
         "bet_type\t1胆+5托+2特\nhit_type\t1胆+4托+2特\nbets\t5\ncost\t10\nprize\ta+12000\n"},
        {{"rear", "7", "2", "5", "1", "1"},
         "bet_type\t7基+1胆+2托\nhit_type\t5特+1胆+1托\nbets\t42\ncost\t84\nprize\ta+b+37100\n"},
        {{"mixed", "1", "5", "2", "1", "4", "1", "1"},
         "bet_type\t1前胆+5前托+1后胆+2后托\nhit_type\t1前胆+4前托+1后胆+1后托\nbets\t10\n"
         "cost\t20\nprize\ta+b+14000\n"},
        {{"mixed", " 01", "5\t", "2", "1", "4", "1", "0"},
         "bet_type\t1前胆+5前托+1后胆+2后托\nhit_type\t1前胆+4前托+1后胆+0后托\nbets\t10\n"
         "cost\t20\nprize\t2b+4000\n"},
    };
    for (const auto& expected : kCases) {
        SCOPED_TRACE(Joined(expected.args));
        const ProgramRun run = Betcalc(expected.args);
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, expected.out);
    }
}

// The whole output is compared, so the order of keys and the spacing count too. Bets and cost are
// numbers; prizes are strings, since they may hold letters.
TEST(Betcalc, JsonHoldsTheSameKeysAndTexts) {
    const ProgramRun front = Betcalc({"--json", "front", "2", "10", "5", "2", "3", "1"});
    EXPECT_EQ(front.exitStatus, 0);
    EXPECT_EQ(front.out,
              "{\"bet_type\": \"2胆+10托+5特\", \"hit_type\": \"2胆+3托+1特\", \"bets\": 1200, "
              "\"cost\": 2400, \"prize\": \"4b+6c+72310\"}\n");
    const ProgramRun compound = Betcalc({"--json", "compound", "5", "2"});
    EXPECT_EQ(compound.exitStatus, 0);
    EXPECT_EQ(compound.out,
              "{\"bets\": 1, \"cost\": 2, \"5+2\": \"a\", \"5+1\": \"b\", \"5+0\": \"c\", "
              "\"4+2\": \"3000\", \"4+1\": \"500\", \"4+0\": \"200\", \"3+2\": \"200\", "
              "\"3+1\": \"10\", \"3+0\": \"5\", \"2+2\": \"10\", \"2+1\": \"5\", \"1+2\": \"5\", "
              "\"0+2\": \"5\"}\n");
}

// Zero to five front hits with zero to two back hits make 6 x 3 = 18 classes, and each is printed
// even when its count is 0. Compound prints that set for each of its 13 paying outcomes.
TEST(Betcalc, ClassesAsLines) {
    const ProgramRun rear = Betcalc({"--classes", "rear", "5", "2", "5", "1", "1"});
    EXPECT_EQ(rear.exitStatus, 0);
    EXPECT_EQ(CountLinesStartingWith(rear.out, "classes."), 18);
    EXPECT_NE(rear.out.find("prize\ta+b\nclasses.5+2\t1\nclasses.5+1\t1\nclasses.5+0\t0\n"),
              std::string::npos);

    const ProgramRun compound = Betcalc({"--classes", "compound", "6", "2"});
    EXPECT_EQ(compound.exitStatus, 0);
    EXPECT_EQ(CountLinesStartingWith(compound.out, "classes."), 13 * 18);
    EXPECT_EQ(CountLinesStartingWith(compound.out, "classes.5+2."), 18);
    EXPECT_NE(compound.out.find("\nclasses.5+2.5+2\t1\n"), std::string::npos);
    // Of the six bets of 6 + 2, one leaves out the number not drawn and hits 5+2; the other five
    // each leave out a drawn one and hit 4+2.
    EXPECT_NE(compound.out.find("\nclasses.5+2.4+2\t5\n"), std::string::npos);
    EXPECT_NE(compound.out.find("\nclasses.0+2.0+2\t6\n"), std::string::npos);
    EXPECT_NE(compound.out.find("\nclasses.0+2.0+0\t0\n"), std::string::npos);
}

TEST(Betcalc, ClassesInJson) {
    const ProgramRun front =
        Betcalc({"--json", "--classes", "front", "1", "5", "2", "1", "4", "2"});
    EXPECT_EQ(front.exitStatus, 0);
    EXPECT_EQ(front.out,
              "{\"bet_type\": \"1胆+5托+2特\", \"hit_type\": \"1胆+4托+2特\", \"bets\": 5, "
              "\"cost\": 10, \"prize\": \"a+12000\", \"classes\": {\"5+2\": 1, \"5+1\": 0, "
              "\"5+0\": 0, \"4+2\": 4, \"4+1\": 0, \"4+0\": 0, \"3+2\": 0, \"3+1\": 0, "
              "\"3+0\": 0, \"2+2\": 0, \"2+1\": 0, \"2+0\": 0, \"1+2\": 0, \"1+1\": 0, "
              "\"1+0\": 0, \"0+2\": 0, \"0+1\": 0, \"0+0\": 0}}\n");
    const ProgramRun compound = Betcalc({"--classes", "--json", "compound", "5", "2"});
    EXPECT_EQ(compound.exitStatus, 0);
    EXPECT_NE(compound.out.find("\"classes\": {\"5+2\": {\"5+2\": 1, \"5+1\": 0, "),
              std::string::npos);
    EXPECT_NE(compound.out.find("}, \"0+2\": {\"5+2\": 0, "), std::string::npos);
    EXPECT_EQ(compound.out.substr(compound.out.size() - 5), "0}}}\n");
}

// Each count here passes its own range, so the refusal is about the counts together: 4 + 32 front
// numbers out of 35, 2 hits on 1 banker, 1 + 2 hits among 2 special numbers drawn. The other rows
// go over the bet limit, the nearest with C(14, 4) x C(5, 2) = 10010.
TEST(Betcalc, RefusedBetsPrintTheWindowsMessage) {
    const struct {
        std::vector<std::string> args;
        std::string_view message;
    } kCases[] = {
        {{"compound", "19", "2"}, bet::kOverCapMessage},
        {{"compound", "10", "10"}, bet::kOverCapMessage},
        {{"front", "4", "32", "2", "0", "0", "0"}, bet::kFrontSelectionMessage},
        {{"front", "1", "5", "2", "2", "3", "2"}, bet::kFrontHitMessage},
        {{"front", "1", "14", "5", "0", "0", "0"}, bet::kOverCapMessage},
        {{"rear", "5", "2", "0", "1", "2"}, bet::kRearOutcomeMessage},
        {{"mixed", "1", "14", "10", "0", "0", "0", "0"}, bet::kOverCapMessage},
    };
    for (const auto& expected : kCases) {
        SCOPED_TRACE(Joined(expected.args));
        const ProgramRun run = Betcalc(expected.args);
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "betcalc: " + std::string(expected.message) + "\n");
    }
    const ProgramRun json = Betcalc({"--json", "compound", "19", "2"});
    EXPECT_EQ(json.exitStatus, 1);
    EXPECT_EQ(json.out, "{\"error\": \"" + std::string(bet::kOverCapMessage) + "\"}\n");
    EXPECT_EQ(json.err, "");
}

// Arguments are read in the window's order, so the first refused box there is the one named.
TEST(Betcalc, RefusedArgumentsAreNamed) {
    // Rows with two bad arguments fix the reading order: front names Mh before Th, and rear names
    // d before N. 4294967296 is 2^32, the first value too large for 32 bits, and is refused as no
    // number, not as out of range.
    const struct {
        std::vector<std::string> args;
        std::string err;
    } kCases[] = {
        {{"compound", "abc", "2"}, "argument N: \"abc\" is not an unsigned decimal number"},
        {{"compound", "", "2"}, "argument N: \"\" is not an unsigned decimal number"},
        {{"compound", "-1", "2"}, "argument N: \"-1\" is not"},
        {{"compound", "+5", "2"}, "argument N: \"+5\" is not"},
        {{"compound", "5", "4294967296"}, "argument M: \"4294967296\" is not"},
        {{"compound", "36", "2"}, "argument N: 36 is outside the range 5 to 35"},
        {{"compound", "4", "2"}, "argument N: 4 is outside the range 5 to 35"},
        {{"compound", "5", "13"}, "argument M: 13 is outside the range 2 to 12"},
        {{"compound", "4", "x"}, "argument N: 4 is outside"},
        {{"front", "1", "35", "2", "1", "4", "2"}, "argument T: 35 is outside the range 5 to 34"},
        {{"front", "1", "5", "2", "1", "9", "x"}, "argument Mh: \"x\" is not"},
        {{"front", "1", "5", "2", "1", "9", "2"}, "argument Th: 9 is outside the range 0 to 5"},
        {{"rear", "x", "2", "5", "9", "0"}, "argument d: 9 is outside the range 0 to 1"},
        {{"rear", "33", "2", "5", "1", "0"}, "argument N: 33 is outside the range 5 to 32"},
        {{"mixed", "1", "32", "2", "1", "4", "1", "1"},
         "argument FD: 32 is outside the range 5 to 31"},
        {{"mixed", "1", "5", "1", "1", "4", "1", "y"},
         "argument RD: 1 is outside the range 2 to 12"},
        {{"mixed", "1", "5", "2", "1", "4", "1", "3"},
         "argument RDh: 3 is outside the range 0 to 2"},
    };
    for (const auto& expected : kCases) {
        SCOPED_TRACE(Joined(expected.args));
        const ProgramRun run = Betcalc(expected.args);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("betcalc: " + expected.err, 0), 0u) << run.err;
    }
}

// The argument is quoted inside the message, so its quote, backslash and control character must be
// escaped for the line to stay valid JSON.
TEST(Betcalc, JsonErrorsAreEscaped) {
    const ProgramRun run = Betcalc({"--json", "compound", "a\"b\\\x01", "2"});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.out,
              "{\"error\": \"argument N: \\\"a\\\"b\\\\\\u0001\\\" is not an unsigned "
              "decimal number\"}\n");
}

// A wrong number of arguments, an unknown form and an unknown option all end the same way, and -h
// is no short form of --help. With --json the usage text is left out, so stdout holds one object.
TEST(Betcalc, UsageErrors) {
    const std::vector<std::string> kCases[] = {
        {},
        {"quad", "1", "2"},
        {"compound", "5"},
        {"compound", "5", "2", "7"},
        {"mixed", "1", "5", "1", "2", "1", "4", "1", "1"},
        {"--xml", "compound", "5", "2"},
        {"-h"},
    };
    for (const std::vector<std::string>& args : kCases) {
        SCOPED_TRACE(Joined(args));
        const ProgramRun run = Betcalc(args);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.err.rfind("betcalc: ", 0), 0u);
        EXPECT_NE(run.err.find("usage: betcalc"), std::string::npos);
        EXPECT_EQ(run.out, "");
    }
    const ProgramRun json = Betcalc({"--json", "quad"});
    EXPECT_EQ(json.exitStatus, 2);
    EXPECT_EQ(json.out, "{\"error\": \"unknown form quad\"}\n");
    EXPECT_EQ(json.err, "");
}

TEST(Betcalc, HelpGoesToStdout) {
    const ProgramRun run = Betcalc({"--help"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.rfind("usage: betcalc", 0), 0u);
    // The synopsis lines also fix the order in which each form takes its counts.
    for (const char* line : {"  compound N M\n", "  front D T M Dh Th Mh\n", "  rear N T F d t\n",
                             "  mixed FB FD RD FBh FDh RBh RDh\n", "5 and 2"}) {
        EXPECT_NE(run.out.find(line), std::string::npos) << line;
    }
}

}  // namespace
