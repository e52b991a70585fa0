#include "arith/bet_outcomes.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "arith/combination.h"
#include "arith/rules.h"

namespace bet {
namespace {

// The numbers of the special zone, 1 to 12.
constexpr int32_t kSpecialZoneSize = 12;

// One way in which a draw can fall on one zone of the ticket.
struct ZoneOutcome {
    ZoneHits hits;
    int64_t draws;
    // The zone parts of the single bets that hit j numbers, indexed by j.
    std::array<int32_t, kBasicNumbersPerBet + 1> ways;
};

// The draws of `drawn` numbers out of the zone's `zoneNumbers`, grouped by how many bankers and
// drags of the ticket they hit; hit pairs that no draw gives are left out.
std::vector<ZoneOutcome> ZoneOutcomes(const Zone& ticket, int32_t zoneNumbers, int32_t drawn) {
    const int32_t others = zoneNumbers - ticket.bankers - ticket.drags;
    // Every count below serves several hit pairs, and the larger ones are dear: each once.
    std::array<int32_t, kBasicNumbersPerBet + 1> bankerChoices{};
    std::array<int32_t, kBasicNumbersPerBet + 1> dragChoices{};
    std::array<int32_t, kBasicNumbersPerBet + 1> otherChoices{};
    for (int32_t k = 0; k <= drawn; ++k) {
        bankerChoices[k] = Combination(ticket.bankers, k);
        dragChoices[k] = Combination(ticket.drags, k);
        otherChoices[k] = Combination(others, k);
    }
    std::vector<ZoneOutcome> outcomes;
    for (int32_t bankerHits = 0; bankerHits <= drawn; ++bankerHits) {
        for (int32_t dragHits = 0; bankerHits + dragHits <= drawn; ++dragHits) {
            const int64_t draws = int64_t{bankerChoices[bankerHits]} * dragChoices[dragHits] *
                                  otherChoices[drawn - bankerHits - dragHits];
            if (draws == 0) {
                continue;
            }
            ZoneOutcome outcome{{bankerHits, dragHits}, draws, {}};
            const Zone hit{ticket.pick, ticket.bankers, ticket.drags, bankerHits, dragHits};
            for (int32_t j = 0; j <= ticket.pick; ++j) {
                outcome.ways[j] = ZoneWays(hit, j);
            }
            outcomes.push_back(outcome);
        }
    }
    return outcomes;
}

bool Wins(const PrizeSummary& prize) {
    return prize.a != 0 || prize.b != 0 || prize.c != 0 || prize.fixedYuan != 0;
}

// A player ranks prizes by a, then b, then c, then yuan, more before fewer.
bool BetterPrize(const PrizeSummary& first, const PrizeSummary& second) {
    return std::tie(first.a, first.b, first.c, first.fixedYuan) >
           std::tie(second.a, second.b, second.c, second.fixedYuan);
}

// The best prize first; equal prizes by hits, more before fewer.
bool Before(const BetOutcome& first, const BetOutcome& second) {
    if (BetterPrize(first.prize, second.prize)) {
        return true;
    }
    if (BetterPrize(second.prize, first.prize)) {
        return false;
    }
    return first.hits.counts > second.hits.counts;
}

}  // namespace

OutcomeTable OutcomesRefused(OutcomeStatus status, std::string_view message) {
    OutcomeTable table;
    table.status = status;
    table.message = message;
    return table;
}

OutcomeTable TabulateOutcomes(const Zone& basic, const Zone& special, HitNotation notation,
                              const PrizeRules& rules) {
    const int32_t bets = ZoneBets(basic) * ZoneBets(special);
    if (!IsWithinCap(bets)) {
        return OutcomesRefused(OutcomeStatus::kOverCap, kOverCapMessage);
    }
    if (special.bankers + special.drags > kSpecialZoneSize) {
        return OutcomesRefused(OutcomeStatus::kZoneOverrun, kSpecialZoneMessage);
    }
    OutcomeTable table;
    table.status = OutcomeStatus::kComputed;
    table.bets = bets;
    table.costYuan = CostYuan(bets, rules);
    const std::vector<ZoneOutcome> basicOutcomes =
        ZoneOutcomes(basic, kBasicZoneNumbers, kBasicNumbersPerBet);
    const std::vector<ZoneOutcome> specialOutcomes =
        ZoneOutcomes(special, kSpecialZoneSize, kSpecialNumbersPerBet);
    table.outcomes.reserve(basicOutcomes.size() * specialOutcomes.size());
    for (const ZoneOutcome& basicOutcome : basicOutcomes) {
        for (const ZoneOutcome& specialOutcome : specialOutcomes) {
            // The single bets per class, as a query counts them for these hits.
            ClassCounts classes{};
            for (int32_t f = 0; f <= kBasicNumbersPerBet; ++f) {
                for (int32_t b = 0; b <= kSpecialNumbersPerBet; ++b) {
                    classes[f][b] = basicOutcome.ways[f] * specialOutcome.ways[b];
                }
            }
            BetOutcome outcome{
                .hits = notation(basicOutcome.hits, specialOutcome.hits),
                .draws = basicOutcome.draws * specialOutcome.draws,
                .prize = SummarizePrize(classes, rules),
                .prizeText = {},
            };
            outcome.prizeText = PrizeText(outcome.prize);
            table.draws += outcome.draws;
            if (Wins(outcome.prize)) {
                table.winningDraws += outcome.draws;
            }
            table.outcomes.push_back(std::move(outcome));
        }
    }
    std::sort(table.outcomes.begin(), table.outcomes.end(), Before);
    return table;
}

}  // namespace bet
