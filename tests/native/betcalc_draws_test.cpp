// betcalc on real draws as a user runs it: draw, a ticket against a draw number in yuan with
// tax, a slip's totals, history and another history file; what each refuses and how it exits.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "betcalc_json.h"
#include "betcalc_run.h"
#include "draws/draws_csv.h"
#include "limits_history.h"
#include "ticket/ticket_notation.h"

namespace {

using bet_test::Betcalc;
using bet_test::BetcalcAnswer;
using bet_test::ProgramRun;
using nlohmann::json;

TEST(BetcalcDraw, TheLatestDrawByDefaultAndAnyByItsNumber) {
    const json latest = BetcalcAnswer({"draw"});
    // The last draw of the carried history. Adding draws to that history changes this expectation,
    // and also the messages further down that name 26133 as the last one.
    EXPECT_EQ(latest["draw"], "26133");
    EXPECT_EQ(latest["basic"], json::parse("[10, 11, 25, 30, 32]"));
    EXPECT_TRUE(latest["pool_high"].is_null());  // 26132's pool is not known
    EXPECT_TRUE(latest["sales"].is_null());

    const json draw = BetcalcAnswer({"draw", "26095"});
    EXPECT_EQ(draw["date"], "2026-08-22");
    EXPECT_EQ(draw["basic"], json::parse("[4, 6, 8, 10, 14]"));
    EXPECT_EQ(draw["special"], json::parse("[4, 5]"));
    EXPECT_EQ(draw["rules"], "2026");
    // The flag rests on the pool carried in from the draw before, not on the pool this draw leaves
    // behind, which stands in the answer's last field.
    EXPECT_EQ(draw["pool_high"], false);
    ASSERT_EQ(draw["levels"].size(), 7u);
    // No add-on bet won here, so the count is a known 0 while the amount is null. Null stands for
    // an amount that does not exist or is not known, and must not turn into 0.
    EXPECT_EQ(draw["levels"][0], json::parse(R"({"level": 1, "winners": 6, "yuan": 7103866,
        "addon_winners": 0, "addon_yuan": null})"));
    EXPECT_EQ(draw["levels"][1]["addon_yuan"], 48550);
    EXPECT_EQ(draw["levels"][6]["winners"], 10062504);
    EXPECT_EQ(draw["sales"], 323275140);
    EXPECT_EQ(draw["pool"], 801693149);
    // Eight levels under the 2007 rules, and three with add-on amounts.
    const json first = BetcalcAnswer({"draw", "07001"});
    EXPECT_EQ(first["levels"].size(), 8u);
    EXPECT_EQ(first["levels"][2]["addon_yuan"], 14679);
    EXPECT_TRUE(first["levels"][3]["addon_yuan"].is_null());
}

// The whole answers are compared, so the way a number was typed must leave no trace: the year in
// four digits, full-width digits and blanks around it all lead to one draw.
TEST(BetcalcDraw, SevenDigitAndFullWidthNumbersNameTheSameDraw) {
    const json five = BetcalcAnswer({"draw", "26095"});
    for (const char* other : {"2026095", "２６０９５", " 26095 "}) {
        EXPECT_EQ(BetcalcAnswer({"draw", other}), five) << other;
    }
    // The answer names the draw by its five digits, with the leading zero kept, although seven
    // were given.
    EXPECT_EQ(BetcalcAnswer({"draw", "2007001"})["draw"], "07001");
}

TEST(BetcalcDraw, TextNamesTheLevelsInATable) {
    const ProgramRun run = Betcalc({"draw", "26095"});
    EXPECT_EQ(run.exitStatus, 0);
    // The text is compared as a whole, so the order of the rows and the tabs between the fields
    // are fixed for whoever cuts them apart. A dash stands where JSON has null: level 1 shows 0
    // add-on winners but a dash for their amount.
    EXPECT_EQ(run.out,
              "draw\t26095\ndate\t2026-08-22\nnumbers\t04 06 08 10 14 + 04 05\nrules\t2026\n"
              "pool_high\tfalse\nlevel\twinners\tyuan\taddon_winners\taddon_yuan\n"
              "1\t6\t7103866\t0\t-\n2\t200\t60688\t36\t48550\n3\t1707\t5000\t-\t-\n"
              "4\t25285\t300\t-\t-\n5\t89141\t150\t-\t-\n6\t1032311\t15\t-\t-\n"
              "7\t10062504\t5\t-\t-\nsales\t323275140\npool\t801693149\n");
}

// Two kinds of mistake are kept apart. 26134 and 06001 are well formed but not held; 2609 is a
// digit short, and 26000 has the sequence number 000, so neither is a draw number at all. The
// message starts with the argument at fault, DRAW or --from.
TEST(BetcalcDraw, ADrawTheHistoryDoesNotHoldExitsWith2NamingTheLastOne) {
    const struct {
        std::vector<std::string> args;
        std::string message;
    } kCases[] = {
        {{"draw", "26134"},
         "betcalc: DRAW: the history holds no draw 26134; its last draw is 26133\n"},
        {{"draw", "06001"},
         "betcalc: DRAW: the history holds no draw 06001; its last draw is 26133\n"},
        {{"draw", "2609"},
         "betcalc: DRAW: \"2609\" is not a draw number such as 26095 or 2026095\n"},
        {{"draw", "26000"},
         "betcalc: DRAW: \"26000\" is not a draw number such as 26095 or 2026095\n"},
        {{"ticket", "01 02 03 04 05 + 01 02", "26134"},
         "betcalc: DRAW: the history holds no draw 26134; its last draw is 26133\n"},
        {{"history", "01 02 03 04 05 + 01 02", "--from", "27001"},
         "betcalc: --from: the history holds no draw 27001; its last draw is 26133\n"},
    };
    for (const auto& each : kCases) {
        const ProgramRun run = Betcalc(each.args);
        EXPECT_EQ(run.exitStatus, 2) << each.message;
        EXPECT_EQ(run.err, each.message);
        EXPECT_EQ(run.out, "");
    }
    // The first row again as JSON: the same sentence, without the program's name in front of it.
    std::vector<std::string> args = kCases[0].args;
    args.push_back("--json");
    const ProgramRun asJson = Betcalc(args);
    EXPECT_EQ(asJson.exitStatus, 2);
    EXPECT_EQ(json::parse(asJson.out)["error"],
              "DRAW: the history holds no draw 26134; its last draw is 26133");
}

// A draw taken from the history brings its own rules and its own pool tier, so --rules and
// --pool-high have nothing left to decide. The draw command prices no bet, so --addon and
// --multiple mean nothing to it, and --from belongs to history.
TEST(BetcalcDraw, OptionsThatDoNotApplyAreUsageErrors) {
    const std::vector<std::string> kCases[] = {
        {"ticket", "01 02 03 04 05 + 01 02", "26095", "--rules", "2019"},
        {"ticket", "01 02 03 04 05 + 01 02", "26095", "--rules", "2026", "--pool-high"},
        {"draw", "26095", "--addon"},
        {"draw", "--multiple", "2"},
        {"history", "01 02 03 04 05 + 01 02", "--rules", "2019"},
        {"history", "01 02 03 04 05 + 01 02", "--classes"},
        {"ticket", "01 02 03 04 05 + 01 02", "26095", "--from", "26001"},
        {"draw", "26095", "26096"},
    };
    for (const auto& args : kCases) {
        const ProgramRun run = Betcalc(args);
        EXPECT_EQ(run.exitStatus, 2) << args.back();
        EXPECT_TRUE(run.err.starts_with("betcalc: ")) << run.err;
        // The usage text follows here because the command line itself is wrong. A draw that is
        // merely not held gets its one sentence without it, as the exact comparison in the test
        // above shows.
        EXPECT_NE(run.err.find("usage:"), std::string::npos) << run.err;
    }
}

// 26095 drew 04 06 08 10 14 + 04 05: 5+1 paid 60,688 and its add-on 48,550.
TEST(BetcalcTicketAtDraw, PrizeInYuanBeforeAndAfterTax) {
    const json plain = BetcalcAnswer({"ticket", "04 06 08 10 14 + 04 12", "26095"});
    // draw holds the numbers and draw_number the number, since a ticket can also be checked
    // against typed numbers that have no draw number.
    EXPECT_EQ(plain["draw"], "04 06 08 10 14 + 04 05");
    EXPECT_EQ(plain["draw_number"], "26095");
    EXPECT_EQ(plain["date"], "2026-08-22");
    EXPECT_EQ(plain["hit_type"], "5+1");
    // The notation keeps this level as a letter because its amount differs from draw to draw;
    // prize_yuan beside it has the amount paid at this one.
    EXPECT_EQ(plain["prize"], "b");
    EXPECT_EQ(plain["prize_yuan"], 60688);
    // A fifth is taken from the whole prize, not just from the part above the threshold: 60,688 x
    // 0.8 = 48,550.4.
    EXPECT_EQ(plain["prize_after_tax"], 48550.4);
    EXPECT_EQ(plain["wins"], json::parse(R"([{"level": 2, "bets": 1, "yuan": 60688}])"));
    EXPECT_FALSE(plain.contains("unknown_levels"));

    // Each prize on its own above 10,000: both taxed. Twice over: the same threshold.
    const json addOn = BetcalcAnswer(
        {"ticket", "04 06 08 10 14 + 04 12", "2026095", "--addon", "--multiple", "2"});
    // One single bet costs 2 yuan and 1 more with the add-on, and the multiple doubles it: (2 + 1)
    // x 2 = 6.
    EXPECT_EQ(addOn["cost"], 6);
    EXPECT_EQ(addOn["prize_yuan"], 2 * (60688 + 48550));
    // Taxed apart, then doubled: 60,688 x 0.8 = 48,550.4 and 48,550 x 0.8 = 38,840, together
    // 87,390.4, and twice that is 174,780.8.
    EXPECT_EQ(addOn["prize_after_tax"], 174780.8);
    // The multiple shows in bets alone; yuan and addon_yuan stay the amounts for one single bet.
    EXPECT_EQ(addOn["wins"], json::parse(R"([{"level": 2, "bets": 2, "yuan": 60688,
        "addon_yuan": 48550}])"));
}

