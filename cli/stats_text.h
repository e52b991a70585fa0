// betcalc stats as text: a key and its values per line, each zone's numbers as a table under
// its header, and the chart's rows when asked for.
#pragma once

#include <string>

#include "json/json.h"

namespace betcalc {

std::string StatsText(const json::Object& values);

}  // namespace betcalc
