// betcalc wheel run as a user runs it: the lines it prints keep the guarantee in the player's
// own numbers, its counts agree with the lines, the outcome table of outcomes wheel covers
// every draw, and each kind of fault is refused with its exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "betcalc_run.h"
#include "binomial.h"

namespace {

using bet_test::Betcalc;
using bet_test::Binomial;
using nlohmann::json;

// Extraction is decimal, so "08" and "09" read as 8 and 9 despite the leading zero. Reading stops
// at the end or at the first text that is no plain number, and an empty zone gives an empty
// vector.
std::vector<int> Numbers(const std::string& zone) {
    std::istringstream in(zone);
    std::vector<int> numbers;
    for (int n = 0; in >> n;) {
        numbers.push_back(n);
    }
    return numbers;
}

// "01 03 05 07 09 + 02 06" as its basic and special numbers.
std::pair<std::vector<int>, std::vector<int>> Zones(const std::string& notation) {
    // A plus is required: without one, npos + 1 wraps to 0 and both halves would be the whole
    // text.
    const size_t plus = notation.find('+');
    return {Numbers(notation.substr(0, plus)), Numbers(notation.substr(plus + 1))};
}

// Every p of the pool's basic numbers meets some line in t, tried by the test's own recursion.
bool Keeps(const std::vector<int>& pool, int p, int t, const std::vector<std::vector<int>>& lines,
           std::vector<int>& chosen, size_t from = 0) {
    // A full choice of p numbers is a leaf: it passes when one single line holds t or more of
    // them. Hits spread over several lines do not add up, as a guarantee is about the best line.
    if (static_cast<int>(chosen.size()) == p) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::vector<int>& line) {
            return std::count_if(chosen.begin(), chosen.end(), [&](int n) {
                       return std::find(line.begin(), line.end(), n) != line.end();
                   }) >= t;
        });
    }
    // Starting at from and passing i + 1 takes the numbers in pool order, so a combination is
    // tried once: 7 numbers with p = 4 give 35 leaves. A branch with too few numbers left falls
    // through to true, having nothing to disprove.
    for (size_t i = from; i < pool.size(); ++i) {
        chosen.push_back(pool[i]);
        const bool kept = Keeps(pool, p, t, lines, chosen, i + 1);
        // Undone before the early return as well, so the caller's vector comes back as it was even
        // when a combination fails.
        chosen.pop_back();
        if (!kept) {
            return false;
        }
    }
    return true;
}

// One wheel to ask for. The options go in front of the command, and the same pool, guarantee and
// options are used again for the outcome table.
struct WheelCase {
    std::string pool;
    // Written p:t with one digit on each side, because the test reads characters 0 and 2.
    std::string guarantee;
    std::vector<std::string> options;
    std::string written;  // the pool as the answer writes it back
};

// The pools come in unsorted, without leading zeros and with full-width digits, and are written
// back sorted in two digits. Between them the cases reach the add-on, a multiple, three special
// numbers and a pool of 20.
const WheelCase kWheels[] = {
    {"13 01 07 05 11 03 09 + 06 02", "4:3", {}, "01 03 05 07 09 11 13 + 02 06"},
    {"2 4 6 8 10 12 14 16 + 1 3 5",
     "5:4",
     {"--rules", "2026", "--addon"},
     "02 04 06 08 10 12 14 16 + 01 03 05"},
    {"１ ５ ９ 13 17 21 25 29 33 35 34 30 + 12 11",
     "3:3",
     {"--multiple", "3"},
     "01 05 09 13 17 21 25 29 30 33 34 35 + 11 12"},
    {"01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 + 01 02",
     "5:2",
     {},
     "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 + 01 02"},
    {"05 10 15 20 25 30 35 + 01 02", "5:5", {}, "05 10 15 20 25 30 35 + 01 02"},
};

