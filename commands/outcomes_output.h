// betcalc's answer to "outcomes": one line per outcome and the totals, or the same as one JSON
// object.
#pragma once

#include <string>

#include "arith/bet_outcomes.h"
#include "json/json.h"

namespace betcalc {

// Lines of hits, draws, odds and prize, tab-separated; then draws, winning_draws and
// winning_odds as key<TAB>value lines.
std::string OutcomesText(const bet::OutcomeTable& table);

// {"outcomes": [{"hits": [..], "draws": N, "prize": "..", "hit_type": "..", "odds": ".."}, ..],
//  "draws": N, "winning_draws": W, "winning_odds": "..", "bets": N, "cost": N}
json::Object OutcomesValues(const bet::OutcomeTable& table);

}  // namespace betcalc
