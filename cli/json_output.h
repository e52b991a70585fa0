// betcalc's JSON output: the same keys and texts as one object, or {"error": ...}.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "report.h"

namespace betcalc {

// A JSON string literal, quotes included; UTF-8 text passes through unchanged.
std::string JsonString(std::string_view text);

void WriteJson(std::ostream& out, const Report& report, bool withClasses);

void WriteJsonError(std::ostream& out, std::string_view message);

}  // namespace betcalc
