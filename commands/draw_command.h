// betcalc's draw command: one draw of the history, the latest by default.
#pragma once

#include <span>
#include <string_view>

#include "commands/command_line.h"

namespace betcalc {

inline constexpr std::string_view kDrawCommand = "draw";

// Reads [DRAW] and answers it into `line`; a draw number the history does not hold, or a
// history that cannot be read, is an argument error.
void ReadDrawCommand(CommandLine& line, std::span<const std::string_view> arguments,
                     HistoryAccess& history);

}  // namespace betcalc
