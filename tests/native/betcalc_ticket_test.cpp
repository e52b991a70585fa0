// betcalc ticket, run as a user would: the players' notation in its common spellings, the
// answer beside what the form's own command shows, and every refusal with its exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arith/rules.h"
#include "betcalc_run.h"

namespace {

using bet_test::Betcalc;
using bet_test::ProgramRun;

// The lines of `text` from the one starting with `key` on.
std::string From(const std::string& text, const std::string& key) {
    // The key must follow a newline and be followed by a tab, so it matches as a whole key, and
    // the first line of the text is not found. Without a match the result is empty.
    const size_t at = text.find("\n" + key + "\t");
    return at == std::string::npos ? "" : text.substr(at + 1);
}

// Splits the plain output into key and value at the first tab of each line, in the order printed.
// Each line must hold a tab and the last must end in a newline; otherwise npos + 1 would be 0 and
// the walk would start over.
std::vector<std::pair<std::string, std::string>> Lines(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> lines;
    for (size_t at = 0; at < text.size(); at = text.find('\n', at) + 1) {
        const size_t tab = text.find('\t', at);
        lines.emplace_back(text.substr(at, tab - at),
                           text.substr(tab + 1, text.find('\n', at) - tab - 1));
    }
    return lines;
}

constexpr char kDraw[] = "03 15 22 28 33 + 05 12";

TEST(BetcalcTicket, PrintsTheFormTheCountsAndTheQuerysTexts) {
    // 2 front bankers (no hit), 5 drags (03 hit), rear banker 01 and drags 02 03 (no hit).
    const ProgramRun mixed = Betcalc({"ticket", "01 02 | 03 04 05 06 07 + 01 | 02 03", kDraw});
    EXPECT_EQ(mixed.exitStatus, 0);
    EXPECT_EQ(mixed.err, "");
    // The counts keep the order of the mixed command's arguments, the bet first and then the hits.
    // There are C(5, 3) x 2 = 20 bets, and as one front number at most is hit, none of them wins.
    EXPECT_EQ(mixed.out,
              "ticket\t01 02 | 03 04 05 06 07 + 01 | 02 03\ndraw\t03 15 22 28 33 + 05 12\n"
              "form\tmixed\nFB\t2\nFD\t5\nRD\t2\nFBh\t0\nFDh\t1\nRBh\t0\nRDh\t0\n"
              "bet_type\t2前胆+5前托+1后胆+2后托\nhit_type\t0前胆+1前托+0后胆+0后托\nbets\t20\n"
              "cost\t40\nprize\t0\n");
    // 03 15 22 drawn: the 3+0 cell of 6 + 2, 15 yuan.
    const ProgramRun compound = Betcalc({"--json", "ticket", "03 08 15 22 27 31 + 04 09", kDraw});
    EXPECT_EQ(compound.exitStatus, 0);
    // Each of the six bets leaves out one front number: three leave out one not drawn and keep 3+0
    // at 5 yuan, together 15, and three fall to 2+0, which pays nothing.
    EXPECT_EQ(compound.out,
              "{\"ticket\": \"03 08 15 22 27 31 + 04 09\", \"draw\": \"03 15 22 28 33 + 05 12\", "
              "\"form\": \"compound\", \"N\": 6, \"M\": 2, \"F\": 3, \"B\": 0, "
              "\"bet_type\": \"6+2\", \"hit_type\": \"3+0\", \"bets\": 6, \"cost\": 12, "
              "\"prize\": \"15\"}\n");
}

// The rows differ in separators, full-width commas included, in leading zeros and in the order of
// the draw.
TEST(BetcalcTicket, AnySpellingOfTheSameNumbersGivesTheSameAnswer) {
    const std::vector<std::string> kTickets[] = {
        {"01 02 | 03 04 05 06 07 + 05 | 02 12", "3 15 22 28 33 + 5 12"},
        {"1 2 | 3 4 5 6 7 + 5 | 2 12", "03,15,22,28,33+05,12"},
        {"1,2|3,4,5,6,7+5|2,12", "3, 15, 22, 28, 33 + 5, 12"},
        {"  001 2|3 4 5 6 7+5 |2 12 ", "33 28 22 15 3 + 12 5"},
        {"01，02 | 03，04，05，06，07 + 05 | 02，12", "03，15，22，28，33 + 05，12"},
    };
    const ProgramRun first = Betcalc({"ticket", kTickets[0][0], kTickets[0][1]});
    EXPECT_EQ(first.exitStatus, 0);
    // Both rear numbers drawn are on the ticket, so the spellings are compared on an answer that
    // depends on reading them correctly.
    EXPECT_NE(first.out.find("\nRBh\t1\nRDh\t1\n"), std::string::npos) << first.out;
    for (const auto& spelling : kTickets) {
        SCOPED_TRACE(spelling[0] + " / " + spelling[1]);
        const ProgramRun run = Betcalc({"ticket", spelling[0], spelling[1]});
        EXPECT_EQ(run.exitStatus, 0);
        // This covers the echoed ticket and draw too, so each spelling must come back in the same
        // form: two digits, in ascending order, with single blanks.
        EXPECT_EQ(run.out, first.out);
    }
}

// Where the counts lie in the calculator's ranges, the ticket's answer is that calculator's.
TEST(BetcalcTicket, InRangeTicketsAnswerAsTheirFormsCommand) {
    // Compound has no row here, because its command takes no hits and prints a table of cells
    // instead of one outcome. Second row traced: bankers 01 02 are both drawn, drags 03 04 05 make
    // three hits, and of the rear numbers only 05 is hit, as 12 is not on the ticket; that gives 2
    // 10 5 for the bet and 2 3 1 for the hits.
    const struct {
        std::string ticket;
        std::string draw;
        std::vector<std::string> query;
    } kCases[] = {
        {"01 | 02 03 04 05 06 + 01 02",
         "01 02 03 04 05 + 01 02",
         {"front", "1", "5", "2", "1", "4", "2"}},
        {"01 02 | 03 04 05 06 07 08 09 10 11 12 + 01 02 03 04 05",
         "01 02 03 04 05 + 05 12",
         {"front", "2", "10", "5", "2", "3", "1"}},
        {"01 02 03 04 05 06 07 + 01 | 02 03",
         "01 02 03 04 05 + 01 02",
         {"rear", "7", "2", "5", "1", "1"}},
        {"01 02 03 04 05 06 07 + 01 | 02 03",
         "01 02 03 04 05 + 02 03",
         {"rear", "7", "2", "5", "0", "2"}},
        {"01 | 02 03 04 05 06 + 01 | 02 03",
         "01 02 03 04 05 + 01 02",
         {"mixed", "1", "5", "2", "1", "4", "1", "1"}},
        {"01 | 02 03 04 05 06 + 01 | 02 03",
         "02 03 04 05 06 + 01 02",
         {"mixed", "1", "5", "2", "0", "5", "1", "1"}},
    };
    for (const auto& expected : kCases) {
        SCOPED_TRACE(expected.ticket + " / " + expected.draw);
        const ProgramRun ticket = Betcalc({"ticket", expected.ticket, expected.draw});
        const ProgramRun query = Betcalc(expected.query);
        EXPECT_EQ(ticket.exitStatus, 0);
        EXPECT_EQ(query.exitStatus, 0);
        // The counts are the form command's arguments, in its order.
        const std::vector<std::pair<std::string, std::string>> lines = Lines(ticket.out);
        std::vector<std::string> shownCounts;
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[0].first, "ticket");
        EXPECT_EQ(lines[1], (std::pair<std::string, std::string>{"draw", expected.draw}));
        EXPECT_EQ(lines[2], (std::pair<std::string, std::string>{"form", expected.query[0]}));
        // The counts fill the lines between form and bet_type, as many as the form has.
        for (size_t i = 3; i < lines.size() && lines[i].first != "bet_type"; ++i) {
            shownCounts.push_back(lines[i].second);
        }
        const std::vector<std::string> counts(expected.query.begin() + 1, expected.query.end());
        EXPECT_EQ(shownCounts, counts);
        // From bet_type on, the ticket and the form's command must print the same bytes.
        EXPECT_EQ(From(ticket.out, "bet_type"), query.out.substr(query.out.find("bet_type")));
    }
}

