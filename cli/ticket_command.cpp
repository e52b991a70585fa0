/*
 * Reads the arguments of the ticket command and prices the ticket at once, leaving an error, a
 * report or an outcome table in the CommandLine. A wrong set of arguments sets only line.error and
 * leaves the status as the caller had it. Unreadable notation or a bad number becomes an argument
 * error. A ticket the game refuses is still a query, whose report holds the refusal. One ticket, a
 * slip of several lines and an outcomes request each take their own path through the same
 * CheckTicket.
 */
#include "ticket_command.h"

#include <optional>
#include <string>
#include <vector>

#include "arith/prize_summary.h"
#include "ticket/slip.h"
#include "ticket/ticket_notation.h"
#include "ticket/ticket_outcomes.h"

namespace betcalc {
namespace {

// Any status but kPriced becomes a refusal here, so callers turn kBadNumber into an argument error
// first. Without a draw the report has no draw, hit type, prize or classes.
Report TicketReport(const bet::TicketAnswer& answer, const bet::Ticket& ticket,
                    const std::optional<bet::Draw>& draw) {
    const bool withDraw = draw.has_value();
    Report report;
    // A refused ticket still carries its numbers, so that a front end can show what it read.
    report.values.Add("ticket", bet::TicketNotation(ticket));
    if (answer.status != bet::TicketStatus::kPriced) {
        report.status = ReportStatus::kRefused;
        report.refusal = answer.message;
        return report;
    }
    if (withDraw) {
        report.values.Add("draw", bet::DrawNotation(*draw));
    }
    report.values.Add("form", bet::TicketFormName(answer.form));
    for (const auto& [name, count] : answer.counts) {
        report.values.Add(name, count);
    }
    report.values.Add("bet_type", answer.texts.betType);
    if (withDraw) {
        report.values.Add("hit_type", answer.texts.hitType);
    }
    report.values.Add("bets", answer.bets);
    report.values.Add("cost", answer.costYuan);
    if (withDraw) {
        report.values.Add("prize", answer.texts.prize);
        // The empty cell name marks the table as that of a single outcome.
        report.classes.push_back({"", answer.classes});
    }
    return report;
}

// Returns nothing, so that callers can record the error and leave in one return statement.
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
    const std::vector<std::string> lines = bet::SlipLines(arguments[0]);
    if (lines.size() > 1) {
        line.error = "outcomes " + std::string(kTicketCommand) +
                     " takes a ticket of one line, not " + std::to_string(lines.size()) +
                     "; the lines of a slip share each draw, so ask for each line on its own";
        return;
    }
    // front() needs SlipLines to give at least one line, whatever the argument holds.
    const bet::ReadTicket read = bet::ReadTicketNotation(lines.front());
    if (!read.ticket) {
        return ArgumentError(line, read.error);
    }
    // No draw is passed: the ticket is only checked against the chosen rules, and its table is
    // worked out further down.
    const bet::TicketAnswer answer =
        bet::CheckTicket(*read.ticket, std::nullopt, line.options.rules);
    if (answer.status == bet::TicketStatus::kBadNumber) {
        return ArgumentError(line, answer.message);
    }
    line.status = CommandStatus::kQuery;
    if (answer.status != bet::TicketStatus::kPriced) {
        // Turns the request back into a plain ticket query, because there is a refusal report to
        // show and no table.
        line.outcomes = false;
        line.ticket = TicketReport(answer, *read.ticket, std::nullopt);
        return;
    }
    line.ticketTable = bet::TicketOutcomes(*read.ticket, line.options.rules);
}

// A fault of one line of a slip names the line.
std::string LineFault(size_t index, std::string_view message) {
    // The index counts from 0 and the message from 1, so index 1 gives "第2行：".
    return "第" + std::to_string(index + 1) + "行：" + std::string(message);
}

// A slip of several lines: each line's answer and the totals, or the first line that fails.
void ReadSlip(CommandLine& line, const std::vector<std::string>& texts,
              const std::optional<bet::Draw>& draw) {
    // All lines share the draw, so it is checked once before them and its fault is reported
    // without a line number.
    if (draw) {
        if (const auto refusal = bet::RefuseDraw(*draw)) {
            if (refusal->status == bet::TicketStatus::kBadNumber) {
                return ArgumentError(line, refusal->message);
            }
            line.status = CommandStatus::kQuery;
            line.ticket = RefusedReport(refusal->message);
            return;
        }
    }
    json::Array answers;
    bet::SlipTotals totals;
    for (size_t i = 0; i < texts.size(); ++i) {
        const bet::ReadTicket read = bet::ReadTicketNotation(texts[i]);
        if (!read.ticket) {
            return ArgumentError(line, LineFault(i, read.error));
        }
        const bet::TicketAnswer answer = bet::CheckTicket(*read.ticket, draw, line.options.rules);
        if (answer.status == bet::TicketStatus::kBadNumber) {
            return ArgumentError(line, LineFault(i, answer.message));
        }
        line.status = CommandStatus::kQuery;
        const Report report = TicketReport(answer, *read.ticket, draw);
        if (report.status != ReportStatus::kComputed) {
            // The report is rebuilt for the slip: the refusal names the line, and the values hold
            // its number and its ticket in place of the answers gathered so far.
            line.ticket =
                RefusedReport(LineFault(i, report.refusal),
                              {{"line", i + 1}, {"ticket", bet::TicketNotation(*read.ticket)}});
            return;
        }
        answers.emplace_back(AnswerValues(report, line.options.classes));
        // Only priced lines reach this point, so the totals cover the same lines as the answers
        // array.
        totals.Add(answer);
    }
    Report slip;
    slip.values = {{"lines", std::move(answers)}, {"bets", totals.bets}, {"cost", totals.costYuan}};
    // The prize is formatted once from the summed totals; without a draw the key is left out.
    if (draw) {
        slip.values.Add("prize", bet::PrizeText(totals.prize));
    }
    line.ticket = std::move(slip);
}

}  // namespace

void ReadTicketCommand(CommandLine& line, std::span<const std::string_view> arguments) {
    // Branches off before the argument count is checked, because outcomes takes a ticket alone and
    // never a draw.
    if (line.outcomes) {
        return ReadTicketOutcomes(line, arguments);
    }
    if (arguments.empty() || arguments.size() > 2) {
        line.error = std::string(kTicketCommand) + " takes a ticket and a draw, not " +
                     std::to_string(arguments.size()) + " arguments";
        return;
    }
    if (arguments.size() == 1 && line.options.classes) {
        line.error = "--classes needs a draw: the classes are those of the draw's outcome";
        return;
    }
    const std::vector<std::string> lines = bet::SlipLines(arguments[0]);
    const bet::ReadTicket ticket = bet::ReadTicketNotation(lines.front());
    // The first line of a slip is read here as well, but its failure is left to ReadSlip, which
    // reads it again and can name the line. So a single ticket's fault is reported before the
    // draw's, and a slip's after it.
    if (lines.size() == 1 && !ticket.ticket) {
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
    if (lines.size() > 1) {
        return ReadSlip(line, lines, draw);
    }
    // The ticket is known to hold a value: one line that could not be read has returned above, and
    // several lines went to ReadSlip. An empty draw gives a report of form, bets and cost without
    // a prize.
    const bet::TicketAnswer answer = bet::CheckTicket(*ticket.ticket, draw, line.options.rules);
    if (answer.status == bet::TicketStatus::kBadNumber) {
        return ArgumentError(line, answer.message);
    }
    line.status = CommandStatus::kQuery;
    line.ticket = TicketReport(answer, *ticket.ticket, draw);
}

}  // namespace betcalc
