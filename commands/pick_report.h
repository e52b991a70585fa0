// The answer of `pick`: the lines drawn, written in the ticket notation, how many different
// lines the choice allows, the shape and what the lines cost; or the refusal in the player's
// words, which keeps the count of lines the choice allows.
#pragma once

#include <cstdint>

#include "commands/report.h"
#include "picks/line_picks.h"
#include "picks/random_source.h"

namespace betcalc {

Outcome PickAnswer(const bet::PickChoice& choice, int32_t count, bet::RandomSource& source);

}  // namespace betcalc
