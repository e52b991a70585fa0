#include "commands/history_command.h"

#include <vector>

#include "commands/draw_argument.h"
#include "commands/draw_values.h"
#include "ticket/slip.h"
#include "ticket/ticket_notation.h"
#include "winnings/ticket_history.h"

namespace betcalc {
namespace {

void ArgumentError(CommandLine& line, std::string error) {
    line.status = CommandStatus::kArgumentError;
    line.error = std::move(error);
}

// A fault of one line of a slip names the line, as the ticket command does.
std::string LineFault(size_t index, size_t lines, std::string_view message) {
    return lines == 1 ? std::string(message)
                      : "第" + std::to_string(index + 1) + "行：" + std::string(message);
}

// The lines of the ticket, each a ticket of the game within the cap; else the fault is set.
std::optional<std::vector<bet::Ticket>> ReadLines(CommandLine& line, std::string_view text) {
    const std::vector<std::string> texts = bet::SlipLines(text);
    std::vector<bet::Ticket> tickets;
    for (size_t i = 0; i < texts.size(); ++i) {
        const bet::ReadTicket read = bet::ReadTicketNotation(texts[i]);
        if (!read.ticket) {
            ArgumentError(line, LineFault(i, texts.size(), read.error));
            return std::nullopt;
        }
        const bet::TicketAnswer answer = bet::CheckTicket(*read.ticket, std::nullopt);
        if (answer.status == bet::TicketStatus::kBadNumber) {
            ArgumentError(line, LineFault(i, texts.size(), answer.message));
            return std::nullopt;
        }
        if (answer.status != bet::TicketStatus::kPriced) {
            line.status = CommandStatus::kQuery;
            line.ticket = RefusedReport(LineFault(i, texts.size(), answer.message),
                                        {{"ticket", bet::TicketNotation(*read.ticket)}});
            return std::nullopt;
        }
        tickets.push_back(*read.ticket);
    }
    return tickets;
}

std::string Joined(const std::vector<bet::Ticket>& tickets) {
    std::string text;
    for (const bet::Ticket& ticket : tickets) {
        text += (text.empty() ? "" : "; ") + bet::TicketNotation(ticket);
    }
    return text;
}

std::string YuanCell(const bet::DrawPrize& prize) {
    return prize.Complete() ? std::to_string(prize.knownYuan) : "-";
}

Report HistoryReport(const std::vector<bet::Ticket>& tickets, const bet::DrawHistory& history,
                     size_t first, size_t last, const bet::TicketHistory& played) {
    const auto number = [&history](size_t index) {
        return bet::DrawNumberText(history.Draws()[index].number);
    };
    Report report;
    std::string text;
    json::Array wins;
    for (const bet::HistoryWin& win : played.wins) {
        const bet::DrawRecord& draw = history.Draws()[win.draw];
        json::Object each{{"draw", number(win.draw)},
                          {"date", bet::DrawDateText(draw.date)},
                          {"hit_type", win.hitType},
                          {"prize_yuan", win.prize.Complete() ? json::Value(win.prize.knownYuan)
                                                              : json::Value(nullptr)}};
        if (!win.prize.Complete()) {
            each.Add("unknown_levels",
                     json::Array(win.prize.unknownLevels.begin(), win.prize.unknownLevels.end()));
        }
        wins.emplace_back(std::move(each));
        text += number(win.draw) + '\t' + bet::DrawDateText(draw.date) + '\t' + win.hitType + '\t' +
                YuanCell(win.prize) + '\n';
    }
    json::Value best = nullptr;
    std::string bestText = "-";
    if (played.best) {
        const bet::HistoryWin& win = played.wins[*played.best];
        best = json::Object{{"draw", number(win.draw)}, {"yuan", win.prize.knownYuan}};
        bestText = number(win.draw) + ' ' + std::to_string(win.prize.knownYuan);
    }
    json::Array levels;
    std::string levelsText = "rules\tlevel\tdraws\tbets\n";
    for (const bet::LevelTally& tally : played.levels) {
        const std::string_view rules = bet::EditionTable(tally.edition).name;
        levels.emplace_back(json::Object{{"rules", rules},
                                         {"level", tally.level},
                                         {"draws", tally.draws},
                                         {"bets", tally.bets}});
        levelsText += std::string(rules) + '\t' + std::to_string(tally.level) + '\t' +
                      std::to_string(tally.draws) + '\t' + std::to_string(tally.bets) + '\n';
    }
    const int64_t net = played.wonYuan - played.costYuan;
    const int64_t winning = static_cast<int64_t>(played.wins.size());
    report.values = {
        {"ticket", Joined(tickets)},   {"from", number(first)},
        {"to", number(last)},          {"wins", std::move(wins)},
        {"draws", played.draws},       {"cost", played.costYuan},
        {"won", played.wonYuan},       {"net", net},
        {"winning_draws", winning},    {"best", std::move(best)},
        {"levels", std::move(levels)}, {"unknown_wins", played.unknownWins},
    };
    report.text = "ticket\t" + Joined(tickets) + "\nfrom\t" + number(first) + "\nto\t" +
                  number(last) + '\n' + text + "draws\t" + std::to_string(played.draws) +
                  "\ncost\t" + std::to_string(played.costYuan) + "\nwon\t" +
                  std::to_string(played.wonYuan) + "\nnet\t" + std::to_string(net) +
                  "\nwinning_draws\t" + std::to_string(winning) + "\nbest\t" + bestText + '\n' +
                  levelsText + "unknown_wins\t" + std::to_string(played.unknownWins) + '\n';
    return report;
}

}  // namespace

void ReadHistoryCommand(CommandLine& line, std::span<const std::string_view> arguments,
                        HistoryAccess& history) {
    if (arguments.size() != 1) {
        line.error = std::string(kHistoryCommand) + " takes a ticket, not " +
                     std::to_string(arguments.size()) + " arguments";
        return;
    }
    const std::optional<std::vector<bet::Ticket>> tickets = ReadLines(line, arguments[0]);
    if (!tickets) {
        return;
    }
    const bet::DrawHistory* draws = history.Get();
    if (draws == nullptr) {
        return ArgumentError(line, history.Error());
    }
    size_t first = 0;
    size_t last = draws->Draws().size() - 1;
    // Each end of the range, when given, must be a draw the history holds.
    const auto end = [&](const std::optional<std::string>& text, std::string_view name,
                         size_t& index) {
        if (!text) {
            return true;
        }
        const FoundDraw found = FindDraw(*draws, *text, name);
        if (!found.index) {
            ArgumentError(line, found.error);
            return false;
        }
        index = *found.index;
        return true;
    };
    if (!end(line.options.from, "--from", first) || !end(line.options.to, "--to", last)) {
        return;
    }
    if (first > last) {
        return ArgumentError(line, "--from " + bet::DrawNumberText(draws->Draws()[first].number) +
                                       " comes after --to " +
                                       bet::DrawNumberText(draws->Draws()[last].number));
    }
    const bet::Stake stake{line.options.rules.addOn, line.options.rules.multiple};
    const bet::TicketHistory played = bet::PlayHistory(*tickets, *draws, first, last, stake);
    line.status = CommandStatus::kQuery;
    line.ticket = HistoryReport(*tickets, *draws, first, last, played);
}

}  // namespace betcalc
