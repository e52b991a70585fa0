// betcalc's history command: a ticket played in every draw of the history, or of a stretch of
// it (--from, --to), each draw under its own rules.
#pragma once

#include <span>
#include <string_view>

#include "commands/command_line.h"

namespace betcalc {

inline constexpr std::string_view kHistoryCommand = "history";

// Reads TICKET and answers it into `line`: the ticket as the ticket command checks it (a slip
// line by line), then the winning draws and the totals.
void ReadHistoryCommand(CommandLine& line, std::span<const std::string_view> arguments,
                        HistoryAccess& history);

}  // namespace betcalc
