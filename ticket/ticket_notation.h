// Reading a ticket and a draw as players write them: basic numbers, "+", special numbers, with a
// zone's bankers before "|" and its drags after it, e.g. "01 02 | 03 04 05 06 07 + 01 | 02 03".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ticket/ticket.h"

namespace bet {

// Numbers are separated by blanks or commas, with or without leading zeros; "+" and "|" need no
// blanks around them. What a Chinese input method types for them (full-width digits and signs,
// the ideographic space, 、 and ，) reads as the plain characters. Only the notation is checked
// here: whether the numbers make a ticket of the game is CheckTicket's part, except that a number
// too long to hold is refused as outside its zone.
struct ReadTicket {
    std::optional<Ticket> ticket;
    std::string error;  // when the text cannot be read
};
ReadTicket ReadTicketNotation(std::string_view text);

// The draw has no bankers, so no "|".
struct ReadDraw {
    std::optional<Draw> draw;
    std::string error;
};
ReadDraw ReadDrawNotation(std::string_view text);

// The notation back from the numbers, each zone's bankers and drags in ascending order with two
// digits: "01 02 | 03 04 05 06 07 + 01 | 02 03", or "03 15 22 28 33 + 05 12" for a draw.
std::string TicketNotation(const Ticket& ticket);
std::string DrawNotation(const Draw& draw);

}  // namespace bet
