// The answer to "outcomes": every outcome of a bet with its draws, odds and prize, the totals and,
// from the draw history, what the bet returns on average.
#pragma once

#include "arith/bet_outcomes.h"
#include "arith/prize_rules.h"
#include "commands/report.h"
#include "draws/draw_history.h"
#include "json/json.h"

namespace betcalc {

// {"outcomes": [{"hits": [..], "draws": N, "prize": "..", "hit_type": "..", "odds": ".."}, ..],
//  "draws": N, "winning_draws": W, "winning_odds": "..", "bets": N, "cost": N}
json::Object OutcomesValues(const bet::OutcomeTable& table);

// The table's values, with expected_yuan, return_rate and estimated_from after them when there
// is a history; a table refused (over the cap, failing its form's check) is refused with its
// message.
Outcome OutcomesAnswer(const bet::OutcomeTable& table, const bet::PrizeRules& rules,
                       const bet::DrawHistory* history);

}  // namespace betcalc
