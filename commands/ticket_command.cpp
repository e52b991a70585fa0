#include "commands/ticket_command.h"

#include <optional>
#include <string>
#include <vector>

#include "arith/prize_summary.h"
#include "commands/draw_argument.h"
#include "commands/draw_values.h"
#include "ticket/slip.h"
#include "ticket/ticket_notation.h"
#include "ticket/ticket_outcomes.h"

namespace betcalc {
namespace {

// A draw of the history that the ticket is checked against, by its number.
struct HistoryDraw {
    const bet::DrawHistory* history;
    size_t index;
    bet::DrawPricing pricing;

    const bet::DrawRecord& Record() const { return history->Draws()[index]; }
};

bet::Draw NumbersOf(const bet::DrawRecord& record) {
    return {{record.basic.begin(), record.basic.end()},
            {record.special.begin(), record.special.end()}};
}

// The answer of a ticket at a draw of the history: the draw's number, day and rules after its
// numbers, and the prize in yuan at the end.
bet::DrawPrize AddHistoryDraw(Report& report, const bet::TicketAnswer& answer,
                              const HistoryDraw& at, const Options& options) {
    const bet::Stake stake{options.rules.addOn, options.rules.multiple};
    const bet::DrawPrize prize = bet::PriceAtDraw(answer.classes, at.Record(), at.pricing, stake);
    json::Object values;
    for (const auto& [key, value] : report.values) {
        // Under a tier that is unknown the fixed part of the letters' text is too, once a
        // level of the tier's amounts is won.
        const bool unknownPrize = key == "prize" && !at.pricing.poolHigh && !prize.Complete();
        values.Add(key, unknownPrize ? json::Value(nullptr) : value);
        if (key == "draw") {
            values.Add("draw_number", bet::DrawNumberText(at.Record().number));
            values.Add("date", bet::DrawDateText(at.Record().date));
            values.Add("rules", bet::EditionTable(at.pricing.edition).name);
            values.Add("pool_high", at.pricing.poolHigh ? json::Value(*at.pricing.poolHigh)
                                                        : json::Value(nullptr));
        }
    }
    AddPrizeValues(values, prize, options.rules.addOn, true);
    report.values = std::move(values);
    return prize;
}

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
    const std::vector<std::string> lines = bet::SlipLines(arguments[0]);
    if (lines.size() > 1) {
        line.error = "outcomes " + std::string(kTicketCommand) +
                     " takes a ticket of one line, not " + std::to_string(lines.size()) +
                     "; the lines of a slip share each draw, so ask for each line on its own";
        return;
    }
    const bet::ReadTicket read = bet::ReadTicketNotation(lines.front());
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

// The draw given by its number: the history's numbers, rules and tier take the place of the
// options', which may not be given beside it.
std::optional<HistoryDraw> ReadHistoryDraw(CommandLine& line, std::string_view text,
                                           HistoryAccess& history) {
    for (const std::string_view option : {"--rules", "--pool-high"}) {
        if (line.options.Given(option)) {
            line.error = std::string(option) +
                         " does not apply beside a draw number: the draw's own rules price it";
            return std::nullopt;
        }
    }
    const bet::DrawHistory* draws = history.Get();
    if (draws == nullptr) {
        ArgumentError(line, history.Error());
        return std::nullopt;
    }
    const FoundDraw found = FindDraw(*draws, text, "DRAW");
    if (!found.index) {
        ArgumentError(line, found.error);
        return std::nullopt;
    }
    const HistoryDraw at{draws, *found.index, bet::PricingAt(*draws, *found.index)};
    line.options.rules.edition = at.pricing.edition;
    line.options.rules.poolHigh = at.pricing.poolHigh.value_or(false);
    return at;
}

// Reads DRAW when it is given; false after an argument error.
bool ReadDrawArgument(CommandLine& line, std::span<const std::string_view> arguments,
                      std::optional<bet::Draw>& draw, std::optional<HistoryDraw>& at,
                      HistoryAccess& history) {
    if (arguments.size() < 2) {
        return true;
    }
    if (IsDrawNumberText(arguments[1])) {
        at = ReadHistoryDraw(line, arguments[1], history);
        if (at) {
            draw = NumbersOf(at->Record());
        }
        return at.has_value();
    }
    bet::ReadDraw read = bet::ReadDrawNotation(arguments[1]);
    if (!read.draw) {
        ArgumentError(line, read.error);
        return false;
    }
    draw = std::move(read.draw);
    return true;
}

// A fault of one line of a slip names the line.
std::string LineFault(size_t index, std::string_view message) {
    return "第" + std::to_string(index + 1) + "行：" + std::string(message);
}

// A slip of several lines: each line's answer and the totals, or the first line that fails.
void ReadSlip(CommandLine& line, const std::vector<std::string>& texts,
              const std::optional<bet::Draw>& draw, const std::optional<HistoryDraw>& at) {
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
    line.status = CommandStatus::kQuery;
    json::Array answers;
    bet::SlipTotals totals;
    bet::DrawPrize yuan;
    for (size_t i = 0; i < texts.size(); ++i) {
        const bet::ReadTicket read = bet::ReadTicketNotation(texts[i]);
        if (!read.ticket) {
            return ArgumentError(line, LineFault(i, read.error));
        }
        const bet::TicketAnswer answer = bet::CheckTicket(*read.ticket, draw, line.options.rules);
        if (answer.status == bet::TicketStatus::kBadNumber) {
            return ArgumentError(line, LineFault(i, answer.message));
        }
        Report report = TicketReport(answer, *read.ticket, draw);
        if (report.status == ReportStatus::kComputed && at) {
            bet::AddPrize(yuan, AddHistoryDraw(report, answer, *at, line.options));
        }
        if (report.status != ReportStatus::kComputed) {
            line.ticket =
                RefusedReport(LineFault(i, report.refusal),
                              {{"line", i + 1}, {"ticket", bet::TicketNotation(*read.ticket)}});
            return;
        }
        answers.emplace_back(AnswerValues(report, line.options.classes));
        totals.Add(answer);
    }
    Report slip;
    slip.values = {{"lines", std::move(answers)}, {"bets", totals.bets}, {"cost", totals.costYuan}};
    if (draw) {
        slip.values.Add("prize", at && !at->pricing.poolHigh && !yuan.Complete()
                                     ? json::Value(nullptr)
                                     : json::Value(bet::PrizeText(totals.prize)));
    }
    if (at) {
        AddPrizeValues(slip.values, yuan, line.options.rules.addOn, false);
    }
    line.ticket = std::move(slip);
}

}  // namespace

void ReadTicketCommand(CommandLine& line, std::span<const std::string_view> arguments,
                       HistoryAccess& history) {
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
    std::optional<bet::Draw> draw;
    std::optional<HistoryDraw> at;
    if (lines.size() > 1) {
        if (ReadDrawArgument(line, arguments, draw, at, history)) {
            ReadSlip(line, lines, draw, at);
        }
        return;
    }
    const bet::ReadTicket ticket = bet::ReadTicketNotation(lines.front());
    if (!ticket.ticket) {
        return ArgumentError(line, ticket.error);
    }
    if (!ReadDrawArgument(line, arguments, draw, at, history)) {
        return;
    }
    const bet::TicketAnswer answer = bet::CheckTicket(*ticket.ticket, draw, line.options.rules);
    if (answer.status == bet::TicketStatus::kBadNumber) {
        return ArgumentError(line, answer.message);
    }
    line.status = CommandStatus::kQuery;
    line.ticket = TicketReport(answer, *ticket.ticket, draw);
    if (at && line.ticket->status == ReportStatus::kComputed) {
        AddHistoryDraw(*line.ticket, answer, *at, line.options);
    }
}

}  // namespace betcalc
