/*
 * Reads a slip's texts in order into tickets, stopping at the first text that is no ticket and
 * giving its fault the line's number.
 */
#include "commands/slip_lines.h"

#include "ticket/ticket_notation.h"

namespace betcalc {

std::string LineFault(size_t index, size_t lines, std::string_view message) {
    return lines == 1 ? std::string(message)
                      : "第" + std::to_string(index + 1) + "行：" + std::string(message);
}

SlipRead ReadSlipLines(const std::vector<std::string>& texts) {
    SlipRead read;
    for (size_t i = 0; i < texts.size(); ++i) {
        bet::ReadTicket line = bet::ReadTicketNotation(texts[i]);
        if (!line.ticket) {
            // The tickets read so far stay in the result, so callers must look at error before
            // using them.
            read.error = ArgumentError{LineFault(i, texts.size(), line.error), kNotation};
            return read;
        }
        read.tickets.push_back(std::move(*line.ticket));
    }
    return read;
}

}  // namespace betcalc