// The rows sit on both sides of the 10,000 yuan threshold. They would come out differently if the
// tax were figured on the ticket's sum, on the base prize and add-on together, or after the
// multiple.
TEST(BetcalcTicketAtDraw, TaxTakesEachSingleBetsPrizeOnItsOwn) {
    const struct {
        std::vector<std::string> args;
        int64_t yuan;
        double afterTax;
    } kCases[] = {
        // 19019: 5+0 pays 10,000 exactly, untaxed; 5+1 334,715, taxed.
        {{"ticket", "04 11 19 25 32 + 03 05", "19019"}, 10000, 10000},
        {{"ticket", "04 11 19 25 32 + 01 05", "19019"}, 334715, 267772},
        // 07003: 5+0 paid 8,255 and its add-on 4,953, each under the threshold though
        // together above it; three times over, still untaxed.
        {{"ticket", "03 04 18 23 32 + 02 07", "07003", "--addon"}, 13208, 13208},
        {{"ticket", "03 04 18 23 32 + 02 07", "07003", "--addon", "--multiple", "3"},
         3 * 13208,
         3 * 13208},
        // A compound ticket of 6 + 2 at 07003: one 5+0 (8,255) and five 4+0 at 200.
        {{"ticket", "03 04 18 23 32 35 + 02 07", "07003"}, 8255 + 5 * 200, 8255 + 5 * 200},
        // 26112, a high-pool draw: 4+2 at 6,666.
        {{"ticket", "01 03 05 10 30 + 03 09", "26112"}, 6666, 6666},
    };
    // afterTax can be compared exactly: the untaxed sums are whole, and 334,715 x 0.8 = 267,772 is
    // whole as well.
    for (const auto& each : kCases) {
        const json answer = BetcalcAnswer(each.args);
        EXPECT_EQ(answer["prize_yuan"], each.yuan) << each.args[1];
        EXPECT_EQ(answer["prize_after_tax"], each.afterTax) << each.args[1];
    }
}