TEST(BetcalcWheel, LinesKeepTheGuaranteeInThePlayersNumbers) {
    for (const WheelCase& c : kWheels) {
        std::vector<std::string> args = c.options;
        args.insert(args.end(), {"--json", "wheel", c.pool, "--guarantee", c.guarantee});
        const auto run = Betcalc(args);
        ASSERT_EQ(run.exitStatus, 0) << bet_test::Joined(args) << run.out;
        const json answer = json::parse(run.out);
        EXPECT_EQ(answer["pool"], c.written);
        // Taken from the written form and not from the pool as typed, since Numbers cannot read
        // the full-width digits of the third case.
        const auto [basic, specials] = Zones(c.written);
        std::set<int> pool(basic.begin(), basic.end());
        const int p = c.guarantee[0] - '0';
        const int t = c.guarantee[2] - '0';
        std::vector<std::vector<int>> lines;
        for (const auto& text : answer["lines"]) {
            const auto [five, two] = Zones(text.get<std::string>());
            ASSERT_EQ(five.size(), 5u) << text;
            EXPECT_TRUE(std::is_sorted(five.begin(), five.end())) << text;
            for (int n : five) {
                EXPECT_TRUE(pool.count(n)) << text;
            }
            // A line carries all the pool's special numbers. Multisets ignore their order but
            // still notice one repeated or dropped.
            EXPECT_EQ(std::multiset<int>(two.begin(), two.end()),
                      std::multiset<int>(specials.begin(), specials.end()))
                << text;
            lines.push_back(five);
        }
        std::vector<int> chosen;
        // The set has put the numbers in ascending order; Keeps needs them indexable.
        const std::vector<int> sorted(pool.begin(), pool.end());
        EXPECT_TRUE(Keeps(sorted, p, t, lines, chosen)) << c.pool << ' ' << c.guarantee;
        // A bet takes two special numbers, so a line with three of them is C(3,2) = 3 bets and a
        // line with two is one.
        const auto perLine = Binomial(static_cast<int64_t>(specials.size()), 2);
        // The 3 is fixed here to match the one case that has a multiple; a case with another
        // multiple, or with more options beside it, needs this changed too.
        const int multiple = c.options.size() == 2 && c.options[0] == "--multiple" ? 3 : 1;
        // A bet costs 2 yuan, or 3 with the add-on. In the add-on case a line is 3 bets at 3 yuan,
        // 9 in all; in the case with the multiple it is 1 * 2 * 3 = 6.
        const int yuan =
            std::find(c.options.begin(), c.options.end(), "--addon") != c.options.end() ? 3 : 2;
        EXPECT_EQ(answer["bets"], static_cast<int64_t>(lines.size()) * perLine);
        EXPECT_EQ(answer["cost"], answer["bets"].get<int64_t>() * yuan * multiple);
        EXPECT_EQ(answer["guarantee"], c.guarantee);
        // The program's own check has to have gone through all the p-number choices of the pool,
        // 35 for 4 out of 7.
        EXPECT_EQ(answer["checked"], Binomial(static_cast<int64_t>(pool.size()), p));
        EXPECT_LE(answer["lower_bound"].get<int64_t>(), static_cast<int64_t>(lines.size()));

        // The trigger counted from the pool's size: draws with at least p of the pool.
        const int64_t v = static_cast<int64_t>(pool.size());
        // Sums the draws with j numbers inside the pool and 5 - j among the other 35 - v. For 7
        // numbers and p = 4 that is 35 * 28 + 21 * 1 = 1001 of the 324632 draws of five.
        int64_t draws = 0;
        for (int j = p; j <= 5; ++j) {
            draws += Binomial(v, j) * Binomial(35 - v, 5 - j);
        }
        const std::string fraction = answer["trigger_fraction"];
        const int64_t a = std::stoll(fraction.substr(0, fraction.find('/')));
        const int64_t b = std::stoll(fraction.substr(fraction.find('/') + 1));
        // Cross-multiplied, so the fraction is compared exactly and may be reduced or not:
        // 1001/324632 and 13/4216 both satisfy it.
        EXPECT_EQ(a * 324632, draws * b) << fraction;
        EXPECT_NEAR(answer["trigger"].get<double>(), static_cast<double>(draws) / 324632, 1e-8);

        // The outcomes of the same wheel: the rows add up to every draw, a level is won in no
        // more draws than win anything, and the first prize in as many draws as the lines hold
        // their five numbers with both special numbers drawn among the line's.
        std::vector<std::string> outcomeArgs = c.options;
        outcomeArgs.insert(outcomeArgs.end(),
                           {"--json", "outcomes", "wheel", c.pool, "--guarantee", c.guarantee});
        const auto outcomesRun = Betcalc(outcomeArgs);
        ASSERT_EQ(outcomesRun.exitStatus, 0) << outcomesRun.out;
        const json table = json::parse(outcomesRun.out);
        int64_t all = 0;
        for (const auto& row : table["outcomes"]) {
            all += row["draws"].get<int64_t>();
        }
        // C(35,5) * C(12,2) = 324632 * 66, the draws of both zones together. A draw missing from
        // the rows or counted in two of them would break the sum.
        EXPECT_EQ(all, 21425712);
        EXPECT_EQ(table["draws"], 21425712);
        EXPECT_EQ(table["bets"], answer["bets"]);
        for (const auto& level : table["levels"]) {
            EXPECT_LE(level["draws"], table["winning_draws"]);
        }
        // Holds only if the lines differ from one another: a repeated line would raise the count
        // on the right without winning any further draw. The 5:5 case over 7 numbers needs all 21
        // fives, hence 21 draws.
        EXPECT_EQ(table["levels"][0]["draws"], static_cast<int64_t>(lines.size()) * perLine);
        EXPECT_TRUE(table.contains("return_rate"));
    }
}

