// pick's plain answer: one line per pick, then the totals as key<TAB>value lines.
#pragma once

#include <string>

#include "json/json.h"

namespace betcalc {

std::string PickText(const json::Object& values);

}  // namespace betcalc
