/*
 * Writes an outcome table as tab-separated text or as one JSON object. Both walk the outcomes in
 * the table's order and set each outcome's draws against the table's total for its odds, so the
 * two agree.
 */
#include "commands/outcomes_output.h"

#include "arith/odds_text.h"

namespace betcalc {

std::string OutcomesText(const bet::OutcomeTable& table) {
    std::string text;
    for (const bet::BetOutcome& outcome : table.outcomes) {
        text += outcome.hits.text + '\t' + std::to_string(outcome.draws) + '\t' +
                bet::OddsText(outcome.draws, table.draws) + '\t' + outcome.prizeText + '\n';
    }
    // The totals follow as rows of two fields, where an outcome has four. Bets and cost are left
    // out here; the JSON object has them.
    return text + "draws\t" + std::to_string(table.draws) + '\n' + "winning_draws\t" +
           std::to_string(table.winningDraws) + '\n' + "winning_odds\t" +
           bet::OddsText(table.winningDraws, table.draws) + '\n';
}

json::Object OutcomesValues(const bet::OutcomeTable& table) {
    json::Array outcomes;
    for (const bet::BetOutcome& outcome : table.outcomes) {
        // The counts go out as an array of numbers, beside hit_type, which gives the hits as text.
        json::Array hits(outcome.hits.counts.begin(), outcome.hits.counts.end());
        outcomes.emplace_back(json::Object{
            {"hits", std::move(hits)},
            {"draws", outcome.draws},
            {"prize", outcome.prizeText},
            {"hit_type", outcome.hits.text},
            {"odds", bet::OddsText(outcome.draws, table.draws)},
        });
    }
    return {
        {"outcomes", std::move(outcomes)},
        {"draws", table.draws},
        {"winning_draws", table.winningDraws},
        {"winning_odds", bet::OddsText(table.winningDraws, table.draws)},
        {"bets", table.bets},
        {"cost", table.costYuan},
    };
}

}  // namespace betcalc
