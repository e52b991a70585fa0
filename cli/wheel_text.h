// The wheel commands' text: the wheel and its proof as key<TAB>value lines, each line of the
// wheel on its own; its outcomes as outcomes prints a table, then each level's chance.
#pragma once

#include <string>

#include "json/json.h"

namespace betcalc {

std::string WheelText(const json::Object& values);
std::string WheelOutcomesText(const json::Object& values);

}  // namespace betcalc
