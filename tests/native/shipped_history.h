// The history that ships with the project, data/draws.csv, as the tests read it.
#pragma once

#include <string>

#include "draws/draw_history.h"

namespace bet_test {

std::string ShippedDrawsText();

// Read once with ReadDrawsCsv.
const bet::DrawHistory& ShippedHistory();

}  // namespace bet_test
