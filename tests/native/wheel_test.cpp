// A wheel for a player's pool: its refusals, the lines in the player's numbers, the chance the
// guarantee applies, and what it wins over every draw, against brute force.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "arith/prize_summary.h"
#include "binomial.h"
#include "wheels/wheel.h"
#include "wheels/wheel_outcomes.h"

namespace {

using bet::Guarantee;
using bet::WheelStatus;
using bet_test::Binomial;

// Arguments for one call of MakeWheel, with the status it must give back.
struct Refusal {
    int32_t v;
    int32_t specials;
    Guarantee g;
    WheelStatus status;
};

// Pools of 5 and 21 lie just outside the sizes 6 to 20, and 1 and 13 just outside the special
// counts 2 to 12. The guarantees fail by t above p, p above 5 and t below 2. For the last row,
// twelve specials make C(12,2) = 66 single bets a line, so 10,000 bets leave room for 151 lines.
constexpr Refusal kRefusals[] = {
    {5, 2, {3, 3}, WheelStatus::kPoolSize},
    {21, 2, {3, 3}, WheelStatus::kPoolSize},
    {8, 1, {3, 3}, WheelStatus::kSpecialCount},
    {8, 13, {3, 3}, WheelStatus::kSpecialCount},
    {8, 2, {3, 4}, WheelStatus::kGuarantee},
    {8, 2, {6, 5}, WheelStatus::kGuarantee},
    {8, 2, {2, 1}, WheelStatus::kGuarantee},
    {19, 2, {5, 5}, WheelStatus::kOverCap},   // C(19,5) = 11,628 lines
    {20, 12, {4, 4}, WheelStatus::kOverCap},  // far over 10,000 / 66 lines
};

TEST(Wheel, Refusals) {
    for (const Refusal& r : kRefusals) {
        // The pool is 1..v without repeats, so the pool's size is the only thing about it that can
        // be refused.
        std::vector<int32_t> pool(static_cast<size_t>(r.v));
        std::iota(pool.begin(), pool.end(), 1);
        EXPECT_EQ(bet::MakeWheel(pool, r.specials, r.g).status, r.status)
            << r.v << ' ' << r.specials << ' ' << r.g.p << ':' << r.g.t;
    }
}

// The lines name the pool's own numbers, whatever order the player chose them in, and keep the
// guarantee in those numbers.
TEST(Wheel, LinesAreThePlayersNumbers) {
    const std::vector<int32_t> pool{33, 2, 17, 9, 21, 5, 30, 12, 26};
    const Guarantee g{4, 3};
    const bet::Wheel wheel = bet::MakeWheel(pool, 3, g, {.multiple = 2});
    ASSERT_EQ(wheel.status, WheelStatus::kComputed);
    EXPECT_EQ(wheel.lines.size(), wheel.positions.size());
    // Three specials make C(3,2) = 3 pairs, and each line is played once with each pair.
    EXPECT_EQ(wheel.bets, static_cast<int32_t>(wheel.lines.size()) * 3);
    // One factor is the 2 yuan of a single bet, the other the multiple of 2 asked for above.
    EXPECT_EQ(wheel.costYuan, wheel.bets * 2 * 2);
    for (const auto& line : wheel.lines) {
        EXPECT_TRUE(std::is_sorted(line.begin(), line.end()));
        // adjacent_find sees only neighbours, so it proves the numbers distinct because the line
        // has just been checked as sorted.
        EXPECT_EQ(std::adjacent_find(line.begin(), line.end()), line.end());
        for (const int32_t n : line) {
            EXPECT_NE(std::find(pool.begin(), pool.end(), n), pool.end()) << n;
        }
    }
    // The indexes a < b < c < d into this copy visit each of the C(9,4) = 126 four-number subsets
    // of the pool once.
    std::vector<int32_t> sorted = pool;
    std::sort(sorted.begin(), sorted.end());
    for (int32_t a = 0; a < 9; ++a) {
        for (int32_t b = a + 1; b < 9; ++b) {
            for (int32_t c = b + 1; c < 9; ++c) {
                for (int32_t d = c + 1; d < 9; ++d) {
                    const int32_t four[] = {sorted[a], sorted[b], sorted[c], sorted[d]};
                    // This is the guarantee {4, 3} in the player's own numbers: for any four of
                    // the pool, some line holds at least three of them.
                    EXPECT_TRUE(std::any_of(
                        wheel.lines.begin(), wheel.lines.end(),
                        [&](auto& l) {
                            return std::count_if(std::begin(four), std::end(four), [&](int32_t n) {
                                       return std::find(l.begin(), l.end(), n) != l.end();
                                   }) >= 3;
                        }))
                        << four[0] << ' ' << four[1] << ' ' << four[2] << ' ' << four[3];
                }
            }
        }
    }
    EXPECT_EQ(wheel.lowerBound, 3);  // C(9,4) = 126 over 10·4 + 5 = 45
    EXPECT_FALSE(wheel.record);
}

// Counted over all C(35,5) basic draws with the pool as the numbers 1..v.
TEST(Wheel, TriggerChanceCountsEveryBasicDraw) {
    for (const auto& [v, p] : {std::pair{7, 4}, {12, 3}, {20, 2}, {6, 5}}) {
        int64_t draws = 0;
        for (int32_t a = 1; a <= 35; ++a) {
            for (int32_t b = a + 1; b <= 35; ++b) {
                for (int32_t c = b + 1; c <= 35; ++c) {
                    for (int32_t d = c + 1; d <= 35; ++d) {
                        for (int32_t e = d + 1; e <= 35; ++e) {
                            // Each comparison adds 1 for a drawn number inside the pool 1..v. The
                            // guarantee applies when at least p of the five are inside.
                            const int32_t in = (a <= v) + (b <= v) + (c <= v) + (d <= v) + (e <= v);
                            draws += in >= p ? 1 : 0;
                        }
                    }
                }
            }
        }
        const bet::Fraction f = bet::TriggerChance(v, p);
        EXPECT_EQ(std::gcd(f.numerator, f.denominator), 1);
        // 324632 is C(35,5). Multiplying crosswise keeps the comparison in whole numbers, without
        // rounding. For v = 6 and p = 5, six draws lie wholly in the pool, so the reduced fraction
        // is 3/162316, and both sides come to 973,896.
        EXPECT_EQ(f.numerator * 324632, draws * f.denominator) << v << ' ' << p;
    }
}

// Every draw, basic and special, played line by line and single bet by single bet: the single
// bets per match class it gives the wheel, and how many draws give each. The basic draws are
// first counted by the hits of each line (a draw's prize depends on nothing else of them).
std::map<bet::ClassCounts, int64_t> EveryDraw(const bet::Wheel& wheel, int32_t specials) {
    // A line can have 0 to 5 hits, so the hits of all lines together are a number in base 6 with
    // one digit per line. Three lines need 216 counters. The table grows sixfold with each further
    // line, so this suits only wheels of few lines.
    const size_t lines = wheel.lines.size();
    size_t keys = 1;
    for (size_t i = 0; i < lines; ++i) {
        keys *= 6;
    }
    std::vector<int64_t> byHits(keys);
    int32_t drawn[5];
    for (drawn[0] = 1; drawn[0] <= 35; ++drawn[0]) {
        for (drawn[1] = drawn[0] + 1; drawn[1] <= 35; ++drawn[1]) {
            for (drawn[2] = drawn[1] + 1; drawn[2] <= 35; ++drawn[2]) {
                for (drawn[3] = drawn[2] + 1; drawn[3] <= 35; ++drawn[3]) {
                    for (drawn[4] = drawn[3] + 1; drawn[4] <= 35; ++drawn[4]) {
                        size_t key = 0;
                        for (const auto& line : wheel.lines) {
                            const auto hits =
                                std::count_if(std::begin(drawn), std::end(drawn), [&](int32_t n) {
                                    return std::find(line.begin(), line.end(), n) != line.end();
                                });
                            // The first line ends up as the highest digit. Hits of 3, 2 and 5 give
                            // 3·36 + 2·6 + 5 = 125.
                            key = key * 6 + static_cast<size_t>(hits);
                        }
                        ++byHits[key];
                    }
                }
            }
        }
    }
    std::map<bet::ClassCounts, int64_t> draws;
    for (size_t key = 0; key < keys; ++key) {
        // Combinations of hits that no basic draw produces are left out, so they add no empty
        // entries to the map.
        if (byHits[key] == 0) {
            continue;
        }
        std::vector<int32_t> hits(lines);
        // The digits come off from the lowest, so the lines are filled from the last to the first:
        // 125 gives 5, then 2, then 3, restoring the order in which the key was built.
        for (size_t i = lines, rest = key; i-- > 0; rest /= 6) {
            hits[i] = static_cast<int32_t>(rest % 6);
        }
        // The lines' special numbers are 1..specials; two of the twelve drawn.
        for (int32_t x = 1; x <= 12; ++x) {
            for (int32_t y = x + 1; y <= 12; ++y) {
                bet::ClassCounts classes{};
                for (const int32_t f : hits) {
                    for (int32_t s1 = 1; s1 <= specials; ++s1) {
                        for (int32_t s2 = s1 + 1; s2 <= specials; ++s2) {
                            // The first index is the line's basic hits, the second how many of the
                            // bet's two specials were drawn, from 0 to 2.
                            ++classes[f][(s1 == x || s1 == y) + (s2 == x || s2 == y)];
                        }
                    }
                }
                // Different hits and special pairs can lead to the same class counts, so the draws
                // are added up. Each special pair goes with every basic draw counted under this
                // key.
                draws[classes] += byHits[key];
            }
        }
    }
    return draws;
}

TEST(WheelOutcomes, AgreeWithEveryDrawPlayed) {
    const bet::PrizeRules rules{.edition = bet::Edition::k2014, .addOn = true};
    // The pool is not 1..7, so the brute force over the player's numbers also tests that positions
    // stand correctly for them.
    const std::vector<int32_t> pool{3, 9, 14, 20, 27, 31, 35};
    const int32_t specials = 3;
    const bet::Wheel wheel = bet::MakeWheel(pool, specials, {4, 3}, rules);
    ASSERT_EQ(wheel.status, WheelStatus::kComputed);
    const auto& levels = bet::EditionTable(rules.edition).levels;
    std::map<std::string, int64_t> expected;
    std::vector<int64_t> levelDraws(levels.size());
    for (const auto& [classes, draws] : EveryDraw(wheel, specials)) {
        // Different class counts can have the same prize text, so their draws are summed under it.
        expected[bet::PrizeText(bet::SummarizePrize(classes, rules))] += draws;
        for (size_t i = 0; i < levels.size(); ++i) {
            const auto c = levels[i].Classes();
            // A draw counts once for a level, however many single bets win it and whichever of the
            // level's classes they hit.
            if (std::any_of(c.begin(), c.end(), [&](const bet::MatchClass& m) {
                    return classes[m.basicHits][m.specialHits] != 0;
                })) {
                levelDraws[i] += draws;
            }
        }
    }

    // The tabulation gets the pool's size and the lines as positions, while EveryDraw works from
    // the lines in real numbers, so the two sides reach their counts by separate routes.
    const bet::WheelOutcomes outcomes = bet::TabulateWheel(7, wheel.positions, specials, rules);
    std::map<std::string, int64_t> prizes;
    int64_t winning = 0;
    for (const bet::BetOutcome& row : outcomes.table.outcomes) {
        prizes[row.prizeText] += row.draws;
        // The prize text "0" marks the draws that win nothing.
        winning += row.prizeText == "0" ? 0 : row.draws;
    }
    EXPECT_EQ(prizes, expected);
    // All draws: C(35,5) · C(12,2) = 324,632 · 66.
    EXPECT_EQ(outcomes.table.draws, 21425712);
    EXPECT_EQ(outcomes.table.winningDraws, winning);
    EXPECT_EQ(outcomes.table.bets, wheel.bets);
    ASSERT_EQ(outcomes.levels.size(), levelDraws.size());
    for (size_t i = 0; i < levelDraws.size(); ++i) {
        // Levels are numbered from 1 and must come in the order of the edition's table, where the
        // index starts at 0.
        EXPECT_EQ(outcomes.levels[i].level, static_cast<int32_t>(i + 1));
        EXPECT_EQ(outcomes.levels[i].draws, levelDraws[i]) << "level " << i + 1;
    }
}

}  // namespace
