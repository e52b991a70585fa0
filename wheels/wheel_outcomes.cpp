#include "wheels/wheel_outcomes.h"

#include <algorithm>
#include <bit>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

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

// Every line's count of drawn numbers at once, three bits of it in three words per 64 lines:
// adding a drawn number to the draw adds one to the count of each line that holds it.
class HitCounter {
  public:
    HitCounter(int32_t v, std::span<const Positions> lines)
        : words_((lines.size() + 63) / 64),
          lines_(static_cast<int32_t>(lines.size())),
          holders_(static_cast<size_t>(v) * words_, 0) {
        for (size_t i = 0; i < lines.size(); ++i) {
            for (int32_t at = 0; at < v; ++at) {
                if ((lines[i] >> at & 1) != 0) {
                    holders_[static_cast<size_t>(at) * words_ + i / 64] |= uint64_t{1} << (i % 64);
                }
            }
        }
    }

    size_t Words() const { return words_; }

    // planes holds the three bit planes of every word; adds the drawn position to them.
    void Add(int32_t at, std::vector<uint64_t>& planes) const {
        const uint64_t* m = &holders_[static_cast<size_t>(at) * words_];
        for (size_t w = 0; w < words_; ++w) {
            uint64_t* c = &planes[3 * w];
            const uint64_t carry0 = c[0] & m[w];
            c[0] ^= m[w];
            const uint64_t carry1 = c[1] & carry0;
            c[1] ^= carry0;
            c[2] ^= carry1;
        }
    }

    LineHits Hits(const std::vector<uint64_t>& planes) const {
        LineHits hits{};
        for (size_t w = 0; w < words_; ++w) {
            const uint64_t* c = &planes[3 * w];
            for (int32_t f = 1; f <= kBasicNumbersPerBet; ++f) {
                const uint64_t b0 = (f & 1) != 0 ? c[0] : ~c[0];
                const uint64_t b1 = (f & 2) != 0 ? c[1] : ~c[1];
                const uint64_t b2 = (f & 4) != 0 ? c[2] : ~c[2];
                hits[static_cast<size_t>(f)] += std::popcount(b0 & b1 & b2);
            }
        }
        hits[0] = lines_ - (hits[1] + hits[2] + hits[3] + hits[4] + hits[5]);
        return hits;
    }

  private:
    size_t words_;
    int32_t lines_;
    std::vector<uint64_t> holders_;  // per position, the lines that hold it
};

// The basic draws grouped by the lines' hits: each subset S of the pool with at most five
// numbers stands for the C(35 − v, 5 − |S|) draws that meet the pool in S. The subsets are
// walked depth first, each one number more than its parent.
std::map<LineHits, int64_t> BasicOutcomes(int32_t v, std::span<const Positions> lines) {
    const HitCounter counter(v, lines);
    std::map<LineHits, int64_t> outcomes;
    std::vector<std::vector<uint64_t>> planes(kBasicNumbersPerBet + 1,
                                              std::vector<uint64_t>(3 * counter.Words(), 0));
    std::array<int64_t, kBasicNumbersPerBet + 1> drawsOfSize{};
    for (int32_t size = 0; size <= kBasicNumbersPerBet; ++size) {
        drawsOfSize[static_cast<size_t>(size)] =
            Choose(kBasicZoneNumbers - v, kBasicNumbersPerBet - size);
    }
    const auto visit = [&](auto&& self, int32_t size, int32_t next) -> void {
        const auto& here = planes[static_cast<size_t>(size)];
        if (const int64_t draws = drawsOfSize[static_cast<size_t>(size)]; draws != 0) {
            outcomes[counter.Hits(here)] += draws;
        }
        if (size == kBasicNumbersPerBet) {
            return;
        }
        auto& deeper = planes[static_cast<size_t>(size) + 1];
        for (int32_t at = next; at < v; ++at) {
            std::copy(here.begin(), here.end(), deeper.begin());
            counter.Add(at, deeper);
            self(self, size + 1, at + 1);
        }
    };
    visit(visit, 0, 0);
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

    // For h special numbers drawn among a line's M: its C(h, s)·C(M − h, 2 − s) single bets that
    // hit s of them, and the special draws that hit h.
    std::array<std::array<int32_t, kSpecialNumbersPerBet + 1>, kSpecialNumbersPerBet + 1> ways{};
    std::array<int64_t, kSpecialNumbersPerBet + 1> specialDraws{};
    for (int32_t h = 0; h <= kSpecialNumbersPerBet; ++h) {
        specialDraws[static_cast<size_t>(h)] =
            Choose(specials, h) * Choose(kSpecialZoneSize - specials, kSpecialNumbersPerBet - h);
        for (int32_t s = 0; s <= kSpecialNumbersPerBet; ++s) {
            ways[static_cast<size_t>(h)][static_cast<size_t>(s)] = static_cast<int32_t>(
                Choose(h, s) * Choose(specials - h, kSpecialNumbersPerBet - s));
        }
    }

    // A row per basic and special outcome, merged below once sorted: equal rows are then
    // neighbours.
    std::vector<BetOutcome> rows;
    for (const auto& [hits, basicDraws] : BasicOutcomes(v, lines)) {
        int32_t best = kBasicNumbersPerBet;
        while (hits[static_cast<size_t>(best)] == 0) {
            --best;
        }
        for (int32_t h = 0; h <= kSpecialNumbersPerBet; ++h) {
            if (specialDraws[static_cast<size_t>(h)] == 0) {
                continue;
            }
            ClassCounts classes{};
            for (size_t f = 0; f <= kBasicNumbersPerBet; ++f) {
                for (size_t s = 0; s <= kSpecialNumbersPerBet; ++s) {
                    classes[f][s] = hits[f] * ways[static_cast<size_t>(h)][s];
                }
            }
            const int64_t draws = basicDraws * specialDraws[static_cast<size_t>(h)];
            const PrizeSummary prize = SummarizePrize(classes, rules);
            for (size_t i = 0; i < levels.size(); ++i) {
                const auto classesOf = levels[i].Classes();
                if (std::any_of(classesOf.begin(), classesOf.end(), [&](const MatchClass& c) {
                        return classes[c.basicHits][c.specialHits] != 0;
                    })) {
                    result.levels[i].draws += draws;
                }
            }
            rows.push_back(
                {.hits = {{best, h}, {}}, .draws = draws, .prize = prize, .prizeText = {}});
            table.draws += draws;
            if (Wins(prize)) {
                table.winningDraws += draws;
            }
        }
    }
    std::sort(rows.begin(), rows.end(), Before);
    for (BetOutcome& row : rows) {
        if (!table.outcomes.empty() && !Before(table.outcomes.back(), row)) {
            table.outcomes.back().draws += row.draws;
            continue;
        }
        table.outcomes.push_back(std::move(row));
    }
    for (BetOutcome& row : table.outcomes) {
        row.hits.text = MatchClassName(row.hits.counts[0], row.hits.counts[1]);
        row.prizeText = PrizeText(row.prize);
    }
    return result;
}

}  // namespace bet
