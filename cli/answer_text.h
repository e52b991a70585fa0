// betcalc's plain answers: each command's values as text, key<TAB>value lines unless the
// command prints its own.
#pragma once

#include <string>

#include "commands/requests.h"
#include "json/json.h"

namespace betcalc {

std::string AnswerText(const Request& request, const json::Object& values);

}  // namespace betcalc
