// The outcomes command's text: one line per outcome, then the totals and, from the history,
// what the bet returns on average.
#pragma once

#include <string>

#include "json/json.h"

namespace betcalc {

// Lines of hits, draws, odds and prize, tab-separated; then draws, winning_draws and
// winning_odds, and expected_yuan, return_rate and estimated_from when the values hold them, as
// key<TAB>value lines ("-" where there is no estimate).
std::string OutcomesText(const json::Object& values);

}  // namespace betcalc