TEST(BetcalcTicket, OutsideTheCalculatorsRangesTheTicketIsPricedNotRefused) {
    // 4 bankers and 2 drags: {1 2 3 4 5} wins a, {1 2 3 4 6} 4+2; `betcalc front` wants 5 drags.
    const ProgramRun run = Betcalc({"ticket", "1 2 3 4 | 5 6 + 1 2", "1 2 3 4 5 + 1 2"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(From(run.out, "bet_type"),
              "bet_type\t4胆+2托+2特\nhit_type\t4胆+1托+2特\nbets\t2\ncost\t4\nprize\ta+3000\n");
    // The same counts given to the form itself: 2 drags are below the 5 it asks for, so this bet
    // can be priced as a ticket but not there.
    EXPECT_EQ(Betcalc({"front", "4", "2", "2", "4", "1", "2"}).exitStatus, 2);
}

// Without a draw the keys that depend on one are left out, not printed empty: the draw, the hit
// counts, hit_type and prize. 7 front numbers with a rear banker and 2 drags make C(7, 5) x 2 = 42
// bets at 2 yuan.
TEST(BetcalcTicket, WithoutADrawTheBetAlone) {
    const ProgramRun run = Betcalc({"ticket", "01 02 03 04 05 06 07 + 01 | 02 03"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out,
              "ticket\t01 02 03 04 05 06 07 + 01 | 02 03\nform\trear\nN\t7\nT\t2\n"
              "bet_type\t7基+1胆+2托\nbets\t42\ncost\t84\n");
    const ProgramRun json = Betcalc({"--json", "ticket", "1 2 3 4 5 6 + 1 2"});
    EXPECT_EQ(json.out,
              "{\"ticket\": \"01 02 03 04 05 06 + 01 02\", \"form\": \"compound\", \"N\": 6, "
              "\"M\": 2, \"bet_type\": \"6+2\", "
              "\"bets\": 6, \"cost\": 12}\n");
}

TEST(BetcalcTicket, ClassesOfTheDraw) {
    // 5 single bets: the four drawn drags with the banker (5+2) and four with three (4+2).
    const ProgramRun run = Betcalc(
        {"--json", "--classes", "ticket", "01 | 02 03 04 05 06 + 01 02", "1 2 3 4 5 + 1 2"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_NE(run.out.find("\"prize\": \"a+12000\", \"classes\": {\"5+2\": 1, \"5+1\": 0, "
                           "\"5+0\": 0, \"4+2\": 4, \"4+1\": 0,"),
              std::string::npos)
        << run.out;
}

TEST(BetcalcTicket, EveryRefusalWithItsMessageAndStatus) {
    // Status 2 means the text could not be read as a ticket or a draw, 1 that the numbers were
    // read and then broke a rule or the bet limit. Three rows are easy to misread: 99999999999
    // does not fit 32 bits and must still be named in full as out of range, 013 is named as 13,
    // and a ";" in the draw is no separator, so it stays part of the word that is refused.
    const struct {
        std::vector<std::string> args;
        int status;
        std::string message;  // on stderr after "betcalc: ", in JSON as it is
    } kCases[] = {
        // Numbers outside their zones and text that is no ticket: status 2, like a bad box.
        {{"ticket", "01 02 03 04 36 + 01 02", kDraw}, 2, "前区号码36超出范围，应为1到35"},
        {{"ticket", "00 02 03 04 05 + 01 02", kDraw}, 2, "前区号码0超出范围，应为1到35"},
        {{"ticket", "01 02 03 04 05 + 01 | 13", kDraw}, 2, "后区号码13超出范围，应为1到12"},
        {{"ticket", "1 2 3 4 5 + 1 2", "1 2 3 4 99 + 1 2"}, 2, "开奖前区号码99超出范围，应为1到35"},
        {{"ticket", "1 2 3 4 5 + 1 2", "1 2 3 4 5 + 1 013"}, 2, "开奖后区号码13超出范围"},
        {{"ticket", "1 2 3 4 5 + 1 2", "1 2 3 4 5 + 1 13"}, 2, "开奖后区号码13超出范围，应为1到12"},
        {{"ticket", "1 2 3 4 5 + 1 99999999999", kDraw},
         2,
         "后区号码99999999999超出范围，应为1到12"},
        {{"ticket", "1 2 3 4 5 1 2", kDraw},
         2,
         "投注号码缺少“+”：前区号码和后区号码之间要用“+”隔开"},
        {{"ticket", "1 2 3 4 5 + 1 2", "1 2 3 4 5 1 2"},
         2,
         "开奖号码缺少“+”：前区号码和后区号码之间要用“+”隔开"},
        {{"ticket", "1 2 3 4 5 + 1 + 2", kDraw}, 2, "投注号码只能有一个“+”"},
        {{"ticket", "1 | 2 | 3 4 5 6 + 1 2", kDraw}, 2, "投注号码的前区只能有一个“|”"},
        {{"ticket", "| 1 2 3 4 5 + 1 2", kDraw}, 2, "投注号码的前区“|”前面没有胆码"},
        {{"ticket", "1 2 3 4 5 + 1 2", "1 2 3 4 | 5 + 1 2"},
         2,
         "开奖号码不分胆码和托码，不能有“|”"},
        {{"ticket", "1 2 3 4 five + 1 2", kDraw}, 2, "投注号码中的“five”不是号码"},
        {{"ticket", "1 2 3 4 5 + 1 2", "1 2 3 4 5 + 1 2;"}, 2, "开奖号码中的“2;”不是号码"},
        // Against the game's rules, or too many single bets: status 1, like a failed check.
        {{"ticket", "01 02 03 04 05 05 + 01 02", kDraw}, 1, "前区号码5重复"},
        {{"ticket", "01 02 03 04 05 + 02 02", kDraw}, 1, "后区号码2重复"},
        {{"ticket", "07 | 01 02 07 04 05 + 01 02", kDraw}, 1, "前区号码7不能既是胆码又是托码"},
        {{"ticket", "1 2 3 4 5 + 3 | 1 3", kDraw}, 1, "后区号码3不能既是胆码又是托码"},
        {{"ticket", "1 2 3 4 5 | 6 7 + 1 2", kDraw}, 1, "前区胆码有5个，最多只能有4个"},
        {{"ticket", "1 2 3 4 5 + 1 2 | 3", kDraw}, 1, "后区胆码有2个，最多只能有1个"},
        {{"ticket", "1 2 | 3 4 + 1 2", kDraw}, 1, "前区号码只有4个，至少要有5个"},
        {{"ticket", "1 2 3 4 5 + 1 |", kDraw}, 1, "后区号码只有1个，至少要有2个"},
        {{"ticket", "1 2 3 4 5 + 1 2", "1 2 3 4 + 1 2"}, 1, "开奖号码的前区应有5个号码，不是4个"},
        {{"ticket", "1 2 3 4 5 + 1 2", "1 2 3 4 5 + 1 2 3"},
         1,
         "开奖号码的后区应有2个号码，不是3个"},
        {{"ticket", "1 2 3 4 5 + 1 2", "1 2 3 4 4 + 1 2"}, 1, "开奖前区号码4重复"},
        {{"ticket", "1 2 3 4 5 + 1 2", "1 2 3 4 5 + 07 7"}, 1, "开奖后区号码7重复"},
        {{"ticket", "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 + 1 2", kDraw},
         1,
         std::string(bet::kOverCapMessage)},
    };
    for (const auto& expected : kCases) {
        SCOPED_TRACE(expected.args[1] + (expected.args.size() > 2 ? " / " + expected.args[2] : ""));
        const ProgramRun run = Betcalc(expected.args);
        EXPECT_EQ(run.exitStatus, expected.status);
        EXPECT_EQ(run.out, "");
        // Some rows give only the start of the message, so the output is matched as a prefix.
        EXPECT_EQ(run.err.rfind("betcalc: " + expected.message, 0), 0u) << run.err;
        EXPECT_EQ(run.err.back(), '\n');

        // The same case once more as JSON, where the error moves to stdout and the Chinese text
        // stands as it is, not as escapes.
        std::vector<std::string> json = expected.args;
        json.insert(json.begin(), "--json");
        const ProgramRun jsonRun = Betcalc(json);
        EXPECT_EQ(jsonRun.exitStatus, expected.status);
        EXPECT_EQ(jsonRun.out.rfind("{\"error\": \"" + expected.message, 0), 0u) << jsonRun.out;
        EXPECT_EQ(jsonRun.err, "");
        // A ticket read but refused still carries its numbers; one that cannot be read none.
        EXPECT_EQ(jsonRun.out.find(", \"ticket\": \"") != std::string::npos, expected.status == 1)
            << jsonRun.out;
    }
    // The numbers come back normalised even though the ticket is refused: sorted within bankers
    // and drags, with two digits, and with the bar kept between the same groups.
    EXPECT_EQ(Betcalc({"--json", "ticket", "5 4 3 2 1 | 6 + 2 1", kDraw}).out,
              "{\"error\": \"前区胆码有5个，最多只能有4个\", "
              "\"ticket\": \"01 02 03 04 05 | 06 + 01 02\"}\n");
}

// No ticket at all, and one argument after the draw; the draw itself may be left out.
TEST(BetcalcTicket, WrongArgumentCountsAreUsageErrors) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"ticket"},
          std::vector<std::string>{"ticket", "1 2 3 4 5 + 1 2", kDraw, "extra"}}) {
        const ProgramRun run = Betcalc(args);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("ticket takes a ticket and a draw"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("usage: betcalc"), std::string::npos);
    }
}

TEST(BetcalcTicket, OutcomesOfATicket) {
    // In the calculator's ranges, the form's own table.
    for (const bool json : {false, true}) {
        // This ticket has 2 front bankers, 5 front drags and 2 rear drags, the very counts that
        // the mixed command is given.
        std::vector<std::string> ticket{"outcomes", "ticket",
                                        "01 02 | 03 04 05 06 07 + 01 | 02 03"};
        std::vector<std::string> form{"outcomes", "mixed", "2", "5", "2"};
        if (json) {
            ticket.insert(ticket.begin(), "--json");
            form.insert(form.begin(), "--json");
        }
        const ProgramRun fromTicket = Betcalc(ticket);
        EXPECT_EQ(fromTicket.exitStatus, 0);
        EXPECT_EQ(fromTicket.out, Betcalc(form).out);
        // Two empty outputs would be equal as well, so the table must also have some length.
        EXPECT_GT(fromTicket.out.size(), 100u);
    }
    // 4 bankers and 2 drags, which `outcomes front` refuses: all four bankers, one drag and both
    // special numbers come in C(2, 1) = 2 draws and pay a (5+2) and 3000 (4+2).
    const ProgramRun beyond = Betcalc({"outcomes", "ticket", "1 2 3 4 | 5 6 + 1 2"});
    EXPECT_EQ(beyond.exitStatus, 0);
    // There are C(35, 5) x C(12, 2) = 324632 x 66 = 21425712 draws in all, and 2 of them make 1 in
    // 10712856. The prefix match also makes this outcome the first line.
    EXPECT_EQ(beyond.out.rfind("4胆+1托+2特\t2\t1/10712856\ta+3000\n", 0), 0u) << beyond.out;
    EXPECT_NE(beyond.out.find("\ndraws\t21425712\n"), std::string::npos);
    // With the same counts, the form's own table is refused, since 2 drags fall short of its
    // range.
    EXPECT_EQ(Betcalc({"outcomes", "front", "4", "2", "2"}).exitStatus, 2);

    // The messages and statuses match those of the ticket command for the same faults. The last
    // row adds a draw, which has no place here because the table covers every draw.
    const struct {
        std::vector<std::string> args;
        int status;
        std::string err;
    } kRefused[] = {
        {{"outcomes", "ticket", "1 2 3 4 5 | 6 + 1 2"},
         1,
         "betcalc: 前区胆码有5个，最多只能有4个\n"},
        {{"outcomes", "ticket", "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 + 1 2"},
         1,
         "betcalc: " + std::string(bet::kOverCapMessage) + "\n"},
        {{"outcomes", "ticket", "1 2 3 4 36 + 1 2"}, 2, "betcalc: 前区号码36超出范围，应为1到35\n"},
        {{"outcomes", "ticket", "1 2 3 4 5 1 2"},
         2,
         "betcalc: 投注号码缺少“+”：前区号码和后区号码之间要用“+”隔开\n"},
        {{"outcomes", "ticket", "1 2 3 4 5 + 1 2", kDraw},
         2,
         "betcalc: outcomes ticket takes a ticket, not 2 arguments\n"},
    };
    for (const auto& expected : kRefused) {
        SCOPED_TRACE(expected.args[2]);
        const ProgramRun run = Betcalc(expected.args);
        EXPECT_EQ(run.exitStatus, expected.status);
        EXPECT_EQ(run.out, "");
        // Only the start is compared, but each expected text ends in a newline, so the message
        // must end there too; further lines may follow.
        EXPECT_EQ(run.err.substr(0, expected.err.size()), expected.err);
    }
}

TEST(BetcalcTicket, HelpDescribesTheCommand) {
    const ProgramRun run = Betcalc({"--help"});
    EXPECT_EQ(run.exitStatus, 0);
    // The two command lines are matched with their indent and newline, so nothing may follow the
    // arguments on them.
    for (const char* text : {"  ticket TICKET [DRAW]\n", "  outcomes ticket TICKET\n",
                             "01 02 | 03 04 05 06 07 + 01 | 02 03", "03 15 22 28 33 + 05 12"}) {
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
    }
}

}  // namespace
