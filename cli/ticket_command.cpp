#include "ticket_command.h"

#include <optional>

#include "arith/decimal_format.h"
#include "ticket/ticket_notation.h"
#include "ticket/ticket_outcomes.h"

namespace betcalc {
namespace {

Report TicketReport(const bet::TicketAnswer& answer, const bet::Ticket& ticket,
                    const std::optional<bet::Draw>& draw) {
    const bool withDraw = draw.has_value();
    Report report;
    // A refused ticket still carries its numbers, so that a front end can show what it read.
    report.values.emplace_back("ticket", bet::TicketNotation(ticket));
    if (answer.status != bet::TicketStatus::kPriced) {
        report.refusal = answer.message;
        return report;
    }
    if (withDraw) {
        report.values.emplace_back("draw", bet::DrawNotation(*draw));
    }
    report.values.emplace_back("form", bet::TicketFormName(answer.form));
    for (const auto& [name, count] : answer.counts) {
        report.values.emplace_back(name, bet::FormatDecimal(count));
    }
    report.values.emplace_back("bet_type", answer.texts.betType);
    if (withDraw) {
        report.values.emplace_back("hit_type", answer.texts.hitType);
    }
    report.values.emplace_back("bets", answer.texts.betCount);
    report.values.emplace_back("cost", answer.texts.cost);
    if (withDraw) {
        report.values.emplace_back("prize", answer.texts.prize);
        report.classes.push_back({"", answer.classes});
    }
    return report;
}

void ArgumentError(CommandLine& line, std::string error) {
    line.status = CommandStatus::kArgumentError;
    line.error = std::move(error);
}

// "outcomes ticket TICKET": the ticket's outcome table; a ticket the game refuses is refused
// as the query refuses it, with its numbers.
void ReadTicketOutcomes(CommandLine& line, std::span<const std::string_view> arguments) {
    if (arguments.size() != 1) {
        line.error = "outcomes " + std::string(kTicketCommand) + " takes a ticket, not " +
                     std::to_string(arguments.size()) + " arguments";
        return;
    }
    const bet::ReadTicket read = bet::ReadTicketNotation(arguments[0]);
    if (!read.ticket) {
        return ArgumentError(line, read.error);
    }
    const bet::TicketAnswer answer =
        bet::CheckTicket(*read.ticket, std::nullopt, line.options.rules);
    if (answer.status == bet::TicketStatus::kBadNumber) {
        return ArgumentError(line, answer.message);
    }
    line.status = CommandStatus::kQuery;
    if (answer.status != bet::TicketStatus::kPriced) {
        line.outcomes = false;
        line.ticket = TicketReport(answer, *read.ticket, std::nullopt);
        return;
    }
    line.ticketTable = bet::TicketOutcomes(*read.ticket, line.options.rules);
}

}  // namespace

void ReadTicketCommand(CommandLine& line, std::span<const std::string_view> arguments) {
    if (line.outcomes) {
        return ReadTicketOutcomes(line, arguments);
    }
    if (arguments.empty() || arguments.size() > 2) {
        line.error = std::string(kTicketCommand) + " takes a ticket and a draw, not " +
                     std::to_string(arguments.size()) + " arguments";
        return;
    }
    const bet::ReadTicket ticket = bet::ReadTicketNotation(arguments[0]);
    if (!ticket.ticket) {
        return ArgumentError(line, ticket.error);
    }
    std::optional<bet::Draw> draw;
    if (arguments.size() == 2) {
        bet::ReadDraw read = bet::ReadDrawNotation(arguments[1]);
        if (!read.draw) {
            return ArgumentError(line, read.error);
        }
        draw = std::move(read.draw);
    }
    const bet::TicketAnswer answer = bet::CheckTicket(*ticket.ticket, draw, line.options.rules);
    if (answer.status == bet::TicketStatus::kBadNumber) {
        return ArgumentError(line, answer.message);
    }
    line.status = CommandStatus::kQuery;
    line.ticket = TicketReport(answer, *ticket.ticket, draw);
}

}  // namespace betcalc
