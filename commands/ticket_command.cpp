/*
 * Reads and answers the ticket command and the outcomes of a single ticket. Reading turns the
 * words into a TicketRequest, or a TicketAtDrawRequest when the draw is given by number, and the
 * Answer overloads price them. Both of these meet in TicketAnswer, which splits by line count into
 * SingleAnswer and SlipAnswer; each checks a ticket with CheckTicket before Priced writes its
 * values. An optional DrawAt marks a draw from the history and adds its number, date, rules and
 * prize in yuan.
 */
#include "commands/ticket_command.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "arith/prize_summary.h"
#include "commands/draw_argument.h"
#include "commands/draw_values.h"
#include "commands/outcomes_command.h"
#include "commands/outcomes_values.h"
#include "commands/slip_lines.h"
#include "ticket/slip.h"
#include "ticket/ticket_notation.h"
#include "ticket/ticket_outcomes.h"

namespace betcalc {
namespace {

// The draw of the history that the ticket is checked at, by its number.
struct DrawAt {
    // Refers into the history's draws, so a DrawAt must not outlive the history.
    const bet::DrawRecord& record;
    bet::DrawPricing pricing;
};

// The draw argument: the draw's numbers or its number, or neither when it is not given.
struct DrawArgument {
    // ReadDraw sets at most one of the two, and which one is set decides the type of request that
    // is built.
    std::optional<bet::Draw> numbers;
    std::optional<bet::DrawNumber> number;
};

std::variant<DrawArgument, UsageError, ArgumentError> ReadDraw(
    std::span<const std::string_view> arguments, const Options& options) {
    // The ticket is the first argument, so fewer than two means that no draw was given.
    if (arguments.size() < 2) {
        return DrawArgument{};
    }
    const std::string_view text = arguments[1];
    // A text that looks like a draw number is read only as one: if it fails, that is the fault
    // reported, and it is not tried as draw notation.
    if (IsDrawNumberText(text)) {
        // The history's rules and tier price the ticket; the options' may not stand beside it.
        for (const std::string_view option : {"--rules", "--pool-high"}) {
            // Tested before the number itself is read, so a misplaced option is reported even
            // beside a bad number.
            if (options.Given(option)) {
                return UsageError{std::string(option) +
                                      " does not apply beside a draw number: the draw's own rules "
                                      "price it",
                                  kRulesBesideDrawNumber};
            }
        }
        const DrawNumberRead read = ReadDrawArgument(text, "DRAW");
        if (!read.number) {
            return ArgumentError{read.error, kNotADrawNumber};
        }
        return DrawArgument{std::nullopt, read.number};
    }
    bet::ReadDraw read = bet::ReadDrawNotation(text);
    if (!read.draw) {
        return ArgumentError{read.error, kNotation};
    }
    return DrawArgument{std::move(read.draw), std::nullopt};
}

// The ticket's values, with the draw's hits and prize when there is a draw; at a draw of the
// history also its number, day, rules and tier after its numbers, and the prize in yuan.
struct TicketReport {
    Report report;
    bet::DrawPrize yuan;
};

// Callers pass an answer only once its status is kPriced. When at is set, draw must be set as
// well, because the prize text and the class counts are written only under draw.
TicketReport Priced(const bet::TicketAnswer& answer, const bet::Ticket& ticket,
                    const std::optional<bet::Draw>& draw, const std::optional<DrawAt>& at,
                    const bet::PrizeRules& rules) {
    TicketReport priced;
    // Done first, since whether the yuan amounts are complete decides below if the prize text can
    // be shown. Without at, yuan keeps its default and is not written.
    if (at) {
        priced.yuan = bet::PriceAtDraw(answer.classes, at->record, at->pricing,
                                       bet::Stake{rules.addOn, rules.multiple});
    }
    json::Object& values = priced.report.values;
    values.Add("ticket", bet::TicketNotation(ticket));
    if (draw) {
        values.Add("draw", bet::DrawNotation(*draw));
    }
    if (at) {
        values.Add("draw_number", bet::DrawNumberText(at->record.number));
        values.Add("date", bet::DrawDateText(at->record.date));
        values.Add("rules", bet::EditionTable(at->pricing.edition).name);
        values.Add("pool_high", at->pricing.poolHigh ? json::Value(*at->pricing.poolHigh)
                                                     : json::Value(nullptr));
    }
    values.Add("form", bet::TicketFormName(answer.form));
    for (const auto& [name, count] : answer.counts) {
        values.Add(name, count);
    }
    values.Add("bet_type", answer.texts.betType);
    if (draw) {
        values.Add("hit_type", answer.texts.hitType);
    }
    values.Add("bets", answer.bets);
    values.Add("cost", answer.costYuan);
    if (draw) {
        // Under a tier that is unknown the fixed part of the letters' text is too, once a level
        // of the tier's amounts is won.
        const bool unknown = at && !at->pricing.poolHigh && !priced.yuan.Complete();
        values.Add("prize", unknown ? json::Value(nullptr) : json::Value(answer.texts.prize));
        // The empty cell name makes AnswerValues write these counts directly under "classes";
        // without a draw there is no table and so no such key.
        priced.report.classes.push_back({"", answer.classes});
    }
    if (at) {
        AddPrizeValues(values, priced.yuan, rules.addOn, true);
    }
    return priced;
}

Outcome SingleAnswer(const bet::Ticket& ticket, const std::optional<bet::Draw>& draw,
                     const std::optional<DrawAt>& at, const bet::PrizeRules& rules, bool classes) {
    const bet::TicketAnswer answer = bet::CheckTicket(ticket, draw, rules);
    // A bad number is an argument fault with exit status 2, while any other failed check is a
    // refusal with status 1.
    if (answer.status == bet::TicketStatus::kBadNumber) {
        return BadArgument(answer.message, kGameCheck);
    }
    if (answer.status != bet::TicketStatus::kPriced) {
        // A refused ticket still carries its numbers, so that a front end can show what it read.
        return Refused(answer.message, {{"ticket", bet::TicketNotation(ticket)}});
    }
    return AnswerValues(Priced(answer, ticket, draw, at, rules).report, classes);
}

// A slip of several lines: each line's answer and the totals, or the first line that fails.
Outcome SlipAnswer(const std::vector<bet::Ticket>& lines, const std::optional<bet::Draw>& draw,
                   const std::optional<DrawAt>& at, const bet::PrizeRules& rules, bool classes) {
    if (draw) {
        // The draw is checked once before the lines, so its fault is reported without a line's
        // number.
        if (const auto refusal = bet::RefuseDraw(*draw)) {
            if (refusal->status == bet::TicketStatus::kBadNumber) {
                return BadArgument(refusal->message, kGameCheck);
            }
            return Refused(refusal->message);
        }
    }
    json::Array answers;
    bet::SlipTotals totals;
    bet::DrawPrize yuan;
    for (size_t i = 0; i < lines.size(); ++i) {
        const bet::TicketAnswer answer = bet::CheckTicket(lines[i], draw, rules);
        if (answer.status == bet::TicketStatus::kBadNumber) {
            return BadArgument(LineFault(i, lines.size(), answer.message), kGameCheck);
        }
        if (answer.status != bet::TicketStatus::kPriced) {
            return Refused(LineFault(i, lines.size(), answer.message),
                           {{"line", i + 1}, {"ticket", bet::TicketNotation(lines[i])}});
        }
        const TicketReport priced = Priced(answer, lines[i], draw, at, rules);
        bet::AddPrize(yuan, priced.yuan);
        answers.emplace_back(AnswerValues(priced.report, classes));
        totals.Add(answer);
    }
    // Looked at only after the loop, so a fault in a later line is reported rather than a total
    // that is too large. The sums are used only when none of the flags is set.
    if (totals.tooLarge || yuan.tooLarge || yuan.afterTaxTooLarge) {
        return TotalTooLarge();
    }
    json::Object values{
        {"lines", std::move(answers)}, {"bets", totals.bets}, {"cost", totals.costYuan}};
    if (draw) {
        // With an unknown tier the summed text is withheld as null when the summed yuan prize is
        // incomplete, as each line does for its own.
        values.Add("prize", at && !at->pricing.poolHigh && !yuan.Complete()
                                ? json::Value(nullptr)
                                : json::Value(bet::PrizeText(totals.prize)));
    }
    if (at) {
        AddPrizeValues(values, yuan, rules.addOn, false);
    }
    return values;
}

Outcome TicketAnswer(const std::vector<bet::Ticket>& lines, const std::optional<bet::Draw>& draw,
                     const std::optional<DrawAt>& at, const bet::PrizeRules& rules, bool classes) {
    // A single line answers with its own values, without the "lines" array or a line number in its
    // faults. lines must not be empty, since front() on an empty vector is undefined.
    if (lines.size() > 1) {
        return SlipAnswer(lines, draw, at, rules, classes);
    }
    return SingleAnswer(lines.front(), draw, at, rules, classes);
}

}  // namespace

RequestRead ReadTicketRequest(std::span<const std::string_view> arguments, const Options& options) {
    if (arguments.empty() || arguments.size() > 2) {
        return UsageError{std::string(kTicketCommand) + " takes a ticket and a draw, not " +
                          std::to_string(arguments.size()) + " arguments"};
    }
    if (arguments.size() == 1 && options.classes) {
        return UsageError{"--classes needs a draw: the classes are those of the draw's outcome"};
    }
    const std::vector<std::string> texts = bet::SlipLines(arguments[0]);
    // A slip's draw is read before its lines, a single ticket's after it.
    std::variant<DrawArgument, UsageError, ArgumentError> draw = DrawArgument{};
    SlipRead lines;
    // The order decides which fault is reported when both are wrong: the draw's for a slip, the
    // ticket's for a single line. The second reading is skipped once the first fails.
    if (texts.size() > 1) {
        draw = ReadDraw(arguments, options);
        if (std::holds_alternative<DrawArgument>(draw)) {
            lines = ReadSlipLines(texts);
        }
    } else {
        lines = ReadSlipLines(texts);
        if (!lines.error) {
            draw = ReadDraw(arguments, options);
        }
    }
    // At most one fault is held here, so the order of these three tests does not matter; when a
    // single ticket fails to read, draw still holds its empty DrawArgument.
    if (const auto* usage = std::get_if<UsageError>(&draw)) {
        return *usage;
    }
    if (const auto* error = std::get_if<ArgumentError>(&draw)) {
        return *error;
    }
    if (lines.error) {
        return *lines.error;
    }
    // Not const, so that the numbers can be moved out of it below.
    DrawArgument& given = std::get<DrawArgument>(draw);
    if (given.number) {
        // Only the add-on and the multiple go along from the rules; the edition and the tier are
        // taken from the draw once the history is at hand.
        return TicketAtDrawRequest{std::move(lines.tickets), *given.number,
                                   bet::Stake{options.rules.addOn, options.rules.multiple},
                                   options.classes};
    }
    return TicketRequest{std::move(lines.tickets), std::move(given.numbers), options.rules,
                         options.classes};
}

RequestRead ReadTicketOutcomesRequest(std::span<const std::string_view> arguments,
                                      const Options& options) {
    const std::string command = std::string(kOutcomesCommand) + " " + std::string(kTicketCommand);
    if (arguments.size() != 1) {
        return UsageError{command + " takes a ticket, not " + std::to_string(arguments.size()) +
                          " arguments"};
    }
    const std::vector<std::string> lines = bet::SlipLines(arguments[0]);
    if (lines.size() > 1) {
        return UsageError{command + " takes a ticket of one line, not " +
                          std::to_string(lines.size()) +
                          "; the lines of a slip share each draw, so ask for each line on its own"};
    }
    bet::ReadTicket read = bet::ReadTicketNotation(lines.front());
    if (!read.ticket) {
        return ArgumentError{read.error, kNotation};
    }
    return TicketOutcomesRequest{std::move(*read.ticket), options.rules};
}

Outcome Answer(const TicketRequest& request) {
    // There is no DrawAt here, so the draw number, date and yuan amounts stay out of the answer
    // even when the draw's numbers are given.
    return TicketAnswer(request.lines, request.draw, std::nullopt, request.rules, request.classes);
}

Outcome Answer(const TicketAtDrawRequest& request, const bet::DrawHistory& history) {
    const FoundDraw found = FindDraw(history, request.draw, "DRAW");
    // The index is dereferenced below, so a draw that was not found has to end here.
    if (!found.index) {
        return DrawNotHeld(found, request.draw);
    }
    const DrawAt at{history.Draws()[*found.index], bet::PricingAt(history, *found.index)};
    // The rules take a definite tier, so an unknown one is passed as false. at still holds it as
    // unknown, and from that Priced and SlipAnswer write null in place of a prize text that could
    // rest on the false.
    const bet::PrizeRules rules{at.pricing.edition, at.pricing.poolHigh.value_or(false),
                                request.stake.addOn, request.stake.multiple};
    // The record's numbers go in as draw together with at, which Priced relies on to write the
    // hits and the prize.
    return TicketAnswer(request.lines, DrawnNumbers(at.record), at, rules, request.classes);
}

Outcome Answer(const TicketOutcomesRequest& request, const bet::DrawHistory* history) {
    // Checked without a draw, to stop a ticket that cannot be priced before its outcomes are
    // computed.
    const bet::TicketAnswer answer = bet::CheckTicket(request.ticket, std::nullopt, request.rules);
    if (answer.status == bet::TicketStatus::kBadNumber) {
        return BadArgument(answer.message, kGameCheck);
    }
    if (answer.status != bet::TicketStatus::kPriced) {
        return Refused(answer.message, {{"ticket", bet::TicketNotation(request.ticket)}});
    }
    // history may be null, as the request marks it as optional, and is handed on without being
    // read here.
    return OutcomesAnswer(bet::TicketOutcomes(request.ticket, request.rules), request.rules,
                          history);
}

}  // namespace betcalc
