// betcalc's usage text, built from the forms' argument tables.
#pragma once

#include <string>

namespace betcalc {

std::string UsageText();

}  // namespace betcalc
