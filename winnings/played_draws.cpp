/*
 * Replays a ticket's lines over a run of past draws and totals cost, prizes and level counts. Each
 * draw becomes two bit masks, one per zone; every line turns these into hit counts and looks up
 * its outcome, pricing the form only at the first sight of those counts. The outcome is then
 * priced under that draw's own rules, and the lines' prizes are merged into one win per draw. Any
 * sum that fails its checked addition ends the replay early with tooLarge set.
 */
#include "winnings/played_draws.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>

#include "arith/checked.h"
#include "arith/prize_rules.h"

namespace bet {
namespace {

// The numbers as bits, number n at bit n.
template <class Numbers>
uint64_t Mask(const Numbers& numbers) {
    // Numbers must lie in 0 to 63, or the shift is undefined. A repeated number sets the same bit
    // again, so {1, 3} gives binary 1010.
    return std::accumulate(numbers.begin(), numbers.end(), uint64_t{0},
                           [](uint64_t mask, int32_t n) { return mask | uint64_t{1} << n; });
}

// One line of the ticket at any draw: its single bets per class and its hit type depend only
// on how many of each zone's bankers and drags the draw hits, so the form's pricing runs once
// for each such count rather than once per draw.
class LineAtDraws {
  public:
    struct Outcome {
        ClassCounts classes{};
        std::string hitType;
        int32_t bets = 0;  // all single bets of the line, winning or not
    };

    explicit LineAtDraws(const Ticket& ticket)
        : ticket_(ticket),
          basicBankers_(Mask(ticket.basic.bankers)),
          basicDrags_(Mask(ticket.basic.drags)),
          specialBankers_(Mask(ticket.special.bankers)),
          specialDrags_(Mask(ticket.special.drags)) {}

    const Outcome& At(uint64_t basic, uint64_t special) {
        const auto hits = [](uint64_t numbers, uint64_t drawn) {
            return static_cast<size_t>(std::popcount(numbers & drawn));
        };
        // Hits of at most 4 basic bankers, 5 basic drags, 1 special banker, 2 special drags.
        const size_t key = ((hits(basicBankers_, basic) * 6 + hits(basicDrags_, basic)) * 2 +
                            hits(specialBankers_, special)) *
                               3 +
                           hits(specialDrags_, special);
        // The key is a mixed-radix number, so different hit counts never share a slot. With 1
        // basic banker, 3 basic drags, 0 special bankers and 2 special drags hit, it is ((1 * 6 +
        // 3) * 2 + 0) * 3 + 2 = 56; the largest is 179, the last of the 180 slots.
        std::optional<Outcome>& outcome = outcomes_[key];
        if (!outcome) {
            const TicketAnswer answer = CheckTicket(ticket_, DrawOf(basic, special));
            outcome = Outcome{answer.classes, answer.texts.hitType, 0};
            for (const auto& row : answer.classes) {
                // The running total is the initial value for the next row, so bets ends up as the
                // sum over all rows.
                outcome->bets = std::accumulate(row.begin(), row.end(), outcome->bets);
            }
        }
        return *outcome;
    }

  private:
    static Draw DrawOf(uint64_t basic, uint64_t special) {
        Draw draw;
        // Bit 0 is skipped, and the ascending walk yields each zone's numbers in order.
        for (int32_t n = 1; n < 64; ++n) {
            if ((basic >> n & 1) != 0) {
                draw.basic.push_back(n);
            }
            if ((special >> n & 1) != 0) {
                draw.special.push_back(n);
            }
        }
        return draw;
    }

    // Held by reference, so the caller's tickets must outlive this object.
    const Ticket& ticket_;
    uint64_t basicBankers_;
    uint64_t basicDrags_;
    uint64_t specialBankers_;
    uint64_t specialDrags_;
    std::array<std::optional<Outcome>, 5 * 6 * 2 * 3> outcomes_{};
};

// Whether the level's bets still fit its tally.
[[nodiscard]] bool Tally(std::vector<LevelTally>& levels, Edition edition, const LevelWin& win) {
    const auto before = [](const LevelTally& a, const LevelTally& b) {
        return std::pair(a.edition, a.level) < std::pair(b.edition, b.level);
    };
    const LevelTally key{edition, win.level};
    auto at = std::lower_bound(levels.begin(), levels.end(), key, before);
    if (at == levels.end() || at->edition != edition || at->level != win.level) {
        // Inserting at the lower bound keeps the tallies sorted for the next search; the iterator
        // is reassigned because insertion invalidates the old one.
        at = levels.insert(at, key);
    }
    ++at->draws;
    return AddChecked(at->bets, win.bets);
}

}  // namespace

PlayedDraws PlayDraws(std::span<const Ticket> lines, const DrawHistory& history, size_t first,
                      size_t last, const Stake& stake) {
    std::vector<LineAtDraws> atDraws(lines.begin(), lines.end());
    const PrizeRules rules{.addOn = stake.addOn, .multiple = stake.multiple};

    PlayedDraws played;
    for (size_t index = first; index <= last; ++index) {
        const DrawRecord& draw = history.Draws()[index];
        const DrawPricing pricing = PricingAt(history, index);
        const uint64_t basic = Mask(draw.basic);
        const uint64_t special = Mask(draw.special);
        ++played.draws;

        WinningDraw win;
        win.draw = index;
        for (size_t line = 0; line < atDraws.size(); ++line) {
            const LineAtDraws::Outcome& outcome = atDraws[line].At(basic, special);
            // The cost counts before the prize is known, so losing draws are paid for too.
            if (!AddChecked(played.costYuan, CostYuan(outcome.bets, rules))) {
                played.tooLarge = true;
                return played;
            }
            const DrawPrize prize = PriceAtDraw(outcome.classes, draw, pricing, stake);
            if (!prize.wins.empty()) {
                win.lines.push_back({line + 1, outcome.hitType});
                AddPrize(win.prize, prize);
            }
        }
        if (win.prize.wins.empty()) {
            continue;
        }
        bool fits = !win.prize.tooLarge;
        for (const LevelWin& level : win.prize.wins) {
            // Tally stands left of &&, so later levels are still counted after one has failed.
            fits = Tally(played.levels, pricing.edition, level) && fits;
        }
        if (win.prize.Complete()) {
            fits = AddChecked(played.wonYuan, win.prize.knownYuan) && fits;
        }
        if (!fits) {
            played.tooLarge = true;
            return played;
        }
        if (!win.prize.Complete()) {
            ++played.unknownWins;
        } else if (!played.best ||
                   win.prize.knownYuan > played.wins[*played.best].prize.knownYuan) {
            // The win is not yet appended, so the current size is the index it will get. The
            // strict comparison keeps the earlier of equals: known prizes of 500, 800 and 800
            // leave best at 1.
            played.best = played.wins.size();
        }
        played.wins.push_back(std::move(win));
    }
    return played;
}

}  // namespace bet
