// A slip: several bets on one ticket, one per line, as a player fills the lines of a slip, and
// what they come to together.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "arith/prize_summary.h"
#include "ticket/ticket.h"

namespace bet {

// The lines of a slip, separated by line breaks or ";" (also as an input method types it), each
// in the ticket notation. Blank lines are left out, so that a slip may end with a line break;
// a text with no line but blanks is one empty line, which the notation then refuses.
std::vector<std::string> SlipLines(std::string_view text);

struct SlipTotals {
    int64_t bets = 0;
    int64_t costYuan = 0;
    PrizeSummary prize;  // the letters and the fixed yuan of all lines, under the same rules
    // A sum passed its type: a slip may hold any number of lines, so its totals may not fit,
    // and then they are no answer.
    bool tooLarge = false;

    // Adds a priced line.
    void Add(const TicketAnswer& line);
};

}  // namespace bet