TEST(BetcalcTicketAtDraw, LevelsWithoutAKnownAmountAreNamedInsteadOfAPrize) {
    // 26133 has its numbers only: no amounts, and no pool carried in for the tier.
    const ProgramRun run = Betcalc({"--json", "ticket", "10 11 25 30 32 33 + 09 10", "26133"});
    // An amount that is not known is no failure of the command: it answers with what it has and
    // exits with 0.
    EXPECT_EQ(run.exitStatus, 0);
    const json answer = json::parse(run.out);
    // The ticket makes six single bets. The one without 33 hits level 1; the five that give up a
    // drawn number for 33 hit level 3. Both levels are named once, however many bets hit them.
    EXPECT_EQ(answer["unknown_levels"], json::parse("[1, 3]"));
    // The keys are absent instead of holding a partial sum, which a reader could take for the
    // whole prize.
    EXPECT_FALSE(answer.contains("prize_yuan"));
    EXPECT_FALSE(answer.contains("prize_after_tax"));
    EXPECT_TRUE(answer["pool_high"].is_null());
    // Without the tier even a level with a set amount cannot be priced, so the notation is null
    // too, not just the sum in yuan.
    EXPECT_TRUE(answer["prize"].is_null());
    EXPECT_TRUE(answer["wins"][0]["yuan"].is_null());
    EXPECT_EQ(answer["wins"][1], json::parse(R"({"level": 3, "bets": 5, "yuan": null})"));
    // A ticket that wins nothing there needs no amount.
    const json nothing = BetcalcAnswer({"ticket", "01 02 03 04 05 + 01 02", "26133"});
    // Nothing won is a known result. The prize is the text 0 and the sum the number 0, although
    // neither tier nor amounts are known for this draw.
    EXPECT_EQ(nothing["prize"], "0");
    EXPECT_EQ(nothing["prize_yuan"], 0);
    // An empty array, not a missing key, so a reader can loop over wins without asking first.
    EXPECT_EQ(nothing["wins"], json::array());
    // 26113 too lacks its amounts, but its tier is known from 26112's pool.
    const json fixed = BetcalcAnswer({"ticket", "02 04 06 20 21 + 03 05", "26113"});
    EXPECT_EQ(fixed["prize_yuan"], 5);
    EXPECT_EQ(fixed["prize"], "5");
}

