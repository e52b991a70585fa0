// What is wrong with a refused history file, as betcalc says it: "line 12: f3 \"36\" is
// outside 1 to 35".
#pragma once

#include <string>

#include "draws/draws_csv.h"

namespace betcalc {

std::string DrawsFaultMessage(const bet::DrawsFaultAt& fault);

}  // namespace betcalc
