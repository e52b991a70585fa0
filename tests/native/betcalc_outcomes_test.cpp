// betcalc outcomes as a user runs it: the lines and the JSON read back, the refusals with their
// messages and exit statuses, and each outcome's prize against betcalc's own query for it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "arith/bet_outcomes.h"
#include "arith/rules.h"
#include "betcalc_run.h"
#include "binomial.h"
#include "front_banker/front_banker_bet.h"

namespace {

using bet_test::Betcalc;
using bet_test::Binomial;
using bet_test::ProgramRun;
using nlohmann::json;

// The text is cut at each newline. A newline that ends the text adds no empty entry, so the size
// is the number of printed lines and the tests can rely on fixed indexes. An empty line in the
// middle would still take an index.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Throws when the output is not JSON, empty output included, and the test then fails on the
// exception.
json Parsed(const ProgramRun& run) {
    return json::parse(run.out);
}

// A single bet: one basic class f+b takes f of its 5 numbers and 5 - f of the 30 others, and so
// in the special zone.
int64_t SingleBetDraws(int f, int b) {
    // With f = 4 and b = 2 this is 5 * 30 * 1 * 1 = 150, the count expected for 4+2. Every draw
    // falls in one f+b class, so over f from 0 to 5 and b from 0 to 2 the results add up to 324632
    // * 66 = 21425712.
    return Binomial(5, f) * Binomial(30, 5 - f) * Binomial(2, b) * Binomial(10, 2 - b);
}

TEST(BetcalcOutcomes, SingleBetLines) {
    const ProgramRun run = Betcalc({"outcomes", "compound", "5", "2"});
    ASSERT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = Lines(run.out);
    // Six basic hit counts, 0 to 5, times three special ones give the 18 classes, and the six
    // totals follow. This has to be an ASSERT, since the indexes below would read past the end of
    // a shorter vector.
    ASSERT_EQ(lines.size(), 18u + 6u);
    EXPECT_EQ(lines[0], "5+2\t1\t1/21425712\ta");
    EXPECT_EQ(lines[1], "5+1\t20\t1/1071286\tb");  // 21425712 / 20 = 1071285.6
    EXPECT_EQ(lines[2], "5+0\t45\t1/476127\tc");   // 476126.9
    EXPECT_EQ(lines[3], "4+2\t150\t1/142838\t3000");
    // The losers last, by hits: 2+0, 1+1, 1+0, 0+1, 0+0.
    EXPECT_EQ(lines[13], "2+0\t" + std::to_string(SingleBetDraws(2, 0)) + "\t1/11.7\t0");
    // 142506 * 45 = 6412770 draws, and 21425712 / 6412770 = 3.34. Short odds keep decimals where
    // the long ones above are rounded to whole numbers.
    EXPECT_EQ(lines[17], "0+0\t" + std::to_string(SingleBetDraws(0, 0)) + "\t1/3.34\t0");
    int64_t winning = 0;
    // The expected total comes from the prize table instead of the printed rows, so it checks them
    // independently. The five losing classes hold 19996515 draws, which leaves 1429197 winning
    // ones.
    for (const bet::MatchClass& winner : bet::kPrizeTable) {
        winning += SingleBetDraws(winner.basicHits, winner.specialHits);
    }
    EXPECT_EQ(lines[18], "draws\t21425712");
    EXPECT_EQ(lines[19], "winning_draws\t" + std::to_string(winning));
    EXPECT_EQ(lines[20], "winning_odds\t1/15");  // 14.99
    // The expected return from the 2007 table's last 100 draws.
    EXPECT_TRUE(lines[21].starts_with("expected_yuan\t0.")) << lines[21];
    // Only the start is compared: the return must be below the stake, while its further digits
    // depend on the draws the estimate is made from.
    EXPECT_TRUE(lines[22].starts_with("return_rate\t0.")) << lines[22];
    EXPECT_EQ(lines[23], "estimated_from\t09068 10014");
}

TEST(BetcalcOutcomes, JsonReadBackAgreesWithTheQueries) {
    // Kept apart from the command word because the same four arguments start both the outcomes
    // call and each single query below.
    const std::vector<std::string> bet = {"front", "2", "6", "3"};
    std::vector<std::string> args = {"--json", "outcomes"};
    args.insert(args.end(), bet.begin(), bet.end());
    const ProgramRun run = Betcalc(args);
    ASSERT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.err, "");
    const json table = Parsed(run);
    EXPECT_EQ(table.at("draws").get<int64_t>(), 21425712);
    // Both bankers are in every bet, so three of the six drags fill the basic zone and two of the
    // three specials the other: 20 * 3 = 60 bets.
    EXPECT_EQ(table.at("bets").get<int64_t>(), Binomial(6, 3) * Binomial(3, 2));
    const json& outcomes = table.at("outcomes");
    ASSERT_TRUE(outcomes.is_array());
    // Two bankers, six drags and 27 others in the basic zone: the hit pairs bh + dh <= 5 with
    // bh <= 2, none left out since 27 others can fill any draw (6 + 5 + 4); 0 to 2 specials.
    ASSERT_EQ(outcomes.size(), (6u + 5u + 4u) * 3u);
    EXPECT_EQ(outcomes[0].at("hits"), json::array({2, 3, 2}));
    // A draw with these hits holds both bankers, three drags and two of the chosen specials, so it
    // is itself one of the 60 bets and the two counts agree.
    EXPECT_EQ(outcomes[0].at("draws").get<int64_t>(), Binomial(6, 3) * Binomial(3, 2));
    int64_t sum = 0;
    int64_t winning = 0;
    for (const json& outcome : outcomes) {
        const std::vector<int> hits = outcome.at("hits").get<std::vector<int>>();
        ASSERT_EQ(hits.size(), 3u);
        const int64_t draws = outcome.at("draws").get<int64_t>();
        sum += draws;
        const std::string prize = outcome.at("prize").get<std::string>();
        // The prize is compared as text because it can be a formula with letters, such as a, which
        // is no number but still wins.
        winning += prize == "0" ? 0 : draws;
        EXPECT_TRUE(outcome.at("odds").get<std::string>().starts_with("1/"));

        std::vector<std::string> query = {"--json"};
        // The query is the bet followed by the hits in the same order as in the table: the first
        // row asks for front 2 6 3 2 3 2. Betcalc runs once for each of the 45 rows.
        query.insert(query.end(), bet.begin(), bet.end());
        for (const int hit : hits) {
            query.push_back(std::to_string(hit));
        }
        const ProgramRun answer = Betcalc(query);
        ASSERT_EQ(answer.exitStatus, 0) << answer.out;
        const json expected = Parsed(answer);
        EXPECT_EQ(prize, expected.at("prize").get<std::string>());
        EXPECT_EQ(outcome.at("hit_type"), expected.at("hit_type"));
    }
    // The hit classes split the draws without overlap, so a missing row or one counted twice would
    // show up in this sum.
    EXPECT_EQ(sum, 21425712);
    EXPECT_EQ(table.at("winning_draws").get<int64_t>(), winning);
}

