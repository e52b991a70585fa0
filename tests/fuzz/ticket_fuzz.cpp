// Tickets and draws in the players' notation, from any text: reading never fails but with a
// message, the notation written back reads as the same numbers, and a ticket that is checked
// gets the count of single bets of its zones, a cost of two yuan each and a prize text that
// follows the notation; every refusal names its fault. A slip splits into lines that are each
// one ticket's text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "arith/input_method_text.h"
#include "fuzz_failure.h"
#include "tests/native/binomial.h"
#include "tests/native/prize_notation.h"
#include "ticket/slip.h"
#include "ticket/ticket.h"
#include "ticket/ticket_notation.h"

namespace {

std::vector<uint32_t> Units(std::string_view text) {
    return {text.begin(), text.end()};
}

std::vector<int32_t> Sorted(std::vector<int32_t> numbers) {
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

bool SameZone(const bet::TicketZone& a, const bet::TicketZone& b) {
    return Sorted(a.bankers) == Sorted(b.bankers) && Sorted(a.drags) == Sorted(b.drags);
}

void CheckRoundTrip(const bet::Ticket& ticket, std::string_view text) {
    const bet::ReadTicket again = bet::ReadTicketNotation(bet::TicketNotation(ticket));
    bet_fuzz::Require(again.ticket && SameZone(again.ticket->basic, ticket.basic) &&
                          SameZone(again.ticket->special, ticket.special),
                      "the written-back ticket reads differently", Units(text));
}

void CheckAnswer(const bet::Ticket& ticket, const bet::TicketAnswer& answer,
                 std::string_view text) {
    if (answer.status != bet::TicketStatus::kPriced) {
        bet_fuzz::Require(!answer.message.empty(), "a refusal without a message", Units(text));
        return;
    }
    const int64_t bets =
        bet_test::Binomial(static_cast<int64_t>(ticket.basic.drags.size()),
                           5 - static_cast<int64_t>(ticket.basic.bankers.size())) *
        bet_test::Binomial(static_cast<int64_t>(ticket.special.drags.size()),
                           2 - static_cast<int64_t>(ticket.special.bankers.size()));
    bet_fuzz::Require(bets >= 1 && bets <= 10000, "priced beyond the cap", Units(text));
    bet_fuzz::Require(answer.texts.betCount == std::to_string(bets) &&
                          answer.texts.cost == std::to_string(2 * bets),
                      "bets or cost differ from the zones' count", Units(text));
    if (!answer.texts.prize.empty()) {
        bet_fuzz::Require(bet_test::ReadPrizeText(answer.texts.prize).has_value(),
                          "a prize text that breaks the notation", Units(text));
        int64_t classes = 0;
        for (const auto& row : answer.classes) {
            for (const int32_t count : row) {
                classes += count;
            }
        }
        bet_fuzz::Require(classes == bets, "the classes do not add up to the bets", Units(text));
    }
}

// The slip's lines hold no separator and no blank line, and reading what an input method types
// twice changes nothing more.
void CheckSlip(std::string_view text) {
    const std::vector<std::string> lines = bet::SlipLines(text);
    bet_fuzz::Require(!lines.empty(), "a slip of no line", Units(text));
    for (const std::string& line : lines) {
        bet_fuzz::Require(
            line.find_first_of("\r\n;") == std::string::npos &&
                (lines.size() == 1 || line.find_first_not_of(" \t") != std::string::npos),
            "a slip line holds a separator or only blanks", Units(text));
    }
    const std::string plain = bet::PlainInputText(text);
    bet_fuzz::Require(bet::PlainInputText(plain) == plain, "plain text read as typed again",
                      Units(text));
}

}  // namespace

// The input is the ticket, then after the first newline the draw (none without a newline).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    CheckSlip(input);
    const size_t newline = input.find('\n');
    const std::string_view ticketText = input.substr(0, newline);
    const bet::ReadTicket ticket = bet::ReadTicketNotation(ticketText);
    bet_fuzz::Require(ticket.ticket.has_value() != !ticket.error.empty(),
                      "a ticket read with an error, or refused without one", Units(input));
    if (!ticket.ticket) {
        return 0;
    }
    CheckRoundTrip(*ticket.ticket, input);
    std::optional<bet::Draw> draw;
    if (newline != std::string_view::npos) {
        const bet::ReadDraw read = bet::ReadDrawNotation(input.substr(newline + 1));
        bet_fuzz::Require(read.draw.has_value() != !read.error.empty(),
                          "a draw read with an error, or refused without one", Units(input));
        if (!read.draw) {
            return 0;
        }
        draw = read.draw;
    }
    CheckAnswer(*ticket.ticket, bet::CheckTicket(*ticket.ticket, draw), input);
    return 0;
}
