// The history command's text: the ticket and the range, a line per winning draw, then the
// totals and a table of the levels won.
#pragma once

#include <string>

#include "json/json.h"

namespace betcalc {

// From the history command's values; a prize whose amount is unknown is "-".
std::string HistoryText(const json::Object& values);

}  // namespace betcalc