TEST(BetcalcTicketAtDraw, ASlipTotalsItsLinesInYuan) {
    const json slip = BetcalcAnswer(
        {"ticket", "04 06 08 10 14 + 04 12; 04 06 08 10 14 + 01 02\n01 02 03 04 05 + 01 02",
         "26095"});
    // The semicolon and the newline both part lines, so this one argument holds three.
    ASSERT_EQ(slip["lines"].size(), 3u);
    EXPECT_EQ(slip["lines"][0]["prize_yuan"], 60688);
    EXPECT_EQ(slip["lines"][1]["prize_yuan"], 5000);
    EXPECT_EQ(slip["lines"][2]["prize_yuan"], 0);
    EXPECT_EQ(slip["lines"][2]["wins"], json::array());
    EXPECT_EQ(slip["bets"], 3);
    EXPECT_EQ(slip["cost"], 6);
    EXPECT_EQ(slip["prize"], "b+5000");
    // 60,688 + 5,000 + 0 = 65,688.
    EXPECT_EQ(slip["prize_yuan"], 65688);
    // Only the first line's prize is above the threshold, so the tax is taken there and not from
    // the sum: 48,550.4 + 5,000 = 53,550.4.
    EXPECT_EQ(slip["prize_after_tax"], 53550.4);
    const json unknown =
        BetcalcAnswer({"ticket", "10 11 25 30 32 + 01 02; 01 02 03 04 05 + 01 02", "26133"});
    // One line whose level has no amount is enough to withhold the slip's total, even though the
    // other line is known to win nothing.
    EXPECT_EQ(unknown["unknown_levels"], json::parse("[3]"));
    EXPECT_FALSE(unknown.contains("prize_yuan"));
}

// The totals are added up again from the listed wins, so the test does not depend on what each
// draw paid, except for the best one.
TEST(BetcalcHistory, TotalsFollowFromTheWins) {
    const json played = BetcalcAnswer({"history", "04 06 08 10 14 + 04 05", "--from", "26001",
                                       "--to", "2026133", "--multiple", "2"});
    EXPECT_EQ(played["from"], "26001");
    EXPECT_EQ(played["to"], "26133");
    // Both ends of the range count: 26001 to 26133 are 133 draws.
    EXPECT_EQ(played["draws"], 133);
    // 133 draws, 2 yuan for the single bet, twice over: 532 yuan.
    EXPECT_EQ(played["cost"], 133 * 2 * 2);
    int64_t won = 0;
    int64_t unknown = 0;
    // A win without a known amount is counted apart and left out of won, and it must name the
    // levels that lack one.
    for (const json& win : played["wins"]) {
        if (win["prize_yuan"].is_null()) {
            ++unknown;
            EXPECT_FALSE(win["unknown_levels"].empty());
        } else {
            won += win["prize_yuan"].get<int64_t>();
        }
    }
    EXPECT_EQ(played["won"], won);
    // net takes off the full cost of 532 yuan, including the draws whose winnings are unknown.
    EXPECT_EQ(played["net"], won - 133 * 4);
    EXPECT_EQ(played["winning_draws"], played["wins"].size());
    EXPECT_EQ(played["unknown_wins"], unknown);
    // First prize at 26095 with the multiple of 2: 2 x 7,103,866 = 14,207,732.
    EXPECT_EQ(played["best"], json::parse(R"({"draw": "26095", "yuan": 14207732})"));
    // Levels are listed by edition of the rules, since the same level number can mean another
    // prize in another one. The multiple counts in bets but not in draws.
    EXPECT_EQ(played["levels"][0], json::parse(R"({"rules": "2026", "level": 1, "draws": 1,
        "bets": 2})"));
    // Strictly more than the best draw alone, so at least one further win was found and added.
    EXPECT_GT(won, 14207732);
}

TEST(BetcalcHistory, TextHasALinePerWinThenTheTotals) {
    const ProgramRun run =
        Betcalc({"history", "04 06 08 10 14 + 04 05", "--from", "26090", "--to", "26100"});
    EXPECT_EQ(run.exitStatus, 0);
    // 26090 to 26100 are 11 draws at 2 yuan, 22 in all. Won is 7,103,866 + 7 = 7,103,873, which
    // leaves 7,103,851 net.
    EXPECT_EQ(run.out,
              "ticket\t04 06 08 10 14 + 04 05\nfrom\t26090\nto\t26100\n"
              "26095\t2026-08-22\t5+2\t7103866\n26096\t2026-08-24\t2+1\t7\n"
              "draws\t11\ncost\t22\nwon\t7103873\nnet\t7103851\nwinning_draws\t2\n"
              "best\t26095 7103866\nrules\tlevel\tdraws\tbets\n2026\t1\t1\t1\n2026\t7\t1\t1\n"
              "unknown_wins\t0\n");
}

