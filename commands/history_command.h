// betcalc's history command: a ticket played in every draw of the history, or of a stretch of
// it (--from, --to), each draw under its own rules.
#pragma once

#include <span>
#include <string_view>

#include "commands/options.h"
#include "commands/report.h"
#include "commands/requests.h"
#include "draws/draw_history.h"

namespace betcalc {

inline constexpr std::string_view kHistoryCommand = "history";

// TICKET, with --from and --to among the options.
RequestRead ReadHistoryRequest(std::span<const std::string_view> arguments, const Options& options);

// The ticket as the ticket command checks it (a slip line by line), then the winning draws and
// the totals.
Outcome Answer(const HistoryRequest& request, const bet::DrawHistory& history);

}  // namespace betcalc
