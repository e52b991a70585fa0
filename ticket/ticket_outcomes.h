// Every outcome of a real ticket: its form's outcome table, also for a ticket beyond that
// calculator's ranges.
#pragma once

#include "arith/bet_outcomes.h"
#include "arith/prize_rules.h"
#include "ticket/ticket.h"

namespace bet {

// For a ticket of the game (RefuseTicket gives nullopt); over the cap it is refused as the
// calculators refuse it.
OutcomeTable TicketOutcomes(const Ticket& ticket, const PrizeRules& rules = {});

}  // namespace bet
