#include "wheels/wheel_outcomes.h"

#include <algorithm>
#include <bit>
#include <map>
#include <tuple>

#include "arith/match_classes.h"
#include "arith/prize_editions.h"
#include "arith/prize_summary.h"
#include "arith/rules.h"

namespace bet {
namespace {

// The numbers of the special zone, 1 to 12.
constexpr int32_t kSpecialZoneSize = 12;

// How many lines hold 0, 1, ... 5 of the drawn basic numbers: all a draw's basic part decides.
using LineHits = std::array<int32_t, kBasicNumbersPerBet + 1>;

// The basic draws grouped by the lines' hits: each subset S of the pool with at most five
// numbers stands for the C(35 − v, 5 − |S|) draws that meet the pool in S.
std::map<LineHits, int64_t> BasicOutcomes(int32_t v, std::span<const Positions> lines) {
    std::map<LineHits, int64_t> outcomes;
    for (int32_t j = 0; j <= kBasicNumbersPerBet; ++j) {
        const int64_t draws = Choose(kBasicZoneNumbers - v, kBasicNumbersPerBet - j);
        if (draws == 0) {
            continue;
        }
        for (const Positions drawn : SubsetsOf(v, j)) {
            LineHits hits{};
            for (const Positions line : lines) {
                ++hits[static_cast<size_t>(std::popcount(line & drawn))];
            }
            outcomes[hits] += draws;
        }
    }
    return outcomes;
}

bool Wins(const PrizeSummary& prize) {
    return prize.a != 0 || prize.b != 0 || prize.c != 0 || prize.fixedYuan != 0;
}

// As a player ranks prizes: by a, then b, then c, then yuan; equal prizes by hits.
bool Before(const BetOutcome& first, const BetOutcome& second) {
    return std::tie(first.prize.a, first.prize.b, first.prize.c, first.prize.fixedYuan,
                    first.hits.counts) > std::tie(second.prize.a, second.prize.b, second.prize.c,
                                                  second.prize.fixedYuan, second.hits.counts);
}

}  // namespace

WheelOutcomes TabulateWheel(int32_t v, std::span<const Positions> lines, int32_t specials,
                            const PrizeRules& rules) {
    const auto levels = EditionTable(rules.edition).levels;
    WheelOutcomes result;
    for (size_t i = 0; i < levels.size(); ++i) {
        result.levels.push_back({static_cast<int32_t>(i + 1), 0});
    }
    OutcomeTable& table = result.table;
    table.status = OutcomeStatus::kComputed;
    table.bets = static_cast<int32_t>(lines.size() * Choose(specials, kSpecialNumbersPerBet));
    table.costYuan = CostYuan(table.bets, rules);

    using RowKey = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t, int64_t>;
    std::map<RowKey, BetOutcome> rows;
    for (const auto& [hits, basicDraws] : BasicOutcomes(v, lines)) {
        int32_t best = kBasicNumbersPerBet;
        while (hits[static_cast<size_t>(best)] == 0) {
            --best;
        }
        for (int32_t h = 0; h <= kSpecialNumbersPerBet; ++h) {
            const int64_t specialDraws = Choose(specials, h) * Choose(kSpecialZoneSize - specials,
                                                                      kSpecialNumbersPerBet - h);
            if (specialDraws == 0) {
                continue;
            }
            // A line of f basic hits holds C(h, s)·C(M − h, 2 − s) single bets of class f+s.
            ClassCounts classes{};
            for (int32_t f = 0; f <= kBasicNumbersPerBet; ++f) {
                for (int32_t s = 0; s <= kSpecialNumbersPerBet; ++s) {
                    classes[f][s] =
                        hits[static_cast<size_t>(f)] *
                        static_cast<int32_t>(Choose(h, s) *
                                             Choose(specials - h, kSpecialNumbersPerBet - s));
                }
            }
            const int64_t draws = basicDraws * specialDraws;
            const PrizeSummary prize = SummarizePrize(classes, rules);
            for (size_t i = 0; i < levels.size(); ++i) {
                const auto classesOf = levels[i].Classes();
                if (std::any_of(classesOf.begin(), classesOf.end(), [&](const MatchClass& c) {
                        return classes[c.basicHits][c.specialHits] != 0;
                    })) {
                    result.levels[i].draws += draws;
                }
            }
            auto [row, added] =
                rows.try_emplace(RowKey{best, h, prize.a, prize.b, prize.c, prize.fixedYuan});
            if (added) {
                row->second.hits = {{best, h}, MatchClassName(best, h)};
                row->second.prize = prize;
                row->second.prizeText = PrizeText(prize);
            }
            row->second.draws += draws;
            table.draws += draws;
            if (Wins(prize)) {
                table.winningDraws += draws;
            }
        }
    }
    for (auto& [key, row] : rows) {
        table.outcomes.push_back(std::move(row));
    }
    std::sort(table.outcomes.begin(), table.outcomes.end(), Before);
    return result;
}

}  // namespace bet
