// The values of answers about real draws: one draw of the history as its announcement gives it,
// and what a ticket won at a draw in yuan.
#pragma once

#include <optional>

#include "draws/draw_history.h"
#include "json/json.h"
#include "winnings/draw_prize.h"

namespace betcalc {

// A count or amount, null when the history lacks it.
json::Value Known(const std::optional<int64_t>& value);

// {"draw": "26095", "date": "2026-08-22", "basic": [..], "special": [..], "rules": "2026",
//  "pool_high": false, "levels": [{"level": 1, "winners": N, "yuan": Y, "addon_winners": N,
//  "addon_yuan": Y}, ...], "sales": S, "pool": P}
json::Object DrawValues(const bet::DrawHistory& history, size_t index);

// prize_yuan and prize_after_tax (cents where they arise), or unknown_levels in their place
// when a level won has no known amount; with `withWins` the levels won as "wins" before them.
void AddPrizeValues(json::Object& values, const bet::DrawPrize& prize, bool addOn, bool withWins);

}  // namespace betcalc
