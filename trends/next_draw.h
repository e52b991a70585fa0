// The draw after the last one held: its number and the day it is expected on. Draws are held on
// Mondays, Wednesdays and Saturdays, and the numbers start again at 001 each year; breaks at the
// Spring Festival and National Day are not known ahead, so the day is only expected.
#pragma once

#include "draws/draw_record.h"

namespace bet {

struct NextDraw {
    DrawNumber number;
    DrawDate expected;
};

NextDraw NextDrawAfter(const DrawRecord& last);

}  // namespace bet