// These bets are well formed but not sold, which gives status 1, unlike the status 2 of arguments
// that cannot be used. Front 1 14 5 makes 1001 * 10 = 10010 bets and is over the cap; front 2 34 2
// needs 36 basic numbers out of 35; rear 5 12 needs 13 special numbers out of 12.
TEST(BetcalcOutcomes, Refusals) {
    const struct {
        std::vector<std::string> bet;
        std::string_view message;
    } kCases[] = {
        {{"compound", "19", "2"}, bet::kOverCapMessage},
        {{"front", "1", "14", "5"}, bet::kOverCapMessage},
        // The windows refuse it over the cap before its special zone is looked at.
        {{"rear", "13", "12"}, bet::kOverCapMessage},
        {{"front", "2", "34", "2"}, bet::kFrontSelectionMessage},
        {{"rear", "5", "12"}, bet::kSpecialZoneMessage},
        {{"mixed", "1", "5", "12"}, bet::kSpecialZoneMessage},
    };
    for (const auto& expected : kCases) {
        std::vector<std::string> args = {"outcomes"};
        args.insert(args.end(), expected.bet.begin(), expected.bet.end());
        SCOPED_TRACE(args[1] + " " + args[2]);
        const ProgramRun text = Betcalc(args);
        EXPECT_EQ(text.exitStatus, 1);
        EXPECT_EQ(text.out, "");
        EXPECT_EQ(text.err, "betcalc: " + std::string(expected.message) + "\n");

        // The same bet is asked again as JSON, where the message moves from stderr to stdout.
        // Comparing the whole object also proves that error is its sole key.
        args.insert(args.begin(), "--json");
        const ProgramRun run = Betcalc(args);
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(Parsed(run), json({{"error", expected.message}}));
    }
    // The cases above compare with the constant and would follow any change to it, so part of its
    // wording is pinned here.
    EXPECT_NE(bet::kSpecialZoneMessage.find("后区只有12个号码"), std::string_view::npos);
}

TEST(BetcalcOutcomes, BadArguments) {
    const struct {
        std::vector<std::string> args;
        std::string firstLine;
    } kCases[] = {
        {{"outcomes"}, "betcalc: outcomes: no form given"},
        {{"--classes", "outcomes", "compound", "5", "2"},
         "betcalc: --classes does not apply to outcomes"},
        {{"outcomes", "quad", "1"}, "betcalc: unknown form quad"},
        {{"outcomes", "front", "1", "5"}, "betcalc: outcomes front takes 3 arguments, not 2"},
        {{"outcomes", "compound", "5", "2", "1"},
         "betcalc: outcomes compound takes 2 arguments, not 3"},
        {{"outcomes", "rear", "33", "2"}, "betcalc: argument N: 33 is outside the range 5 to 32"},
        {{"outcomes", "mixed", "1", "x", "2"},
         "betcalc: argument FD: \"x\" is not an unsigned decimal number"},
    };
    for (const auto& expected : kCases) {
        SCOPED_TRACE(expected.firstLine);
        const ProgramRun run = Betcalc(expected.args);
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.out, "");
        // Only the first line is compared, so more text may follow it. Without a newline find
        // gives npos, and substr then takes the whole text.
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), expected.firstLine);
    }
}

// The options of the rules reach the outcomes: under the 2019 table 5+0 pays 10000 yuan.
TEST(BetcalcOutcomes, RulesPriceTheOutcomes) {
    const ProgramRun run = Betcalc({"--json", "--rules", "2019", "outcomes", "compound", "5", "2"});
    ASSERT_EQ(run.exitStatus, 0);
    const json table = Parsed(run);
    // Without this flag the test would pass even if no row had the hits 5 and 0, since the price
    // check would never run.
    bool seen = false;
    for (const json& outcome : table.at("outcomes")) {
        if (outcome.at("hits") == json::array({5, 0})) {
            EXPECT_EQ(outcome.at("prize"), "10000");
            seen = true;
        }
    }
    EXPECT_TRUE(seen);
}

TEST(BetcalcOutcomes, HelpDescribesTheCommand) {
    const ProgramRun run = Betcalc({"--help"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_NE(run.out.find("betcalc [--json] [RULES] outcomes FORM BET..."), std::string::npos);
}

}  // namespace
