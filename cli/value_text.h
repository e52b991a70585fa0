// Reading an answer's values back for the commands that print a text of their own.
#pragma once

#include <string>
#include <string_view>

#include "json/json.h"

namespace betcalc {

// A plain value as a cell of a line: a text as it is, "-" for null or a value not given.
std::string Cell(const json::Value* value);
std::string Cell(const json::Object& values, std::string_view key);

// The items of a list among the values, none when there is no such list.
const json::Array& Items(const json::Object& values, std::string_view key);

}  // namespace betcalc
