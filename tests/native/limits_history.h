// A history file at the reader's limits, and what a ticket wins over it counted apart from the
// core: every single bet priced by its own edition and tier, summed in 128 bits.
#pragma once

#include <string>

#include "draws/draw_history.h"
#include "ticket/ticket.h"
#include "winnings/draw_prize.h"

namespace bet_test {

// The editions' boundaries as the draw announcements show them.
bet::Edition EditionOf(const bet::DrawRecord& draw);

// The longest history file the reader takes, every draw at the limits of its amounts: the same
// numbers each draw (01 02 03 04 05 + 01 02), sales, pool and winners at their limits, every
// floating amount and its add-on at the largest per-bet prize. A single day of the year per
// draw, so about 365 a year.
std::string HistoryAtTheLimits();

struct LimitsPrize {
    __int128 yuan = 0;
    __int128 afterTaxCents = 0;  // a fifth off each basic or add-on prize above 10,000 yuan
};

// What the ticket wins at one draw of a history read from HistoryAtTheLimits.
LimitsPrize PrizeAtTheLimits(const bet::Ticket& ticket, const bet::DrawRecord& draw,
                             const bet::Stake& stake);

// What the ticket wins over every draw of a history read from HistoryAtTheLimits.
__int128 WonAtTheLimits(const bet::Ticket& ticket, const bet::DrawHistory& history,
                        const bet::Stake& stake);

}  // namespace bet_test
