// betcalc's ticket command: a real ticket, or a slip of several, checked alone, against a draw's
// numbers or at a draw of the history; and every outcome of a ticket of one line.
#pragma once

#include <span>
#include <string_view>

#include "commands/options.h"
#include "commands/report.h"
#include "commands/requests.h"
#include "draws/draw_history.h"

namespace betcalc {

inline constexpr std::string_view kTicketCommand = "ticket";

// TICKET [DRAW], DRAW the draw's numbers or its number.
RequestRead ReadTicketRequest(std::span<const std::string_view> arguments, const Options& options);
// The words after "outcomes ticket": TICKET, of one line.
RequestRead ReadTicketOutcomesRequest(std::span<const std::string_view> arguments,
                                      const Options& options);

// The ticket's form, counts, bet type, bets and cost, with a draw its hits and prize; a slip
// gives each line's answer and the totals, or the first line that fails.
Outcome Answer(const TicketRequest& request);
// As above with the draw's number, day, rules and tier, and the prize in yuan before and after
// tax.
Outcome Answer(const TicketAtDrawRequest& request, const bet::DrawHistory& history);
// Without a history the answer goes without the expected return.
Outcome Answer(const TicketOutcomesRequest& request, const bet::DrawHistory* history);

}  // namespace betcalc