// A slip's winning draw names its winning lines alone, by number and hit type, as the ticket
// command at that draw finds them: the lines whose answer has a level won.
TEST(BetcalcHistory, ASlipsWinsNameTheWinningLinesAlone) {
    // The first line is the very draw of 26095, the second an ordinary single bet, and the third a
    // compound one that overlaps the first, so that some draws are won by more than one line.
    const std::vector<std::string> lines{"04 06 08 10 14 + 04 05", "01 02 03 04 05 + 01 02",
                                         "02 04 06 08 10 12 + 04 05 06"};
    const std::string slip = lines[0] + "; " + lines[1] + "; " + lines[2];
    const json played = BetcalcAnswer({"history", slip, "--from", "26090", "--to", "26110"});
    std::string rows;
    // The place in the played wins. It moves on only at draws where some line won, so the two
    // lists are walked in step and a draw left out or added shows as a mismatch.
    size_t next = 0;
    size_t severalLines = 0;
    for (int sequence = 90; sequence <= 110; ++sequence) {
        // Adding 1000 and dropping the first digit keeps the leading zero: 90 becomes 1090, then
        // 090, and the draw is 26090.
        const std::string draw = "26" + std::to_string(1000 + sequence).substr(1);
        json expected = json::array();
        for (size_t i = 0; i < lines.size(); ++i) {
            const json line = BetcalcAnswer({"ticket", lines[i], draw});
            // contains comes first because the answer is const, and looking up a missing key in a
            // const json with brackets is undefined.
            if (line.contains("wins") && !line["wins"].empty()) {
                // Lines are numbered from 1, as they are in the messages about a slip.
                expected.push_back({{"line", i + 1}, {"hit_type", line["hit_type"]}});
            }
        }
        if (expected.empty()) {
            continue;
        }
        // An assert, since the next line reads this element and must not reach past the end of the
        // array.
        ASSERT_LT(next, played["wins"].size());
        const json& win = played["wins"][next++];
        EXPECT_EQ(win["draw"], draw);
        // A slip has no single hit type for a draw; each winning line carries its own under lines.
        EXPECT_FALSE(win.contains("hit_type"));
        EXPECT_EQ(win["lines"], expected) << draw;
        severalLines += expected.size() > 1 ? 1 : 0;
        std::string named;
        for (const json& line : expected) {
            // Builds the text's third column, one entry for each winning line with a semicolon
            // between them. A win by the first line alone with 5+2 reads 第1行 5+2.
            named += (named.empty() ? "第" : "; 第") + std::to_string(line["line"].get<int>()) +
                     "行 " + line["hit_type"].get<std::string>();
        }
        const json& prize = win["prize_yuan"];
        // The row as the text output must have it, with a dash for a prize that is not known.
        rows += draw + '\t' + win["date"].get<std::string>() + '\t' + named + '\t' +
                (prize.is_null() ? "-" : std::to_string(prize.get<int64_t>())) + '\n';
    }
    // The wins must be used up: anything left would be a draw that the ticket command does not
    // call a win.
    EXPECT_EQ(next, played["wins"].size());
    // Guards the sample itself: it must hold draws won by several lines as well as draws won by
    // just one, or the naming of the lines would be only half tested.
    EXPECT_GT(severalLines, 0u);
    EXPECT_LT(severalLines, next);
    const ProgramRun text = Betcalc({"history", slip, "--from", "26090", "--to", "26110"});
    EXPECT_EQ(text.exitStatus, 0);
    // Finds the first line that begins with 26. The range in the heading does not match, since its
    // numbers follow a tab and not a newline.
    const size_t first = text.out.find("\n26");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(text.out.substr(first + 1, rows.size()), rows);
}

// A range the wrong way round is a mistake in the command line and exits with 2. A ticket that
// breaks the rules, or has too many single bets, is refused by the game and exits with 1.
TEST(BetcalcHistory, ARangeBackwardsOrATicketAgainstTheRulesIsRefused) {
    const ProgramRun backwards =
        Betcalc({"history", "01 02 03 04 05 + 01 02", "--from", "26100", "--to", "26001"});
    EXPECT_EQ(backwards.exitStatus, 2);
    EXPECT_EQ(backwards.err, "betcalc: --from 26100 comes after --to 26001\n");
    const ProgramRun twice = Betcalc({"history", "01 01 03 04 05 + 01 02"});
    EXPECT_EQ(twice.exitStatus, 1);
    EXPECT_EQ(twice.err, "betcalc: 前区号码1重复\n");
    // 19 front numbers alone make 11,628 choices of five, which is past the cap even with a single
    // pair of back numbers.
    const ProgramRun overCap =
        Betcalc({"history", "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 + 01 02"});
    EXPECT_EQ(overCap.exitStatus, 1);
}

TEST(BetcalcOutcomes, TheExpectedReturnFromTheHistory) {
    const json single = BetcalcAnswer({"outcomes", "compound", "5", "2", "--rules", "2026"});
    // The estimate rests on a stretch of the carried history, so a change to that history can move
    // these two draws.
    EXPECT_EQ(single["estimated_from"], json::parse(R"({"first": "26014", "last": "26112"})"));
    const double expected = single["expected_yuan"].get<double>();
    // Only a plausible band around the stake of 2 yuan. The exact value follows from the draws and
    // is not fixed here.
    EXPECT_GT(expected, 0.5);
    EXPECT_LT(expected, 2.0);
    // expected_yuan is rounded to cents, the rate is not.
    EXPECT_NEAR(single["return_rate"].get<double>(), expected / 2, 0.0026);
    // Three times the add-on bet: three times what the add-on bet expects.
    const json addOn =
        BetcalcAnswer({"outcomes", "compound", "5", "2", "--rules", "2026", "--addon"});
    const json thrice = BetcalcAnswer(
        {"outcomes", "compound", "5", "2", "--rules", "2026", "--addon", "--multiple", "3"});
    EXPECT_NEAR(thrice["expected_yuan"].get<double>(), 3 * addOn["expected_yuan"].get<double>(),
                0.015);
    // The multiple raises the cost and the expected prize alike, so the rate stays where it was.
    EXPECT_NEAR(thrice["return_rate"].get<double>(), addOn["return_rate"].get<double>(), 0.0001);
    EXPECT_GT(addOn["expected_yuan"].get<double>(), expected);
}

