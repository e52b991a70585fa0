// The draw command's text: the draw's keys, a table of its levels, then sales and pool.
#pragma once

#include <string>

#include "json/json.h"

namespace betcalc {

// From the draw's values (DrawValues); what the history lacks is "-".
std::string DrawText(const json::Object& values);

}  // namespace betcalc
