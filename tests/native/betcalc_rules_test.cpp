// betcalc's rule options: the edition, the 2026 pool level, the add-on and the multiple, on the
// queries, outcomes and ticket, and the usage errors they can give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "betcalc_run.h"

namespace {

using bet_test::Betcalc;
using bet_test::ProgramRun;

// The value of a key<TAB>value line, or "(none)".
std::string Value(const std::string& out, const std::string& key) {
    // The tab is part of the prefix, so a key matches only in full and not as the start of a
    // longer one.
    const std::string prefix = key + '\t';
    for (size_t at = 0; at < out.size(); at = out.find('\n', at) + 1) {
        if (out.compare(at, prefix.size(), prefix) == 0) {
            // If no newline follows, end is npos and the length is larger than what is left, so
            // substr takes the rest of the text.
            const size_t end = out.find('\n', at);
            return out.substr(at + prefix.size(), end - at - prefix.size());
        }
        // On a last line without a newline the loop step would compute npos + 1, which wraps to 0
        // and starts the search again, so the loop has to stop here.
        if (out.find('\n', at) == std::string::npos) {
            break;
        }
    }
    return "(none)";
}

// The bet is 21 * 3 = 63 single bets under every rule set. They cost 2 yuan each, or 3 with the
// add-on, times the multiple: 126, 189, and 126 * 99 = 12474. The first two cases show that 2007
// is the default edition, and the swapped options that their order does not matter. A multiple
// scales letters and yuan alike, as 3 * 76620 = 229860 shows. Under 2019 the add-on raises a and b
// but leaves the fixed 38300 as it is.
TEST(BetcalcRules, CompoundSevenThreeUnderTheRules) {
    // Worked out by hand from the 5+2 cell's classes: 1 of 5+2, 2 of 5+1, 10 of 4+2, 20 of 4+1,
    // 10 of 3+2, 20 of 3+1.
    const struct {
        std::vector<std::string> options;
        std::string cost;
        std::string cell;
    } kCases[] = {
        {{}, "126", "a+2b+42200"},
        {{"--rules", "2007"}, "126", "a+2b+42200"},
        {{"--rules", "2019"}, "126", "a+2b+38300"},
        {{"--rules", "2019", "--addon"}, "189", "1.8a+3.6b+38300"},
        {{"--addon", "--rules", "2019"}, "189", "1.8a+3.6b+38300"},
        {{"--rules", "2009", "--addon"}, "189", "1.6a+3.2b+64800"},
        {{"--rules", "2014"}, "126", "a+2b+10c+6200"},
        {{"--rules", "2026"}, "126", "a+2b+57800"},
        {{"--rules", "2026", "--pool-high"}, "126", "a+2b+76620"},
        {{"--pool-high", "--rules", "2026", "--multiple", "3"}, "378", "3a+6b+229860"},
        {{"--multiple", "99"}, "12474", "99a+198b+4177800"},
    };
    for (const auto& expected : kCases) {
        std::vector<std::string> args = expected.options;
        args.insert(args.end(), {"compound", "7", "3"});
        const ProgramRun run = Betcalc(args);
        SCOPED_TRACE(run.err);
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(Value(run.out, "bets"), "63");
        EXPECT_EQ(Value(run.out, "cost"), expected.cost);
        EXPECT_EQ(Value(run.out, "5+2"), expected.cell);
    }
}

TEST(BetcalcRules, BankerFormsAndJsonKeepTheirKeys) {
    // Front 1 5 2 with 1, 4 and 2 drawn: one single bet of 5+2 and four of 4+2.
    const ProgramRun front = Betcalc({"--json", "--rules", "2026", "--pool-high", "--addon",
                                      "--multiple", "2", "front", "1", "5", "2", "1", "4", "2"});
    EXPECT_EQ(front.exitStatus, 0);
    // The whole text is compared, since parsing would hide a change in key order or spacing. Five
    // bets at 3 yuan and multiple 2 cost 30. The prize is 2 * 1.8a, and 6666 yuan for each of the
    // four 4+2 bets, doubled, is 53328.
    EXPECT_EQ(front.out,
              "{\"bet_type\": \"1胆+5托+2特\", \"hit_type\": \"1胆+4托+2特\", \"bets\": 5, "
              "\"cost\": 30, \"prize\": \"3.6a+53328\"}\n");
    // Rear 7 2 with 5, 1 and 1 drawn: 5+2 once, 5+1 once, 4+2, 4+1, 3+2 and 3+1 10 times each;
    // under 2014 4+2 is a c, and the add-on pays half again on 200 and 10.
    const ProgramRun rear =
        Betcalc({"--rules", "2014", "--addon", "rear", "7", "2", "5", "1", "1"});
    EXPECT_EQ(rear.exitStatus, 0);
    // Five of seven basic numbers and one of two specials beside the banker give 21 * 2 = 42 bets,
    // at 3 yuan each.
    EXPECT_EQ(Value(rear.out, "cost"), "126");
    // The ten 4+2 bets give 10 * 1.6c. The fixed part is 10 * (200 + 200 + 10) = 4100 yuan, and
    // half again makes 6150.
    EXPECT_EQ(Value(rear.out, "prize"), "1.6a+1.6b+16c+6150");
}

TEST(BetcalcRules, OutcomesAndTicketArePricedByTheRules) {
    const ProgramRun outcomes =
        Betcalc({"--rules", "2019", "--addon", "outcomes", "compound", "5", "2"});
    EXPECT_EQ(outcomes.exitStatus, 0);
    EXPECT_NE(outcomes.out.find("\n5+0\t45\t"), std::string::npos) << outcomes.out;
    // The tab before and the newline after a prize tie the match to a whole last column, so 10000
    // cannot match inside a longer number.
    EXPECT_NE(outcomes.out.find("\t1.8a\n"), std::string::npos) << outcomes.out;
    EXPECT_NE(outcomes.out.find("\t10000\n"), std::string::npos) << outcomes.out;

    const ProgramRun ticket = Betcalc({"--rules", "2009", "--addon", "--multiple", "2", "ticket",
                                       "01 02 03 04 05 + 01 02", "01 02 03 04 06 + 01 02"});
    EXPECT_EQ(ticket.exitStatus, 0);
    // One line is the bet and the other the draw it is checked against, so a single bet is paid: 3
    // yuan times 2.
    EXPECT_EQ(Value(ticket.out, "cost"), "6");
    EXPECT_EQ(Value(ticket.out, "prize"), "9000");  // 4+2: (3000 + 1500) * 2
}

// The multiple runs from 1 to 99, so 0 and 100 test both sides of the range. The first case gives
// no edition and is refused like an explicit 2019, because the default is not 2026 either.
TEST(BetcalcRules, BadRuleOptionsAreUsageErrors) {
    const struct {
        std::vector<std::string> args;
        std::string message;
    } kCases[] = {
        {{"--pool-high", "compound", "5", "2"}, "--pool-high applies only to --rules 2026"},
        {{"--rules", "2019", "--pool-high", "compound", "5", "2"},
         "--pool-high applies only to --rules 2026"},
        {{"--rules", "2008", "compound", "5", "2"}, "--rules: no edition \"2008\""},
        {{"--rules"}, "--rules needs a value"},
        {{"--multiple", "0", "compound", "5", "2"}, "--multiple: \"0\" is not a whole number"},
        {{"--multiple", "100", "compound", "5", "2"}, "--multiple: \"100\""},
        {{"--multiple", "x2", "compound", "5", "2"}, "--multiple: \"x2\""},
        {{"--multiple"}, "--multiple needs a value"},
    };
    for (const auto& expected : kCases) {
        const ProgramRun run = Betcalc(expected.args);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "");
        // Most entries hold just the start of a message, so this is a test for a prefix.
        EXPECT_EQ(run.err.rfind("betcalc: " + expected.message, 0), 0u) << run.err;
    }
    const ProgramRun json = Betcalc({"--json", "--pool-high", "compound", "5", "2"});
    EXPECT_EQ(json.exitStatus, 2);
    // With --json a usage error goes to stdout as an object, and the status stays 2.
    EXPECT_EQ(json.out, "{\"error\": \"--pool-high applies only to --rules 2026\"}\n");
}

// The multiple does not count towards the cap: 10+9 is 252 * 36 = 9072 single bets and is sold
// even at 99 times.
TEST(BetcalcRules, CapStillCountsSingleBets) {
    const ProgramRun largest = Betcalc({"--multiple", "99", "--addon", "compound", "10", "9"});
    EXPECT_EQ(largest.exitStatus, 0);
    EXPECT_EQ(Value(largest.out, "cost"), "2694384");  // 9072 * 3 * 99
    // 252 * 45 = 11340 single bets are over the cap before any multiple is applied.
    EXPECT_EQ(Betcalc({"--multiple", "2", "compound", "10", "10"}).exitStatus, 1);
}

TEST(BetcalcRules, HelpListsTheEditionsWithTheirFirstDraws) {
    const ProgramRun help = Betcalc({"--help"});
    for (const char* line :
         {"2007  from draw 07001", "2009  from draw 10015", "2014  from draw 14052",
          "2019  from draw 19019", "2026  from draw 26014"}) {
        EXPECT_NE(help.out.find(line), std::string::npos) << line;
    }
    for (const char* option : {"--rules EDITION", "--pool-high", "--addon", "--multiple K"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
}

}  // namespace