// A history file of its own: its draws replace the carried ones, and a bad one is refused.
class BetcalcDrawsFile : public testing::Test {
  protected:
    // Runs after each test, also after one that failed an assert, so no file is left behind.
    // Removing a file that was not written is no error.
    void TearDown() override { std::filesystem::remove(path_); }

    std::string Write(const std::string& rows) {
        std::ofstream(path_) << "draw,date,f1,f2,f3,f4,f5,b1,b2,sales,pool,c1,y1,c2,y2,c3,y3,c4,"
                                "y4,c5,y5,c6,y6,c7,y7,c8,y8,c9,y9,ac1,ay1,ac2,ay2,ac3,ay3\n"
                             << rows;
        return path_.string();
    }

  private:
    // The process id keeps test programs that run at the same time from writing to each other's
    // file.
    std::filesystem::path path_ = std::filesystem::temp_directory_path() /
                                  ("betcalc_draws_" + std::to_string(getpid()) + ".csv");
};

TEST_F(BetcalcDrawsFile, ItsDrawsReplaceTheCarriedOnes) {
    const std::string file = Write(
        "27001,2027-01-04,01,02,03,04,05,01,02,,900000000,1,9000000,,,,,,,,,,,,,,,,,,,,,,\n"
        "27002,2027-01-06,06,07,08,09,10,03,04,,,,,,,,,,,,,,,,,,,,,,,,,,\n");
    const json latest = BetcalcAnswer({"draw", "--draws", file});
    EXPECT_EQ(latest["draw"], "27002");
    // 27002 has no pool of its own in the file; the tier comes from the 900,000,000 yuan that
    // 27001 left.
    EXPECT_EQ(latest["pool_high"], true);
    const json ticket =
        BetcalcAnswer({"--draws", file, "ticket", "01 02 03 04 05 + 01 02", "27001"});
    EXPECT_EQ(ticket["prize_yuan"], 9000000);
    // No draw of 2007 in it: no estimate of its floating levels.
    const json outcomes = BetcalcAnswer({"outcomes", "compound", "5", "2", "--draws", file});
    // Null and not 0: without an estimate of the floating levels there is no expectation to give,
    // and the rate and the range of draws go with it.
    EXPECT_TRUE(outcomes["expected_yuan"].is_null());
    EXPECT_TRUE(outcomes["return_rate"].is_null());
    EXPECT_TRUE(outcomes["estimated_from"].is_null());
    // The carried history does hold 26095. That it cannot be found shows that the file replaces
    // that history and is not merged with it.
    const ProgramRun gone = Betcalc({"draw", "26095", "--draws", file});
    EXPECT_EQ(gone.exitStatus, 2);
    EXPECT_EQ(gone.err, "betcalc: DRAW: the history holds no draw 26095; its last draw is 27002\n");
}

TEST_F(BetcalcDrawsFile, ABadFileIsRefusedWithItsLine) {
    const std::string file = Write(
        "27001,2027-01-04,01,02,03,04,05,01,02,,,,,,,,,,,,,,,,,,,,,,,,,,\n"
        "27003,2027-01-06,06,07,08,09,10,03,04,,,,,,,,,,,,,,,,,,,,,,,,,,\n");
    const ProgramRun run = Betcalc({"draw", "--draws", file});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.err, "betcalc: --draws " + file +
                           ": line 3: draw 27003 follows 27001; the draws between are missing\n");
    const ProgramRun missing = Betcalc({"draw", "--draws", file + ".none"});
    EXPECT_EQ(missing.exitStatus, 2);
    EXPECT_EQ(missing.err, "betcalc: --draws " + file + ".none: the file cannot be read\n");
}