// The literature's sizes where they are known exactly: the shipped tables reach them.
TEST(BetcalcWheel, KnownSizesAndTheirRecords) {
    const struct {
        std::string pool;
        std::string guarantee;
        size_t lines;
    } known[] = {
        {"01 02 03 04 05 06 07 + 01 02", "4:3", 3},    {"01 02 03 04 05 06 07 + 01 02", "5:4", 3},
        {"01 02 03 04 05 06 07 08 + 01 02", "5:4", 5}, {"01 02 03 04 05 06 07 + 01 02", "4:4", 9},
        {"01 02 03 04 05 06 + 01 02", "3:3", 4},
    };
    for (const auto& k : known) {
        const auto run = Betcalc({"--json", "wheel", k.pool, "--guarantee", k.guarantee});
        ASSERT_EQ(run.exitStatus, 0) << run.out;
        const json answer = json::parse(run.out);
        EXPECT_EQ(answer["lines"].size(), k.lines) << k.pool << ' ' << k.guarantee;
        // The record is the size given above, so the answer must both reach it and name it.
        EXPECT_EQ(answer["record"], k.lines);
    }
    // A pool and guarantee for which no record is claimed: the field is null, not a guess or the
    // size of the wheel found.
    const auto run =
        Betcalc({"--json", "wheel", "01 02 03 04 05 06 07 08 09 + 01 02", "--guarantee", "4:3"});
    EXPECT_TRUE(json::parse(run.out)["record"].is_null());
}

