// The draw after the last one held: its number and the day it is expected on. Draws are held on
// Mondays, Wednesdays and Saturdays, and the numbers start again at 001 each year; breaks at the
// Spring Festival and National Day are not known ahead, so the day is only expected.
#pragma once

#include <optional>

#include "arith/prize_editions.h"
#include "draws/draw_history.h"
#include "draws/draw_record.h"

namespace bet {

struct NextDraw {
    DrawNumber number;
    DrawDate expected;
};

NextDraw NextDrawAfter(const DrawRecord& last);

// The rules the draw after the history's latest is expected under: the edition in force at its
// number and, for an edition with a high-pool table, the tier of the last pool the history
// knows (nullopt when it knows none), since a later one is not announced yet.
struct NextDrawRules {
    NextDraw draw;
    Edition edition = Edition::k2007;
    std::optional<bool> poolHigh;
};

NextDrawRules NextDrawOf(const DrawHistory& history);

}  // namespace bet