// As editors save it: a byte-order mark and blank lines at the end; amounts at their limits are
// priced exactly, 5+2 at 07001 with ten special numbers more: 1 + 20 + 45 single bets hit the
// three floating levels, each at 10^9 yuan and as much again with the add-on, 99 times.
TEST_F(BetcalcDrawsFile, AFileAsEditorsSaveItAtTheLimitsIsPricedExactly) {
    const std::string file = Write(
        "07001,2007-05-30,01,02,03,04,05,01,02,1000000000000,1000000000000,500000000000,"
        "1000000000,500000000000,1000000000,500000000000,1000000000,1,3000,1,500,1,200,1,10,1,5,,,"
        "500000000000,1000000000,500000000000,1000000000,500000000000,1000000000\r\n\r\n\r\n");
    std::string text;
    {
        // Read in binary so that the carriage returns survive. The block closes the input before
        // the same file is opened for writing, which empties it.
        std::ifstream in(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::ofstream(file, std::ios::binary) << "\xEF\xBB\xBF" << text;
    const json ticket =
        BetcalcAnswer({"--draws", file, "--addon", "--multiple", "99", "ticket",
                       "01 02 03 04 05 + 01 02 03 04 05 06 07 08 09 10 11 12", "07001"});
    // Of the 66 pairs from 12 back numbers, 1 has both drawn ones, 2 x 10 = 20 have one and 45
    // have none. Each pays 10^9 twice, so the sum is 13,068,000,000,000 yuan. Starting with an
    // int64_t keeps the product from overflowing an int.
    EXPECT_EQ(ticket["prize_yuan"], int64_t{99} * 66 * 2'000'000'000);
    // Base prize and add-on are each above the threshold, so a fifth goes from both, and
    // 1,600,000,000 of each 2,000,000,000 is left.
    EXPECT_EQ(ticket["prize_after_tax"], int64_t{99} * 66 * 1'600'000'000);
}

// Each case is one step beyond what the reader takes. The limits on amounts are what keeps the
// later sums within reach, so they are enforced on reading and not on pricing.
TEST_F(BetcalcDrawsFile, WhatNoDrawHasHadIsRefusedWithItsLine) {
    const std::string row07001 = "07001,2007-05-30,01,02,03,04,05,01,02,,,,,,,,,,,,,,,,,,,,,,,,,,";
    const std::pair<std::string, std::string> kCases[] = {
        {"07001,2007-05-30,01,02,03,04,05,01,02,,,,123456789012345678,,,,,,,,,,,,,,,,,,,,,,",
         "line 2: y1 \"123456789012345678\" is more than any draw has had (at most 1000000000)"},
        {row07001 +
             "\n07002,2007-06-02,01,02,03,04,05,01,02,1000000000001,,,,,,,,,,,,,,,,,,,,,,,,,",
         "line 3: sales \"1000000000001\" is more than any draw has had (at most 1000000000000)"},
        {"07001,2107-05-30,01,02,03,04,05,01,02,,,,,,,,,,,,,,,,,,,,,,,,,,",
         "line 2: date \"2107-05-30\" is not in the year of draw 07001"},
        {"07001,0007-05-30,01,02,03,04,05,01,02,,,,,,,,,,,,,,,,,,,,,,,,,,",
         "line 2: date \"0007-05-30\" is not in the year of draw 07001"},
    };
    for (const auto& [rows, message] : kCases) {
        const std::string file = Write(rows + "\n");
        const ProgramRun run = Betcalc({"--draws", file, "--addon", "--multiple", "99", "ticket",
                                        "01 02 03 04 05 + 01 02", "07001"});
        EXPECT_EQ(run.exitStatus, 2);
        EXPECT_EQ(run.err, "betcalc: --draws " + file + ": " + message + "\n");
        EXPECT_EQ(run.out, "");
    }
}

// A slip whose totals over a history at the limits pass 64 bits, 99 times with the add-on, is
// refused as too large a request, exiting as the cap's refusal does, rather than wrapped (with
// --json as every refusal is: TotalsAtTheLimits).
TEST_F(BetcalcDrawsFile, TotalsBeyondSixtyFourBitsAreRefused) {
    // The helper's text has a heading of its own. It is cut off at the first newline because Write
    // adds one; ReadDrawsCsv below gets the text uncut.
    const std::string rows = bet_test::HistoryAtTheLimits();
    const std::string file = Write(rows.substr(rows.find('\n') + 1));
    const std::string line = "01 02 03 04 05 + 01 02 03 04 05 06 07 08 09 10 11 12";
    const bet::DrawsRead read = bet::ReadDrawsCsv(rows);
    ASSERT_TRUE(read.history);
    // The sum is kept in 128 bits, so the test can see where 64 bits end without wrapping there
    // itself.
    const __int128 lineWon =
        bet_test::WonAtTheLimits(bet::ReadTicketNotation(line).ticket.value(), *read.history,
                                 {.addOn = true, .multiple = 99});
    std::string slip = line;
    // Adds the same line until the total first passes the 64-bit limit, so the slip is no longer
    // than it must be. won counts the line already in the slip, and lineWon must be above zero or
    // the loop would not end.
    for (__int128 won = lineWon; won <= std::numeric_limits<int64_t>::max(); won += lineWon) {
        slip += "; " + line;
    }
    const ProgramRun run =
        Betcalc({"--draws", file, "--addon", "--multiple", "99", "history", slip});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.err,
              "betcalc: the totals are too large to add up: they pass 9223372036854775807\n");
    EXPECT_EQ(run.out, "");
}

// Only a regular file no larger than a history can be is read: a device, a directory, a pipe or
// a file of 500 MB is refused at once, none of it read.
TEST(BetcalcDrawsFileKind, OnlyARegularFileOfAHistorysSizeIsRead) {
    // A folder for this process alone, so the names inside it cannot clash with those of another
    // run.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("betcalc_kinds_" + std::to_string(getpid()));
    std::filesystem::create_directory(folder);
    const std::string fifo = (folder / "fifo").string();
    // Opening a pipe for reading waits until someone writes to it, and nobody does here. The
    // program must therefore look at the kind of file first, or this test would hang; /dev/zero in
    // turn would have no end.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = (folder / "huge.csv").string();
    std::ofstream(huge).close();
    // Sets the length without writing any data: 500 x 2^20 = 524,288,000 bytes, the number the
    // message must show. The limit of 2,097,152 bytes is 2 MiB.
    std::filesystem::resize_file(huge, 500u << 20);
    const std::pair<std::string, std::string> kCases[] = {
        {"/dev/zero", "is not a regular file, as a history file is"},
        {fifo, "is not a regular file, as a history file is"},
        {folder.string(), "is a directory, not a history file"},
        {huge, "the file is 524288000 bytes long, more than the 2097152 any history has"},
        {(folder / "none.csv").string(), "the file cannot be read"},
    };
    for (const auto& [path, message] : kCases) {
        for (const bool asJson : {false, true}) {
            std::vector<std::string> args{"--draws", path, "draw"};
            if (asJson) {
                args.insert(args.begin(), "--json");
            }
            const ProgramRun run = Betcalc(args);
            EXPECT_EQ(run.exitStatus, 2) << path;
            if (asJson) {
                // The same sentence in both forms. Only the program's name in front and the
                // newline after it belong to stderr.
                EXPECT_EQ(json::parse(run.out)["error"], "--draws " + path + ": " + message);
            } else {
                EXPECT_EQ(run.err, "betcalc: --draws " + path + ": " + message + "\n");
            }
        }
    }
    std::filesystem::remove_all(folder);
}

// --draws names the history of the commands that read one; given to any other it is a usage
// error, whatever the file, while those that read it find that it cannot be read.
TEST(BetcalcDrawsOption, OnlyTheCommandsThatReadTheHistoryTakeIt) {
    // The path leads nowhere on purpose. A command that complains about the option has not tried
    // the file, and one that complains about the file has accepted the option.
    const std::string missing = "/nonexistent/draws.csv";
    const std::string ticket = "03 08 15 22 27 31 + 04 09";
    // A ticket on its own, or against typed numbers, needs no history. The same ticket against a
    // draw number does, so what decides is the kind of the second argument and not the command's
    // name.
    const std::vector<std::vector<std::string>> kReadNone = {
        {"compound", "7", "3"},
        {"front", "1", "5", "2", "1", "4", "2"},
        {"--classes", "mixed", "2", "5", "2", "0", "2", "1", "0"},
        {"ticket", ticket},
        {"ticket", ticket, "03 15 22 28 33 + 05 12"},
        {"ticket", ticket + "; 01 02 03 04 05 + 01 02", "03 15 22 28 33 + 05 12"},
    };
    for (std::vector<std::string> args : kReadNone) {
        args.insert(args.begin(), {"--draws", missing});
        SCOPED_TRACE(bet_test::Joined(args));
        const ProgramRun text = Betcalc(args);
        EXPECT_EQ(text.exitStatus, 2);
        EXPECT_EQ(text.out, "");
        // The usage text follows after a blank line, since the option is out of place here; the
        // JSON answer below carries the sentence alone.
        EXPECT_TRUE(text.err.starts_with(
            "betcalc: --draws does not apply: the command reads no draw history\n\nusage: "))
            << text.err;
        args.push_back("--json");
        const ProgramRun json_ = Betcalc(args);
        EXPECT_EQ(json_.exitStatus, 2);
        EXPECT_EQ(json_.out,
                  "{\"error\": \"--draws does not apply: the command reads no draw history\"}\n");
        EXPECT_EQ(json_.err, "");
    }
    // outcomes belongs here because it estimates the expected return from past draws, although it
    // names no draw itself.
    const std::vector<std::vector<std::string>> kRead = {
        {"draw"},
        {"history", ticket},
        {"ticket", ticket, "26095"},
        {"outcomes", "compound", "5", "2"},
        {"outcomes", "ticket", ticket},
    };
    for (std::vector<std::string> args : kRead) {
        // At the end this time, where the loop above puts it in front, so both places are tried.
        args.insert(args.end(), {"--draws", missing});
        SCOPED_TRACE(bet_test::Joined(args));
        const ProgramRun run = Betcalc(args);
        EXPECT_EQ(run.exitStatus, 2);
        // An exact match, so no usage text may follow: the command line was right and only the
        // file failed.
        EXPECT_EQ(run.err, "betcalc: --draws " + missing + ": the file cannot be read\n");
    }
}

}  // namespace
