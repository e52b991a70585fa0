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

// The values a refusal still carries (the ticket command's numbers) follow the message.
void WriteJsonError(std::ostream& out, std::string_view message,
                    const std::vector<std::pair<std::string, std::string>>& values = {});

}  // namespace betcalc
