// What betcalc's outcomes adds from the draw history: the bet's expected prize per draw, its
// return rate and the draws the floating levels' amounts are estimated from.
#pragma once

#include "arith/bet_outcomes.h"
#include "draws/draw_history.h"
#include "json/json.h"

namespace betcalc {

// Adds expected_yuan, return_rate (expected_yuan / cost) and estimated_from ({"first", "last"})
// to the values; null where the history has no estimate.
void AddExpectedReturn(json::Object& values, const bet::OutcomeTable& table,
                       const bet::PrizeRules& rules, const bet::DrawHistory& history);

}  // namespace betcalc
