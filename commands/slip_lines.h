// The lines of a ticket as the ticket and history commands read them: each a ticket of its own,
// a fault naming its line when there are several.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commands/requests.h"
#include "ticket/ticket.h"

namespace betcalc {

// "第2行：..." for the second of several lines; the message alone for a ticket of one line.
std::string LineFault(size_t index, size_t lines, std::string_view message);

struct SlipRead {
    std::vector<bet::Ticket> tickets;
    std::optional<ArgumentError> error;  // the first line that is no ticket
};

SlipRead ReadSlipLines(const std::vector<std::string>& texts);

}  // namespace betcalc
