/*
 * Turns an outcome table into the answer's values, or into a refusal when the table was not
 * computed. OutcomesAnswer tests the status first, then has OutcomesValues build the object and
 * AddExpectedReturn extend it.
 */
#include "commands/outcomes_values.h"

#include <string>

#include "arith/odds_text.h"
#include "commands/expected_values.h"

namespace betcalc {

json::Object OutcomesValues(const bet::OutcomeTable& table) {
    json::Array outcomes;
    for (const bet::BetOutcome& outcome : table.outcomes) {
        json::Array hits(outcome.hits.counts.begin(), outcome.hits.counts.end());
        outcomes.emplace_back(json::Object{
            {"hits", std::move(hits)},
            {"draws", outcome.draws},
            {"prize", outcome.prizeText},
            {"hit_type", outcome.hits.text},
            {"odds", bet::OddsText(outcome.draws, table.draws)},
        });
    }
    // winning_odds sets the winning draws against the same total as the odds of each outcome
    // above.
    return {
        {"outcomes", std::move(outcomes)},
        {"draws", table.draws},
        {"winning_draws", table.winningDraws},
        {"winning_odds", bet::OddsText(table.winningDraws, table.draws)},
        {"bets", table.bets},
        {"cost", table.costYuan},
    };
}

Outcome OutcomesAnswer(const bet::OutcomeTable& table, const bet::PrizeRules& rules,
                       const bet::DrawHistory* history) {
    // The other values are read only from a computed table; otherwise its message is copied into a
    // string for the refusal.
    if (table.status != bet::OutcomeStatus::kComputed) {
        return Refused(std::string(table.message));
    }
    json::Object values = OutcomesValues(table);
    // A null history is allowed and leaves the table's values as the whole answer.
    if (history != nullptr) {
        AddExpectedReturn(values, table, rules, *history);
    }
    return values;
}

}  // namespace betcalc
