// The wheel command's text: the wheel and its proof as key<TAB>value lines, each line of the
// wheel on its own, then the outcome table as outcomes prints one and each level's chance.
#pragma once

#include <string>

#include "json/json.h"

namespace betcalc {

std::string WheelText(const json::Object& values);

}  // namespace betcalc
