// Every form priced under every edition, with and without the add-on and with multiples,
// against brute force: each bet of a table is spread into its single bets, real number sets,
// each single bet is classified by its hits in a draw and priced from the published table.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "arith/prize_rules.h"
#include "compound/compound_bet.h"
#include "edition_prices.h"
#include "front_banker/front_banker_bet.h"
#include "mixed_banker/mixed_banker_bet.h"
#include "rear_banker/rear_banker_bet.h"

namespace {

using bet::Edition;
using bet::PrizeRules;
using bet_test::ClassPrice;
using Numbers = std::vector<int>;

// The highest number of each zone and, since numbers start at 1, also its size. Draw uses it in
// both ways.
constexpr int kBasicZone = 35;
constexpr int kSpecialZone = 12;

// The numbers first, first + 1, ..., count of them.
Numbers NumbersFrom(int first, int count) {
    // NumbersFrom(2, 3) gives 2, 3, 4; a count of 0 gives an empty list.
    Numbers numbers;
    for (int n = first; n < first + count; ++n) {
        numbers.push_back(n);
    }
    return numbers;
}

// The left list is taken by value, so the caller's bankers stay as they are. Nothing is sorted or
// checked for repeats.
Numbers Joined(Numbers left, const Numbers& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

// Visits each choice of size numbers once, in the pool's order: from 1, 2, 3 with size 2 come {1,
// 2}, {1, 3} and {2, 3}. All levels of the recursion share the list chosen, so visit must copy
// what it wants to keep. A pool smaller than size gives no visit, a size of 0 one visit with an
// empty list.
void ForEachSubset(const Numbers& pool, int size, const std::function<void(const Numbers&)>& visit,
                   Numbers& chosen, size_t from = 0) {
    if (static_cast<int>(chosen.size()) == size) {
        visit(chosen);
        return;
    }
    for (size_t i = from; i < pool.size(); ++i) {
        chosen.push_back(pool[i]);
        // Going on from i + 1 keeps a number from being taken twice and a set from coming back in
        // another order.
        ForEachSubset(pool, size, visit, chosen, i + 1);
        // Takes the number back out, so the next turn of the loop starts from the same beginning.
        chosen.pop_back();
    }
}

void ForEachSubset(const Numbers& pool, int size,
                   const std::function<void(const Numbers&)>& visit) {
    Numbers chosen;
    ForEachSubset(pool, size, visit, chosen);
}

// One zone of a combined bet as numbers: bankers in every single bet, the rest from the drags.
struct ZoneNumbers {
    // Empty for a zone without bankers, where the whole choice stands in drags and each subset of
    // it is a possible single bet.
    Numbers bankers;
    // Shares no number with bankers; a number in both would be counted twice by Hits.
    Numbers drags;
};

// Compares each pair, which gives the number of common members as long as neither list repeats a
// number.
int Hits(const Numbers& numbers, const Numbers& drawn) {
    int hits = 0;
    for (const int n : numbers) {
        for (const int d : drawn) {
            hits += n == d ? 1 : 0;
        }
    }
    return hits;
}

// A draw hitting the first bankerHits bankers and the first dragHits drags of the zone, filled
// up with the zone's highest numbers, which no bet of the tables names; empty when the zone
// lacks enough numbers outside the bet.
Numbers Draw(const ZoneNumbers& zone, int bankerHits, int dragHits, int pick, int zoneSize) {
    // Needs bankerHits and dragHits within the lists' sizes, and together no more than pick; the
    // callers' loops and tables keep to that.
    Numbers drawn(zone.bankers.begin(), zone.bankers.begin() + bankerHits);
    drawn.insert(drawn.end(), zone.drags.begin(), zone.drags.begin() + dragHits);
    const int outside = zoneSize - static_cast<int>(zone.bankers.size() + zone.drags.size());
    const int missing = pick - bankerHits - dragHits;
    // With all twelve special numbers chosen nothing is left outside, so a draw with no hits would
    // need two numbers that do not exist.
    if (missing > outside) {
        return {};
    }
    // The bets here name numbers from 1 upwards without a break, so the free ones are the highest.
    // With 18 basic numbers and 3 hits the draw is 1, 2, 3, 35, 34. A bet with gaps could be hit
    // by this filling, and its hits would be wrong.
    for (int n = zoneSize; n > zoneSize - missing; --n) {
        drawn.push_back(n);
    }
    return drawn;
}

// Single bets per class f+b, counted one single bet at a time.
using Grid = std::array<std::array<int64_t, 3>, 6>;

// Takes 6+3 numbers and a draw hitting 5+2. The basic sets have 5 hits once and 4 hits five times;
// the special pairs have 2 hits once and 1 hit twice. That gives 1 in 5+2, 2 in 5+1, 5 in 4+2 and
// 10 in 4+1, together the 18 single bets.
Grid Classify(const ZoneNumbers& basic, const ZoneNumbers& special, const Numbers& basicDraw,
              const Numbers& specialDraw) {
    std::vector<int> specialHits;
    // The special hits are worked out once, since they are the same beside every basic set.
    // Bankers take up places in the single bet, so only the remaining ones are filled from the
    // drags.
    ForEachSubset(special.drags, 2 - static_cast<int>(special.bankers.size()),
                  [&](const Numbers& drags) {
                      specialHits.push_back(Hits(Joined(special.bankers, drags), specialDraw));
                  });
    Grid grid{};
    ForEachSubset(basic.drags, 5 - static_cast<int>(basic.bankers.size()),
                  [&](const Numbers& drags) {
                      const int f = Hits(Joined(basic.bankers, drags), basicDraw);
                      for (const int b : specialHits) {
                          ++grid[f][b];
                      }
                  });
    return grid;
}

// Includes the classes that win nothing, because they are paid for too. The total is therefore the
// same whatever is drawn.
int64_t Bets(const Grid& grid) {
    int64_t bets = 0;
    for (const auto& row : grid) {
        for (const int64_t count : row) {
            bets += count;
        }
    }
    return bets;
}

// Tenths of a letter as the notation writes them: 16 is "1.6", 30 is "3".
std::string TenthsText(int64_t tenths) {
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        text += '.' + std::to_string(tenths % 10);
    }
    return text;
}

// The prize text the grid's single bets collect, priced one class at a time.
std::string ExpectedPrize(const Grid& grid, const PrizeRules& rules) {
    // Single bets per letter a, b and c, the multiple included. They stay apart from the fixed
    // yuan, as a letter's amount is not known here.
    std::array<int64_t, 3> letters{};
    int64_t fixed = 0;
    for (int f = 0; f <= 5; ++f) {
        for (int b = 0; b <= 2; ++b) {
            const ClassPrice price = bet_test::PriceOf(rules.edition, rules.poolHigh, f, b);
            // The multiple scales letters and yuan alike, so it is applied once, before the two
            // part ways.
            const int64_t count = grid[f][b] * rules.multiple;
            if (price.letter != '\0') {
                letters[price.letter - 'a'] += count;
            } else {
                fixed += count * (price.yuan + (rules.addOn ? price.addOnYuan : 0));
            }
        }
    }
    // What one letter is worth, in tenths to stay with whole numbers: 10 plain, 16 or 18 with the
    // add-on, depending on the edition. Two bets in b at 18 make 36, written "3.6b".
    const int64_t letterTenths =
        10 + (rules.addOn ? bet_test::LetterAddOnTenths(rules.edition) : 0);
    std::string text;
    for (size_t letter = 0; letter < letters.size(); ++letter) {
        if (letters[letter] == 0) {
            continue;
        }
        const int64_t tenths = letters[letter] * letterTenths;
        text += text.empty() ? "" : "+";
        // Exactly one letter is written without a figure, "a" and not "1a".
        text += tenths == 10 ? "" : TenthsText(tenths);
        text += static_cast<char>('a' + letter);
    }
    // For the 6+3 bet traced at Classify, under the 2007 rules with multiple 1 and no add-on, the
    // yuan are 5 × 3000 + 10 × 500, and the text is "a+2b+20000". A sum of 0 is written only when
    // no letter stands before it, so a bet without a prize gives "0".
    if (fixed != 0 || text.empty()) {
        text += text.empty() ? "" : "+";
        text += std::to_string(fixed);
    }
    return text;
}

std::string ExpectedCost(int64_t bets, const PrizeRules& rules) {
    // A single bet costs 2 yuan, or 3 with the add-on: 18 bets with it and a multiple of 7 cost
    // 378.
    return std::to_string(bets * (rules.addOn ? 3 : 2) * rules.multiple);
}

std::string Describe(const PrizeRules& rules) {
    return std::string(bet::EditionTable(rules.edition).name) + (rules.poolHigh ? " high" : "") +
           (rules.addOn ? " add-on" : "") + " x" + std::to_string(rules.multiple);
}

// Every edition, the 2026 pool levels, with and without the add-on, with several multiples.
std::vector<PrizeRules> AllRules() {
    std::vector<PrizeRules> all;
    for (const bet::PrizeEdition& edition : bet::kEditions) {
        for (const bool poolHigh : {false, true}) {
            // PriceOf looks at the pool only for 2026, so for other editions a high pool would
            // just repeat the same prices.
            if (poolHigh && edition.edition != Edition::k2026) {
                continue;
            }
            for (const bool addOn : {false, true}) {
                for (const int32_t multiple : {1, 2, 7, 99}) {
                    // The order has to match the fields of PrizeRules; the two flags next to each
                    // other could be swapped without the compiler noticing.
                    all.push_back({edition.edition, poolHigh, addOn, multiple});
                }
            }
        }
    }
    return all;
}

// One priced outcome of a form: the core's texts against the brute force grid.
void ExpectPriced(
    const Grid& grid,
    const std::function<std::pair<std::string, std::string>(const PrizeRules&)>& costAndPrize) {
    // One grid serves all rules, since they change what a class pays but not which class a single
    // bet falls into.
    for (const PrizeRules& rules : AllRules()) {
        SCOPED_TRACE(Describe(rules));
        const auto [cost, prize] = costAndPrize(rules);
        EXPECT_EQ(cost, ExpectedCost(Bets(grid), rules));
        EXPECT_EQ(prize, ExpectedPrize(grid, rules));
    }
}

TEST(EditionBruteForce, Compound) {
    // From the smallest bet, a single one of 5+2, to one with all twelve special numbers.
    const struct {
        int basic;
        int special;
    } kBets[] = {{5, 2}, {6, 3}, {7, 3}, {8, 4}, {9, 12}, {10, 9}, {18, 2}};
    for (const auto& bet : kBets) {
        const ZoneNumbers basic{{}, NumbersFrom(1, bet.basic)};
        const ZoneNumbers special{{}, NumbersFrom(1, bet.special)};
        // The same index picks the class in kPrizeTable and its text in the result's prizes, so
        // the two must keep one order.
        for (size_t cell = 0; cell < bet::kPrizeTable.size(); ++cell) {
            const bet::MatchClass outcome = bet::kPrizeTable[cell];
            SCOPED_TRACE(testing::Message()
                         << "compound " << bet.basic << ' ' << bet.special << " cell "
                         << outcome.basicHits << '+' << outcome.specialHits);
            const Numbers basicDraw = Draw(basic, 0, outcome.basicHits, 5, kBasicZone);
            const Numbers specialDraw = Draw(special, 0, outcome.specialHits, 2, kSpecialZone);
            if (specialDraw.empty()) {
                continue;  // all twelve special numbers chosen: a miss cannot be drawn
            }
            // At most 18 of the 35 basic numbers are chosen, which leaves 17 to fill a draw, so
            // this zone can always be missed.
            ASSERT_EQ(basicDraw.size(), 5u);
            const Grid grid = Classify(basic, special, basicDraw, specialDraw);
            ExpectPriced(grid, [&](const PrizeRules& rules) {
                const bet::CompoundResult result = bet::QueryCompoundBet(
                    static_cast<uint32_t>(bet.basic), static_cast<uint32_t>(bet.special), rules);
                return std::pair{result.texts.cost, result.texts.prizes[cell]};
            });
        }
    }
}

// Each draw of a banker-drag bet that the zones allow: hits among bankers and drags per zone.
void ForEachOutcome(
    const ZoneNumbers& basic, const ZoneNumbers& special,
    const std::function<void(const std::array<int, 4>& hits, const Grid& grid)>& visit) {
    // Tries all splits of hits between bankers and drags that fit into 5 basic and 2 special
    // numbers drawn.
    for (int bh = 0; bh <= static_cast<int>(basic.bankers.size()); ++bh) {
        for (int dh = 0; dh <= static_cast<int>(basic.drags.size()) && bh + dh <= 5; ++dh) {
            const Numbers basicDraw = Draw(basic, bh, dh, 5, kBasicZone);
            for (int sbh = 0; sbh <= static_cast<int>(special.bankers.size()); ++sbh) {
                for (int sdh = 0; sdh <= static_cast<int>(special.drags.size()) && sbh + sdh <= 2;
                     ++sdh) {
                    const Numbers specialDraw = Draw(special, sbh, sdh, 2, kSpecialZone);
                    // An empty list means the zone cannot give this draw. With 4 bankers and 31
                    // drags all 35 numbers are named, so only splits adding up to 5 hits remain.
                    if (basicDraw.empty() || specialDraw.empty()) {
                        continue;
                    }
                    // The tests read the hits by position: basic bankers, basic drags, special
                    // bankers, special drags.
                    visit({bh, dh, sbh, sdh}, Classify(basic, special, basicDraw, specialDraw));
                }
            }
        }
    }
}

std::pair<std::string, std::string> CostAndPrize(const bet::BankerBetResult& result) {
    // EXPECT and not ASSERT, because ASSERT returns without a value and would not compile in a
    // function that has to return one.
    EXPECT_EQ(result.outcome, bet::QueryOutcome::kComputed);
    return {result.texts.cost, result.texts.prize};
}

TEST(EditionBruteForce, FrontBanker) {
    const struct {
        int bankers;
        int drags;
        int special;
    } kBets[] = {{1, 5, 2}, {2, 6, 3}, {3, 8, 4}, {4, 31, 2}, {1, 10, 5}, {4, 9, 12}};
    // Counts the visits, because a loop that skipped every draw would otherwise pass without
    // having checked anything.
    int outcomes = 0;
    for (const auto& bet : kBets) {
        // The drags start right after the bankers, so the two never overlap and leave no gap for
        // Draw to fall into.
        const ZoneNumbers basic{NumbersFrom(1, bet.bankers),
                                NumbersFrom(bet.bankers + 1, bet.drags)};
        const ZoneNumbers special{{}, NumbersFrom(1, bet.special)};
        // hits[2] is left out of the query and the trace: this form has no special bankers, so it
        // is always 0.
        ForEachOutcome(basic, special, [&](const std::array<int, 4>& hits, const Grid& grid) {
            SCOPED_TRACE(testing::Message()
                         << "front " << bet.bankers << ' ' << bet.drags << ' ' << bet.special
                         << " hits " << hits[0] << ' ' << hits[1] << ' ' << hits[3]);
            ++outcomes;
            ExpectPriced(grid, [&](const PrizeRules& rules) {
                // The hits and sizes are int, and braces refuse to narrow them to unsigned fields
                // without a cast.
                const auto u = [](int value) { return static_cast<uint32_t>(value); };
                return CostAndPrize(
                    bet::QueryFrontBankerBet({u(bet.bankers), u(bet.drags), u(bet.special),
                                              u(hits[0]), u(hits[1]), u(hits[3])},
                                             rules));
            });
        });
    }
    EXPECT_GT(outcomes, 100);
}

TEST(EditionBruteForce, RearBanker) {
    const struct {
        int basic;
        int drags;
    } kBets[] = {{5, 2}, {7, 3}, {9, 5}, {6, 11}, {12, 6}};
    int outcomes = 0;
    for (const auto& bet : kBets) {
        const ZoneNumbers basic{{}, NumbersFrom(1, bet.basic)};
        // The one special banker is the number 1, with the drags from 2 on. Eleven drags therefore
        // name all twelve numbers, and draws that miss some are passed over.
        const ZoneNumbers special{{1}, NumbersFrom(2, bet.drags)};
        // Here hits[0] is the one that stays 0, as the basic zone has no bankers.
        ForEachOutcome(basic, special, [&](const std::array<int, 4>& hits, const Grid& grid) {
            SCOPED_TRACE(testing::Message() << "rear " << bet.basic << ' ' << bet.drags << " hits "
                                            << hits[1] << ' ' << hits[2] << ' ' << hits[3]);
            ++outcomes;
            ExpectPriced(grid, [&](const PrizeRules& rules) {
                const auto u = [](int value) { return static_cast<uint32_t>(value); };
                return CostAndPrize(bet::QueryRearBankerBet(
                    {u(bet.basic), u(bet.drags), u(hits[1]), u(hits[2]), u(hits[3])}, rules));
            });
        });
    }
    EXPECT_GT(outcomes, 50);
}

TEST(EditionBruteForce, MixedBanker) {
    const struct {
        int bankers;
        int drags;
        int rearDrags;
    } kBets[] = {{1, 5, 2}, {2, 7, 3}, {4, 10, 11}, {3, 6, 5}};
    int outcomes = 0;
    for (const auto& bet : kBets) {
        const ZoneNumbers basic{NumbersFrom(1, bet.bankers),
                                NumbersFrom(bet.bankers + 1, bet.drags)};
        // Bankers in both zones, so all four hit counts matter. The plain 1 in the query below is
        // how many special bankers there are, and must agree with this list.
        const ZoneNumbers special{{1}, NumbersFrom(2, bet.rearDrags)};
        ForEachOutcome(basic, special, [&](const std::array<int, 4>& hits, const Grid& grid) {
            SCOPED_TRACE(testing::Message() << "mixed " << bet.bankers << ' ' << bet.drags << ' '
                                            << bet.rearDrags << " hits " << hits[0] << ' '
                                            << hits[1] << ' ' << hits[2] << ' ' << hits[3]);
            ++outcomes;
            ExpectPriced(grid, [&](const PrizeRules& rules) {
                const auto u = [](int value) { return static_cast<uint32_t>(value); };
                return CostAndPrize(
                    bet::QueryMixedBankerBet({u(bet.bankers), u(bet.drags), 1, u(bet.rearDrags),
                                              u(hits[0]), u(hits[1]), u(hits[2]), u(hits[3])},
                                             rules));
            });
        });
    }
    EXPECT_GT(outcomes, 100);
}

}  // namespace