// The guarantees an answer offers are those whose wheel betcalc gives for the pool, the others
// refused over the cap, whichever guarantee was asked.
TEST(BetcalcWheel, OffersTheGuaranteesWithinTheCap) {
    for (const std::string pool : {"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 + 1 2 3 4 5 6 "
                                   "7 8 9 10 11 12",
                                   "1 3 5 7 9 11 13 15 17 19 21 23 25 27 29 31 + 2 4 6 8 10"}) {
        std::set<std::string> within;
        std::set<std::string> offered;
        // These loops go through ten guarantees, from 2:2 to 5:5, with t no greater than p.
        for (int p = 2; p <= 5; ++p) {
            for (int t = 2; t <= p; ++t) {
                const std::string g = std::to_string(p) + ':' + std::to_string(t);
                const auto run = Betcalc({"--json", "wheel", pool, "--guarantee", g});
                // Status 1 is an expected result here, and its answer is parsed below like the
                // others, because a refusal must list the guarantees too.
                ASSERT_TRUE(run.exitStatus == 0 || run.exitStatus == 1) << pool << ' ' << g;
                if (run.exitStatus == 0) {
                    within.insert(g);
                }
                const json answer = json::parse(run.out);
                std::set<std::string> listed;
                for (const auto& each : answer["guarantees"]) {
                    listed.insert(each.get<std::string>());
                }
                // With p = 2 there is just 2:2, so the first answer sets the list that the nine
                // later ones are compared with.
                if (p == 2) {
                    offered = listed;
                }
                EXPECT_EQ(listed, offered) << pool << ' ' << g;
            }
        }
        EXPECT_EQ(offered, within) << pool;
        // At least one of the ten must have been refused, or the pool would not put the cap to the
        // test.
        EXPECT_LT(within.size(), 10u) << pool;
    }
}

// Status 2 goes to a request that cannot stand as written: a number above 35, t above p, p above
// 5, t below 2, a guarantee that is missing or no ratio, or one given to another command. Status 1
// goes to a readable request that wheel turns down: 5 or 21 basic numbers, a number twice, a bar
// in the pool, or too large a wheel. For instance, 5:5 over 19 numbers would take C(19,5) = 11628
// lines.
TEST(BetcalcWheel, Refusals) {
    const struct {
        std::vector<std::string> args;
        int status;
    } refused[] = {
        {{"wheel", "01 02 03 04 05 + 01 02", "--guarantee", "3:3"}, 1},
        {{"wheel", "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 + 1 2", "--guarantee",
          "3:3"},
         1},
        {{"wheel", "01 02 03 04 05 05 + 01 02", "--guarantee", "3:3"}, 1},
        {{"wheel", "01 02 03 04 05 36 + 01 02", "--guarantee", "3:3"}, 2},
        {{"wheel", "01 02 03 04 05 06 + 01 02", "--guarantee", "3:4"}, 2},
        {{"wheel", "01 02 03 04 05 06 + 01 02", "--guarantee", "6:5"}, 2},
        {{"wheel", "01 02 03 04 05 06 + 01 02", "--guarantee", "2:1"}, 2},
        {{"wheel", "01 02 03 04 05 06 + 01 02", "--guarantee", "three"}, 2},
        {{"wheel", "01 02 03 04 05 06 + 01 02"}, 2},
        {{"compound", "7", "3", "--guarantee", "3:3"}, 2},
        {{"outcomes", "wheel", "01 02 03 04 05 + 01 02", "--guarantee", "3:3"}, 1},
        {{"outcomes", "wheel", "01 02 03 04 05 06 + 01 02", "--guarantee", "1:1"}, 2},
        {{"wheel", "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 + 1 2", "--guarantee", "5:5"},
         1},
        {{"wheel",
          "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 + 1 2 3 4 5 6 7 8 9 10 11 12",
          "--guarantee", "4:4"},
         1},
        {{"wheel", "01 | 02 03 04 05 06 07 + 01 02", "--guarantee", "3:3"}, 1},
    };
    for (const auto& r : refused) {
        std::vector<std::string> args = r.args;
        // Put in front of the command, so that a refusal is printed as JSON and can be parsed
        // below.
        args.insert(args.begin(), "--json");
        const auto run = Betcalc(args);
        EXPECT_EQ(run.exitStatus, r.status) << bet_test::Joined(args);
        const json answer = json::parse(run.out);
        EXPECT_TRUE(answer.contains("error")) << bet_test::Joined(args);
        // A refusal carries no lines, so nobody can take a partial wheel for a valid one.
        EXPECT_FALSE(answer.contains("lines")) << bet_test::Joined(args);
    }
}

}  // namespace
