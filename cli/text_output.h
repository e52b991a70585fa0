// betcalc's plain output: one key<TAB>value line per result.
#pragma once

#include <string>

#include "json/json.h"

namespace betcalc {

// A nested object's keys follow their parent's with a dot ("classes.5+2"), a list's items
// their number from 1 ("lines.2.bets"); a list of plain values is one line, blank-separated.
// Texts are written as they are, null as nothing.
std::string TextLines(const json::Object& values);

}  // namespace betcalc
