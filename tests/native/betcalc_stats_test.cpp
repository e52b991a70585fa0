// betcalc stats as a user runs it: its JSON against the core's figures over the same stretch of
// the shipped history, to six significant digits; the text holding the same values; the chart;
// the last draw held and the next; what it refuses and how it exits.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "betcalc_json.h"
#include "betcalc_run.h"
#include "shipped_history.h"
#include "trends/draw_stats.h"
#include "trends/next_draw.h"
#include "trends/trend_chart.h"

namespace {

using bet_test::Betcalc;
using bet_test::BetcalcAnswer;
using bet_test::ProgramRun;
using nlohmann::json;

// Six significant digits of the core's value.
void ExpectSix(const json& written, double value, const std::string& what) {
    // The assertion leaves only this helper, not the calling test; it stands first because
    // get<double> throws on a value that is not a number.
    ASSERT_TRUE(written.is_number()) << what;
    // Rounding to six digits moves a value by at most half a unit of the sixth, which weighs most
    // when the digits start with 1: 1.000005 written as 1.00001 is off by about 5e-6 of the value.
    // The added 1e-300 keeps the tolerance above zero when the value is 0.
    EXPECT_NEAR(written.get<double>(), value, std::fabs(value) * 5e-6 + 1e-300) << what;
}

// The draws from one number to the other, both ends included, in the order the history gives them.
// An end need not be a draw that exists, as 99999 below shows.
std::vector<bet::DrawRecord> Stretch(const std::string& from, const std::string& to) {
    const auto draws = bet_test::ShippedHistory().Draws();
    std::vector<bet::DrawRecord> stretch;
    for (const bet::DrawRecord& draw : draws) {
        // Texts such as 08154 have one width with the zero kept, so comparing them as strings
        // orders them as numbers.
        const std::string number = bet::DrawNumberText(draw.number);
        if (number >= from && number <= to) {
            stretch.push_back(draw);
        }
    }
    return stretch;
}

// Works the figures out again with StatsOf and holds the answer's figures against them. The
// stretch must hold at least one draw, since its first and last are read without a check.
void ExpectStatsOf(const json& answer, const std::vector<bet::DrawRecord>& draws) {
    const bet::DrawStats stats = bet::StatsOf(draws);
    EXPECT_EQ(answer["draws"], static_cast<int64_t>(draws.size()));
    EXPECT_EQ(answer["from"], bet::DrawNumberText(draws.front().number));
    EXPECT_EQ(answer["to"], bet::DrawNumberText(draws.back().number));
    for (const auto& [zone, numbers] :
         {std::pair{"front", &stats.front}, std::pair{"back", &stats.back}}) {
        // The sizes must agree before the loop, because indexing a const JSON array past its end
        // is undefined.
        ASSERT_EQ(answer[zone].size(), numbers->numbers.size()) << zone;
        for (size_t i = 0; i < numbers->numbers.size(); ++i) {
            const bet::NumberStats& want = numbers->numbers[i];
            const json& got = answer[zone][i];
            EXPECT_EQ(got["number"], want.number);
            EXPECT_EQ(got["count"], want.count);
            EXPECT_EQ(got["gap"], want.gap);
            EXPECT_EQ(got["longest_gap"], want.longestGap);
            ExpectSix(got["expected"], want.expected, zone);
        }
        const json& test = answer["chi_square"][zone];
        ExpectSix(test["x2"], numbers->test.x2, "x2");
        ExpectSix(test["corrected"], numbers->test.corrected, "corrected");
        EXPECT_EQ(test["df"], numbers->test.df);
        ExpectSix(test["p_value"], numbers->test.pValue, "p_value");
    }
    ASSERT_EQ(answer["odd"].size(), 6u);
    for (int32_t j = 0; j <= 5; ++j) {
        EXPECT_EQ(answer["odd"][j]["odd"], j);
        EXPECT_EQ(answer["odd"][j]["draws"], stats.odd[j].draws);
        ExpectSix(answer["odd"][j]["share"], bet::OddShare(j), "share");
    }
    EXPECT_EQ(answer["consecutive"]["draws"], stats.consecutiveDraws);
    ExpectSix(answer["consecutive"]["share"], bet::ConsecutiveShare(), "consecutive");
    ExpectSix(answer["sum"]["mean"], stats.meanSum, "sum");
    // Front numbers 1 to 35 average 18, so five of them add up to 90.
    EXPECT_EQ(answer["sum"]["expected"], 90);
    ExpectSix(answer["span"]["mean"], stats.meanSpan, "span");
    // The mean distance from the lowest to the highest of five out of 35 is (35 + 1) x 4 / 6 = 24.
    EXPECT_EQ(answer["span"]["expected"], 24);
}

TEST(BetcalcStats, EveryDrawByDefaultAndAnyStretch) {
    const auto all = bet_test::ShippedHistory().Draws();
    ExpectStatsOf(BetcalcAnswer({"stats"}), {all.begin(), all.end()});
    ExpectStatsOf(BetcalcAnswer({"stats", "--from", "08001", "--to", "08154"}),
                  Stretch("08001", "08154"));
    // Options may stand before the command, and 2026100 is the long spelling of 26100. With no
    // --to the stretch runs to the last draw, hence the upper end of 99999.
    ExpectStatsOf(BetcalcAnswer({"--from", "2026100", "stats"}), Stretch("26100", "99999"));
    ExpectStatsOf(BetcalcAnswer({"stats", "--to", "07001"}), Stretch("07001", "07001"));
    // A fixed bound that does not come from StatsOf, so it can still fail if the program and the
    // core go wrong together.
    EXPECT_LT(BetcalcAnswer(
                  {"stats", "--from", "12001", "--to", "12154"})["chi_square"]["front"]["p_value"],
              0.001);
}

// Latest and next belong to the whole history, so a stretch that ends at 10001 must name the same
// two draws as no stretch at all.
TEST(BetcalcStats, NamesTheLastDrawHeldAndTheNext) {
    const bet::DrawHistory& history = bet_test::ShippedHistory();
    const bet::NextDrawRules next = bet::NextDrawOf(history);
    for (const json& answer :
         {BetcalcAnswer({"stats"}), BetcalcAnswer({"stats", "--to", "10001"})}) {
        // Compared as parsed JSON, so key order and spacing do not matter but an extra key would
        // fail. The literals here and below follow the last draw shipped; a longer history needs
        // new ones.
        EXPECT_EQ(answer["latest"], json::parse(R"({"draw": "26133", "date": "2026-11-21"})"));
        EXPECT_EQ(answer["next"]["draw"], bet::DrawNumberText(next.draw.number));
        EXPECT_EQ(answer["next"]["draw"], "26134");
        EXPECT_EQ(answer["next"]["expected_date"], "2026-11-23");
        EXPECT_EQ(answer["next"]["rules"], "2026");
        EXPECT_EQ(answer["next"]["pool_high"], next.poolHigh.value());
    }
}

TEST(BetcalcStats, TheChartHoldsARowPerDraw) {
    const json answer = BetcalcAnswer({"stats", "--from", "26001", "--to", "26030", "--chart"});
    // ChartOf is given the stretch alone, so the expected gaps owe nothing to draws before 26001.
    const std::vector<bet::ChartRow> rows = bet::ChartOf(Stretch("26001", "26030"));
    ASSERT_EQ(answer["chart"].size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(answer["chart"][i]["draw"], bet::DrawNumberText(rows[i].number));
        EXPECT_EQ(answer["chart"][i]["front_gaps"], json(rows[i].front));
        EXPECT_EQ(answer["chart"][i]["back_gaps"], json(rows[i].back));
    }
    EXPECT_FALSE(BetcalcAnswer({"stats", "--from", "26001"}).contains("chart"));
}

// Each text line carries the JSON's values in the order of its header.
TEST(BetcalcStats, TheTextHoldsTheSameValues) {
    const std::vector<std::string> args{"stats", "--from", "26001", "--to", "26010", "--chart"};
    const json answer = BetcalcAnswer(args);
    const ProgramRun run = Betcalc(args);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    std::vector<std::vector<std::string>> lines;
    std::istringstream text(run.out);
    for (std::string line; std::getline(text, line);) {
        std::vector<std::string> cells;
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, '\t');) {
            cells.push_back(cell);
        }
        lines.push_back(cells);
    }
    // Finds the first line that starts with the given cells. One cell is not always enough: front
    // and back begin both the lines per number and the chi-square lines. No match gives an empty
    // list, which then fails the comparison.
    const auto find = [&lines](std::initializer_list<std::string> head) {
        for (const auto& cells : lines) {
            if (std::equal(head.begin(), head.end(), cells.begin(),
                           cells.begin() + std::min(cells.size(), head.size())) &&
                cells.size() >= head.size()) {
                return cells;
            }
        }
        return std::vector<std::string>{};
    };
    const auto written = [](const json& value) {
        return value.is_string() ? value.get<std::string>() : value.dump();
    };
    EXPECT_EQ(find({"draws"}), (std::vector<std::string>{"draws", "10"}));
    EXPECT_EQ(find({"from"}), (std::vector<std::string>{"from", "26001"}));
    for (const auto& entry : answer["front"]) {
        EXPECT_EQ(find({"front", written(entry["number"])}),
                  (std::vector<std::string>{"front", written(entry["number"]),
                                            written(entry["count"]), written(entry["expected"]),
                                            written(entry["gap"]), written(entry["longest_gap"])}));
    }
    // The x2 value picks the chi-square line out from the lines per back number. The 11 degrees of
    // freedom are the 12 back numbers less one.
    const json& test = answer["chi_square"]["back"];
    EXPECT_EQ(find({"back", written(test["x2"])}),
              (std::vector<std::string>{"back", written(test["x2"]), written(test["corrected"]),
                                        "11", written(test["p_value"])}));
    // Of the C(35, 5) = 324632 front draws, C(31, 5) = 169911 have no two neighbouring numbers,
    // and 1 - 169911 / 324632 = 0.476604.
    EXPECT_EQ(find({"consecutive"}),
              (std::vector<std::string>{"consecutive", written(answer["consecutive"]["draws"]),
                                        "0.476604"}));
    EXPECT_EQ(find({"next"}), (std::vector<std::string>{"next", "26134", "2026-11-23", "2026",
                                                        written(answer["next"]["pool_high"])}));
    const std::vector<std::string> chart = find({"chart", "26010"});
    // The label and the draw, then a gap for each of 35 front and 12 back numbers: 49 cells,
    // checked before one is indexed.
    ASSERT_EQ(chart.size(), 2u + 35 + 12);
    EXPECT_EQ(chart[2], written(answer["chart"][9]["front_gaps"][0]));
}

// The rows are ends in the wrong order, a draw one past the last held, a number a digit short, a
// stray argument, two options stats does not take, and --chart given to compound.
TEST(BetcalcStats, RefusesWhatNamesNoStretch) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string error;
    };
    for (const Case& each : std::vector<Case>{
             {{"stats", "--from", "26100", "--to", "26001"},
              2,
              "--from 26100 comes after --to 26001"},
             {{"stats", "--from", "26134"}, 2, "the history holds no draw 26134"},
             {{"stats", "--to", "2610"}, 2, "--to"},
             {{"stats", "26001"}, 2, "stats takes no arguments"},
             {{"stats", "--rules", "2019"}, 2, "--rules"},
             {{"stats", "--addon"}, 2, "--addon"},
             {{"--chart", "compound", "7", "3"}, 2, "--chart"},
         }) {
        std::vector<std::string> args = each.args;
        args.insert(args.begin(), "--json");
        const ProgramRun run = Betcalc(args);
        EXPECT_EQ(run.exitStatus, each.status) << run.out;
        EXPECT_NE(json::parse(run.out)["error"].get<std::string>().find(each.error),
                  std::string::npos)
            << run.out;
    }
}

}  // namespace
