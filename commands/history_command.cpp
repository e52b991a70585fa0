/*
 * Plays a ticket, or a slip of several lines, against a stretch of the draw history and reports
 * the winning draws and the totals. ReadHistoryRequest turns the words and options into a request
 * without touching the history. Answer then checks the lines, finds the range, plays the draws and
 * hands the result to HistoryValues. Each step runs only when the one before it succeeded, so the
 * values come from lines that could be priced and a range that was found.
 */
#include "commands/history_command.h"

#include <optional>
#include <string>
#include <vector>

#include "commands/draw_range.h"
#include "commands/slip_lines.h"
#include "ticket/slip.h"
#include "ticket/ticket_notation.h"
#include "winnings/played_draws.h"

namespace betcalc {
namespace {

// Each line a ticket of the game within the cap, or the first line that is not.
std::optional<Refusal> RefuseLines(const std::vector<bet::Ticket>& lines) {
    // Stops at the first line that is not priced, so a refusal names one line. A bad number
    // becomes an argument error of the game check; any other status refuses the request and
    // carries the line's notation along.
    for (size_t i = 0; i < lines.size(); ++i) {
        const bet::TicketAnswer answer = bet::CheckTicket(lines[i], std::nullopt);
        if (answer.status == bet::TicketStatus::kBadNumber) {
            return BadArgument(LineFault(i, lines.size(), answer.message), kGameCheck);
        }
        if (answer.status != bet::TicketStatus::kPriced) {
            return Refused(LineFault(i, lines.size(), answer.message),
                           {{"ticket", bet::TicketNotation(lines[i])}});
        }
    }
    return std::nullopt;
}

// One line gives its notation alone, several are parted by "; ": the separator is added only once
// the text holds something.
std::string Joined(const std::vector<bet::Ticket>& tickets) {
    std::string text;
    for (const bet::Ticket& ticket : tickets) {
        text += (text.empty() ? "" : "; ") + bet::TicketNotation(ticket);
    }
    return text;
}

// `first`, `last` and each win's draw are indexes into history.Draws(), so `history` must be the
// one the draws were played on.
json::Object HistoryValues(const std::vector<bet::Ticket>& tickets, const bet::DrawHistory& history,
                           size_t first, size_t last, const bet::PlayedDraws& played) {
    const auto number = [&history](size_t index) {
        return bet::DrawNumberText(history.Draws()[index].number);
    };
    json::Array wins;
    for (const bet::WinningDraw& win : played.wins) {
        const bet::DrawRecord& draw = history.Draws()[win.draw];
        json::Object each{{"draw", number(win.draw)}, {"date", bet::DrawDateText(draw.date)}};
        // A ticket of one line keeps its hit type; a slip names its winning lines alone.
        if (tickets.size() == 1) {
            // Reads the first winning line, so a win must hold at least one.
            each.Add("hit_type", win.lines.front().hitType);
        } else {
            json::Array lines;
            for (const bet::WinningLine& line : win.lines) {
                lines.emplace_back(json::Object{{"line", static_cast<int64_t>(line.line)},
                                                {"hit_type", line.hitType}});
            }
            each.Add("lines", std::move(lines));
        }
        // An incomplete prize is written as null, not as the part that is known, and its unknown
        // levels follow in a key that a complete prize leaves out.
        each.Add("prize_yuan",
                 win.prize.Complete() ? json::Value(win.prize.knownYuan) : json::Value(nullptr));
        if (!win.prize.Complete()) {
            each.Add("unknown_levels",
                     json::Array(win.prize.unknownLevels.begin(), win.prize.unknownLevels.end()));
        }
        wins.emplace_back(std::move(each));
    }
    json::Value best = nullptr;
    // played.best is an index into played.wins, not into the draws; without one, "best" stays
    // null.
    if (played.best) {
        const bet::WinningDraw& win = played.wins[*played.best];
        best = json::Object{{"draw", number(win.draw)}, {"yuan", win.prize.knownYuan}};
    }
    json::Array levels;
    for (const bet::LevelTally& tally : played.levels) {
        levels.emplace_back(json::Object{{"rules", bet::EditionTable(tally.edition).name},
                                         {"level", tally.level},
                                         {"draws", tally.draws},
                                         {"bets", tally.bets}});
    }
    // net is negative when the bets cost more than they won: 30 won at a cost of 200 gives -170.
    return {
        {"ticket", Joined(tickets)},
        {"from", number(first)},
        {"to", number(last)},
        {"wins", std::move(wins)},
        {"draws", played.draws},
        {"cost", played.costYuan},
        {"won", played.wonYuan},
        {"net", played.wonYuan - played.costYuan},  // cannot wrap: both lie from 0 to 2^63 - 1
        {"winning_draws", static_cast<int64_t>(played.wins.size())},
        {"best", std::move(best)},
        {"levels", std::move(levels)},
        {"unknown_wins", played.unknownWins},
    };
}

}  // namespace

RequestRead ReadHistoryRequest(std::span<const std::string_view> arguments,
                               const Options& options) {
    const std::string misplaced =
        NotForDraws(options, kHistoryCommand, {"--rules", "--pool-high", "--classes"});
    if (!misplaced.empty()) {
        return UsageError{misplaced};
    }
    // The whole slip is one argument, which SlipLines then splits, so a ticket passed as several
    // words is refused here.
    if (arguments.size() != 1) {
        return UsageError{std::string(kHistoryCommand) + " takes a ticket, not " +
                          std::to_string(arguments.size()) + " arguments"};
    }
    SlipRead lines = ReadSlipLines(bet::SlipLines(arguments[0]));
    if (lines.error) {
        return *lines.error;
    }
    const std::variant<DrawRange, ArgumentError> range = ReadDrawRange(options);
    if (const auto* error = std::get_if<ArgumentError>(&range)) {
        return *error;
    }
    // This get finds its type, as the error alternative has already returned.
    const auto& [from, to] = std::get<DrawRange>(range);
    return HistoryRequest{std::move(lines.tickets), from, to,
                          bet::Stake{options.rules.addOn, options.rules.multiple}};
}

Outcome Answer(const HistoryRequest& request, const bet::DrawHistory& history) {
    if (std::optional<Refusal> refusal = RefuseLines(request.lines)) {
        return std::move(*refusal);
    }
    // Each end of the range, when given, must be a draw the history holds.
    const FoundRange range = FindDrawRange(history, {request.from, request.to});
    // On a refusal first and last are not used, so this test has to stand before they index the
    // draws.
    if (range.refusal) {
        return *range.refusal;
    }
    const size_t first = range.first;
    const size_t last = range.last;
    const bet::PlayedDraws played =
        bet::PlayDraws(request.lines, history, first, last, request.stake);
    // Tested before HistoryValues, which subtracts and writes the totals as they stand.
    if (played.tooLarge) {
        return TotalTooLarge();
    }
    return HistoryValues(request.lines, history, first, last, played);
}

}  // namespace betcalc
