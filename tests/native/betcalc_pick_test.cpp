// betcalc pick, run as a user would: the JSON and text answers, the numbers forced in and kept
// out in the notation's spellings, and every refusal with its exit status, nothing picked.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

#include "betcalc_run.h"
#include "binomial.h"

namespace {

using bet_test::Betcalc;
using bet_test::Binomial;
using bet_test::Joined;
using bet_test::ProgramRun;
using nlohmann::json;

struct Zones {
    std::vector<int> basic;
    std::vector<int> special;
};

// Reads a printed line such as "03 08 + 05" by position. A number takes two digits and a
// separator, so the step is 3; the plus and its space take 2, and from there numbers go to the
// special zone. At 0 and 3 it reads 3 and 8, at 6 the plus, at 8 the 5, and 11 is past the end.
Zones ZonesOf(const std::string& line) {
    Zones zones;
    std::vector<int>* zone = &zones.basic;
    for (size_t at = 0; at < line.size();) {
        if (line[at] == '+') {
            zone = &zones.special;
            at += 2;
            continue;
        }
        EXPECT_TRUE(isdigit(line[at]) && isdigit(line[at + 1])) << line;
        zone->push_back(std::stoi(line.substr(at, 2)));
        at += 3;
    }
    return zones;
}

bool Holds(const std::vector<int>& numbers, int number) {
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

TEST(BetcalcPick, TheJsonAnswer) {
    const ProgramRun run = Betcalc({"--json", "pick", "4", "--include", "03 08 + 05", "--exclude",
                                    "20 21 22", "--shape", "7+3"});
    ASSERT_EQ(run.exitStatus, 0) << run.out;
    EXPECT_EQ(run.err, "");
    const json answer = json::parse(run.out);
    // The count shows that an answer holds no keys beyond the five checked here.
    EXPECT_EQ(answer.size(), 5U);
    // The keys in the order of the answer: picks, possible, shape, bets, cost.
    EXPECT_EQ(run.out.find("{\"picks\": ["), 0U) << run.out;
    // Order is checked on the raw text because the parsed object sorts its keys and loses the
    // printed order.
    EXPECT_LT(run.out.find("\"possible\""), run.out.find("\"shape\""));
    EXPECT_LT(run.out.find("\"shape\""), run.out.find("\"bets\""));
    EXPECT_LT(run.out.find("\"possible\""), run.out.find("\"shape\""));
    EXPECT_LT(run.out.find("\"bets\""), run.out.find("\"cost\""));
    // Two basic numbers are forced in and three kept out, so five more come from 35 - 2 - 3 = 30.
    // In the special zone two more come from the 11 left beside the 5.
    EXPECT_EQ(answer["possible"], Binomial(30, 5) * Binomial(11, 2));
    EXPECT_EQ(answer["shape"], "7+3");
    EXPECT_EQ(answer["bets"], 4 * Binomial(7, 5) * Binomial(3, 2));
    // A 7+3 line holds 21 * 3 = 63 single bets, so four lines make 252 bets, and at 2 yuan each
    // they cost 504.
    EXPECT_EQ(answer["cost"], 2 * 4 * Binomial(7, 5) * Binomial(3, 2));
    std::set<std::string> lines;
    for (const std::string line : answer["picks"]) {
        const Zones zones = ZonesOf(line);
        ASSERT_EQ(zones.basic.size(), 7U) << line;
        ASSERT_EQ(zones.special.size(), 3U) << line;
        EXPECT_TRUE(Holds(zones.basic, 3) && Holds(zones.basic, 8) && Holds(zones.special, 5));
        EXPECT_FALSE(Holds(zones.basic, 20) || Holds(zones.basic, 21) || Holds(zones.basic, 22));
        EXPECT_TRUE(std::is_sorted(zones.basic.begin(), zones.basic.end()));
        lines.insert(line);
    }
    // The set drops repeats, so four entries mean that the four lines differ.
    EXPECT_EQ(lines.size(), 4U);
}

TEST(BetcalcPick, TheTextAnswerOneLinePerPickThenTheTotals) {
    const ProgramRun run = Betcalc({"pick", "3", "--include", "+ 11 12"});
    ASSERT_EQ(run.exitStatus, 0);
    std::vector<std::string> lines;
    // Each step moves to the character after the next newline, and the newline that ends the
    // output brings the position to its size.
    for (size_t at = 0; at < run.out.size(); at = run.out.find('\n', at) + 1) {
        lines.push_back(run.out.substr(at, run.out.find('\n', at) - at));
    }
    // Three picks and four totals. The indexes below depend on this count.
    ASSERT_EQ(lines.size(), 7U) << run.out;
    for (size_t i = 0; i < 3; ++i) {
        // Both special places are taken by the forced numbers, so the lines can differ in the
        // basic zone alone. That is why possible is just Binomial(35, 5).
        EXPECT_EQ(ZonesOf(lines[i]).special, (std::vector<int>{11, 12})) << lines[i];
    }
    EXPECT_EQ(lines[3], "possible\t" + std::to_string(Binomial(35, 5)));
    EXPECT_EQ(lines[4], "shape\t5+2");
    EXPECT_EQ(lines[5], "bets\t3");
    EXPECT_EQ(lines[6], "cost\t6");
}

// The picks are random, so the number of possible lines shows how an option was read. The first
// two cases write the same numbers with full-width characters and with commas, and must give the
// same 5456 * 11 = 60016. Numbers before the plus, or without one, are basic and those after it
// special. Keeping out ten specials leaves one pair, a factor of 1.
TEST(BetcalcPick, NumbersInTheNotationsSpellings) {
    const struct {
        std::vector<std::string> options;
        int64_t possible;
    } cases[] = {
        {{"--include", "０３　０８＋０５"}, Binomial(33, 3) * Binomial(11, 1)},
        {{"--include", "3,8+5"}, Binomial(33, 3) * Binomial(11, 1)},
        {{"--exclude", "20 21 22"}, Binomial(32, 5) * Binomial(12, 2)},
        {{"--exclude", "+ 1 2 3 4 5 6 7 8 9 10"}, Binomial(35, 5)},
        {{"--include", "1 35 + 12", "--exclude", "2 34 + 1"}, Binomial(31, 3) * Binomial(10, 1)},
    };
    for (const auto& each : cases) {
        std::vector<std::string> args{"--json", "pick", "1"};
        args.insert(args.end(), each.options.begin(), each.options.end());
        const ProgramRun run = Betcalc(args);
        ASSERT_EQ(run.exitStatus, 0) << Joined(args) << run.out;
        EXPECT_EQ(json::parse(run.out)["possible"], each.possible) << Joined(args);
    }
}

// Asking for as many lines as exist leaves one right answer, which makes a random pick fully
// predictable.
TEST(BetcalcPick, EveryLineOnceWhenAllAreAsked) {
    // Two basic numbers left for the fifth place, three special ones for the second: six lines.
    const std::vector<std::string> args{"--json",
                                        "pick",
                                        "6",
                                        "--include",
                                        "1 2 3 4 + 12",
                                        "--exclude",
                                        "5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 "
                                        "26 27 28 29 30 31 32 33 + 1 2 3 4 5 6 7 8"};
    const json answer = json::parse(Betcalc(args).out);
    ASSERT_EQ(answer["possible"], 6);
    const std::set<std::string> lines(answer["picks"].begin(), answer["picks"].end());
    // Sets are compared because the order of the picks is not fixed. A repeated line would leave
    // the set one short of six.
    EXPECT_EQ(lines, (std::set<std::string>{"01 02 03 04 34 + 09 12", "01 02 03 04 34 + 10 12",
                                            "01 02 03 04 34 + 11 12", "01 02 03 04 35 + 09 12",
                                            "01 02 03 04 35 + 10 12", "01 02 03 04 35 + 11 12"}));
}

// The table mixes two kinds of refusal. Status 2 is for arguments that cannot be read or lie
// outside their range, such as the basic number 36; status 1 is for readable requests that cannot
// be met, such as one number both forced in and kept out. The cap counts single bets, not lines:
// 159 lines of 7+3 make 159 * 63 = 10017, and one line of 19+2 makes 11628.
TEST(BetcalcPick, EveryRefusalPicksNothing) {
    const struct {
        std::vector<std::string> args;
        int status;
        // An empty text means that the wording is not pinned; the answer must still hold an error.
        std::string error;
    } cases[] = {
        {{"pick", "0"}, 2, "COUNT: \"0\" is not a number of lines from 1 up"},
        {{"pick", "five"}, 2, "COUNT: \"five\" is not a number of lines from 1 up"},
        {{"pick", "-1"}, 2, ""},
        {{"pick"}, 2, "pick takes a count of lines, not 0 arguments"},
        {{"pick", "1", "2"}, 2, "pick takes a count of lines, not 2 arguments"},
        {{"pick", "12", "--include", "1 2 3 4 5 + 1"}, 1, "这样选只有11种不同的号码，选不出12注"},
        {{"pick", "1", "--include", "8", "--exclude", "03 08"}, 1, "前区号码08不能既定胆又杀号"},
        {{"pick", "1", "--include", "+ 5", "--exclude", "+ 5"}, 1, "后区号码05不能既定胆又杀号"},
        {{"pick", "1", "--include", "1 2 3 4 5 6"}, 1, "前区定胆6个，多于每注前区的5个号码"},
        {{"pick", "1", "--include", "+ 1 2 3", "--shape", "7+2"},
         1,
         "后区定胆3个，多于每注后区的2个号码"},
        {{"pick", "1", "--include", "4 4"}, 1, "前区号码04重复"},
        {{"pick", "1", "--shape", "4+2"}, 2, ""},
        {{"pick", "1", "--shape", "36+2"}, 2, ""},
        {{"pick", "1", "--shape", "5+1"}, 2, ""},
        {{"pick", "1", "--shape", "5+13"}, 2, ""},
        {{"pick", "1", "--shape", "7"},
         2,
         "--shape: \"7\" is not a shape N+M with N from 5 to 35 and M from 2 to 12"},
        {{"pick", "159", "--shape", "7+3"}, 1, "投注太多了,玩命啊?! 不卖!!!彩票有风险,投资需谨慎!"},
        {{"pick", "1", "--shape", "19+2"}, 1, "投注太多了,玩命啊?! 不卖!!!彩票有风险,投资需谨慎!"},
        {{"pick", "10001"}, 1, "投注太多了,玩命啊?! 不卖!!!彩票有风险,投资需谨慎!"},
        {{"pick", "1", "--include", "36"}, 2, "前区号码36超出范围，应为1到35"},
        {{"pick", "1", "--exclude", "+ 13"}, 2, "后区号码13超出范围，应为1到12"},
        {{"pick", "1", "--include", "01 | 02"}, 2, "--include: numbers only, without \"|\""},
        {{"compound", "5", "2", "--shape", "5+2"},
         2,
         "--include, --exclude and --shape apply only to pick"},
    };
    for (const auto& each : cases) {
        std::vector<std::string> args{"--json"};
        args.insert(args.end(), each.args.begin(), each.args.end());
        const ProgramRun run = Betcalc(args);
        EXPECT_EQ(run.exitStatus, each.status) << Joined(args);
        const json answer = json::parse(run.out);
        // A refused request must not hand out lines that someone could take for a valid pick.
        EXPECT_FALSE(answer.contains("picks")) << Joined(args);
        ASSERT_TRUE(answer.contains("error")) << Joined(args);
        if (!each.error.empty()) {
            EXPECT_EQ(answer["error"], each.error) << Joined(args);
        }
        // The second run has no --json, so the same refusal has to appear on stderr with stdout
        // left empty.
        const ProgramRun text = Betcalc(each.args);
        EXPECT_EQ(text.exitStatus, each.status) << Joined(each.args);
        EXPECT_EQ(text.out, "") << Joined(each.args);
        // Searching backwards from position 0 is a test for a prefix, so text may follow the
        // message. The message comes from the JSON answer, which makes both modes agree even where
        // the table leaves the wording open.
        EXPECT_EQ(text.err.rfind("betcalc: " + std::string(answer["error"]), 0), 0U) << text.err;
    }
}

// The basic zone is fully forced and the special 1 is fixed, so only 11 and 12 are left for the
// last place: two lines where three are asked. The JSON refusal carries these keys beside its
// error.
TEST(BetcalcPick, ARefusalOfTooFewLinesSaysHowManyThereAre) {
    const json answer = json::parse(Betcalc({"--json", "pick", "3", "--include", "1 2 3 4 5 + 1",
                                             "--exclude", "+ 2 3 4 5 6 7 8 9 10"})
                                        .out);
    EXPECT_EQ(answer["possible"], 2);
    EXPECT_EQ(answer["shape"], "5+2");
}

}  // namespace
