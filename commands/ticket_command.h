// betcalc's ticket command: a real ticket, and optionally the draw, in the players' notation.
#pragma once

#include <span>
#include <string_view>

#include "commands/command_line.h"

namespace betcalc {

inline constexpr std::string_view kTicketCommand = "ticket";

// Reads TICKET [DRAW] and answers it into `line`: a wrong count of arguments is a usage error,
// unreadable notation or a number outside its zone an argument error, and a ticket against the
// game's rules or over the cap a refusal of the report. A DRAW given by its number is that
// draw of `history`, priced under its own rules in yuan as well.
void ReadTicketCommand(CommandLine& line, std::span<const std::string_view> arguments,
                       HistoryAccess& history);

}  // namespace betcalc
