/*
 * Streams an outcome table as text or as one line of JSON. Both forms work out the odds with
 * OddsText, from an outcome's draws against the table's total. The JSON also carries the hit
 * counts, the number of bets and the cost.
 */
#include "outcomes_output.h"

#include "arith/odds_text.h"
#include "json_output.h"

namespace betcalc {

void WriteOutcomesText(std::ostream& out, const bet::OutcomeTable& table) {
    for (const bet::BetOutcome& outcome : table.outcomes) {
        out << outcome.hits.text << '\t' << outcome.draws << '\t'
            << bet::OddsText(outcome.draws, table.draws) << '\t' << outcome.prizeText << '\n';
    }
    out << "draws\t" << table.draws << '\n'
        << "winning_draws\t" << table.winningDraws << '\n'
        << "winning_odds\t" << bet::OddsText(table.winningDraws, table.draws) << '\n';
}

void WriteOutcomesJson(std::ostream& out, const bet::OutcomeTable& table) {
    out << "{\"outcomes\": [";
    // Lives across all outcomes, while comma below starts afresh for each one's list of hits.
    const char* separator = "";
    for (const bet::BetOutcome& outcome : table.outcomes) {
        out << separator << "{\"hits\": [";
        const char* comma = "";
        for (const int32_t count : outcome.hits.counts) {
            out << comma << count;
            comma = ", ";
        }
        // Draws are written as bare numbers; prize, hit type and odds are texts and need
        // JsonString for their quotes and escapes.
        out << "], \"draws\": " << outcome.draws << ", \"prize\": " << JsonString(outcome.prizeText)
            << ", \"hit_type\": " << JsonString(outcome.hits.text)
            << ", \"odds\": " << JsonString(bet::OddsText(outcome.draws, table.draws)) << '}';
        separator = ", ";
    }
    out << "], \"draws\": " << table.draws << ", \"winning_draws\": " << table.winningDraws
        << ", \"winning_odds\": " << JsonString(bet::OddsText(table.winningDraws, table.draws))
        << ", \"bets\": " << table.bets << ", \"cost\": " << table.costYuan << "}\n";
}

}  // namespace betcalc
