// What is wrong with a refused history file or a newer draw, in the words of a Chinese player:
// the field by its announcement's name and the fault, without the line, which a front end adds
// where the player sees lines.
#pragma once

#include <string>

#include "draws/draws_csv.h"

namespace bet {

// e.g. "前区第3个号码36不在01至35之间".
std::string DrawsFaultText(const DrawsFaultAt& fault);

// The announcement's name of a column of the file, e.g. "一等奖单注奖金" for y1.
std::string DrawsColumnName(std::string_view column);

}  // namespace bet
