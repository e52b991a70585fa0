#include "commands/wheel_command.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "arith/odds_text.h"
#include "commands/expected_values.h"
#include "commands/outcomes_output.h"
#include "commands/text_output.h"
#include "ticket/ticket_notation.h"
#include "wheels/pool_lines.h"
#include "wheels/wheel.h"
#include "wheels/wheel_outcomes.h"

namespace betcalc {
namespace {

constexpr int32_t kTriggerPlaces = 8;

constexpr std::string_view kPoolSizeMessage = "旋转矩阵的前区号码应为6到20个";
constexpr std::string_view kSpecialCountMessage = "旋转矩阵的后区号码应为2到12个";
constexpr std::string_view kBankersMessage = "旋转矩阵的号码不分胆码和托码";
constexpr std::string_view kUnprovenMessage = "这个旋转矩阵未能通过验证，不予给出";

std::string GuaranteeText(bet::Guarantee g) {
    return std::to_string(g.p) + ':' + std::to_string(g.t);
}

std::string LineText(const bet::WheelLine& line, const std::vector<int32_t>& specials) {
    bet::Ticket ticket;
    ticket.basic.drags.assign(line.begin(), line.end());
    ticket.special.drags = specials;
    return bet::TicketNotation(ticket);
}

std::string_view RefusalOf(bet::WheelStatus status) {
    switch (status) {
        case bet::WheelStatus::kPoolSize:
            return kPoolSizeMessage;
        case bet::WheelStatus::kSpecialCount:
            return kSpecialCountMessage;
        case bet::WheelStatus::kOverCap:
            return bet::kOverCapMessage;
        default:
            return kUnprovenMessage;
    }
}

json::Array Levels(const bet::WheelOutcomes& outcomes) {
    json::Array levels;
    for (const bet::LevelChance& level : outcomes.levels) {
        levels.emplace_back(json::Object{
            {"level", level.level},
            {"draws", level.draws},
            {"odds", bet::OddsText(level.draws, outcomes.table.draws)},
        });
    }
    return levels;
}

}  // namespace

std::optional<bet::Guarantee> ReadGuarantee(std::string_view text) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (text.size() != 3 || !digit(text[0]) || text[1] != ':' || !digit(text[2])) {
        return std::nullopt;
    }
    return bet::Guarantee{text[0] - '0', text[2] - '0'};
}

Report WheelReport(const bet::Ticket& pool, bet::Guarantee guarantee, const bet::PrizeRules& rules,
                   const bet::DrawHistory* history) {
    const json::Object carried{{"pool", bet::TicketNotation(pool)}};
    if (!pool.basic.bankers.empty() || !pool.special.bankers.empty()) {
        return RefusedReport(std::string(kBankersMessage), carried);
    }
    const auto& basic = pool.basic.drags;
    const auto& specials = pool.special.drags;
    const bet::Wheel wheel =
        bet::MakeWheel(basic, static_cast<int32_t>(specials.size()), guarantee, rules);
    if (wheel.status != bet::WheelStatus::kComputed) {
        return RefusedReport(std::string(RefusalOf(wheel.status)), carried);
    }
    std::vector<int32_t> sortedSpecials = specials;
    std::sort(sortedSpecials.begin(), sortedSpecials.end());
    json::Array lines;
    std::string slip;
    for (const bet::WheelLine& line : wheel.lines) {
        std::string text = LineText(line, sortedSpecials);
        slip += (slip.empty() ? "" : "; ") + text;
        lines.emplace_back(std::move(text));
    }
    const auto v = static_cast<int32_t>(basic.size());
    const double trigger = static_cast<double>(wheel.trigger.numerator) /
                           static_cast<double>(wheel.trigger.denominator);
    Report report;
    report.values = json::Object{
        {"pool", bet::TicketNotation(pool)},
        {"guarantee", GuaranteeText(guarantee)},
        {"lines", std::move(lines)},
        {"bets", wheel.bets},
        {"cost", wheel.costYuan},
        {"checked", bet::Choose(v, guarantee.p)},
        {"lower_bound", wheel.lowerBound},
        {"record", wheel.record ? json::Value(*wheel.record) : json::Value(nullptr)},
        {"trigger",
         json::Decimal{std::llround(trigger * std::pow(10, kTriggerPlaces)), kTriggerPlaces}},
        {"trigger_fraction",
         std::to_string(wheel.trigger.numerator) + '/' + std::to_string(wheel.trigger.denominator)},
        {"slip", slip},
    };
    const bet::WheelOutcomes outcomes =
        bet::TabulateWheel(v, wheel.positions, static_cast<int32_t>(specials.size()), rules);
    // In text each line of the wheel is a line of its own, numbered as lines.1, lines.2, ...
    std::string text;
    for (const auto& [key, value] : report.values) {
        json::Object one;
        if (const auto* each = value.As<json::Array>()) {
            for (size_t i = 0; i < each->size(); ++i) {
                one.Add(key + '.' + std::to_string(i + 1), (*each)[i]);
            }
        } else {
            one.Add(key, value);
        }
        text += TextLines(one);
    }
    text += OutcomesText(outcomes.table);
    for (auto& [key, value] : OutcomesValues(outcomes.table)) {
        if (key != "bets" && key != "cost") {
            report.values.Add(key, value);
        }
    }
    report.values.Add("levels", Levels(outcomes));
    text += "level\tdraws\todds\n";
    for (const bet::LevelChance& level : outcomes.levels) {
        text += std::to_string(level.level) + '\t' + std::to_string(level.draws) + '\t' +
                bet::OddsText(level.draws, outcomes.table.draws) + '\n';
    }
    if (history) {
        AddExpectedReturn(report.values, text, outcomes.table, rules, *history);
    }
    report.text = std::move(text);
    return report;
}

void ReadWheelCommand(CommandLine& line, std::span<const std::string_view> arguments,
                      HistoryAccess& history) {
    const auto fail = [&line](std::string error) {
        line.status = CommandStatus::kArgumentError;
        line.error = std::move(error);
    };
    if (arguments.size() != 1) {
        line.error = std::string(kWheelCommand) + " takes POOL and --guarantee P:T";
        return;
    }
    const std::optional<bet::Guarantee> guarantee =
        line.options.guarantee ? ReadGuarantee(*line.options.guarantee) : std::nullopt;
    if (!guarantee || !bet::IsGuarantee(*guarantee)) {
        fail(std::string(kGuaranteeOption) +
             ": give P:T, two numbers with 2 <= T <= P <= 5, such as 4:3");
        return;
    }
    const bet::ReadTicket read = bet::ReadTicketNotation(arguments[0]);
    if (!read.ticket) {
        fail("POOL: " + read.error);
        return;
    }
    if (const auto refused = bet::RefuseTicket(*read.ticket)) {
        if (refused->status == bet::TicketStatus::kBadNumber) {
            fail(refused->message);
            return;
        }
        line.status = CommandStatus::kQuery;
        line.ticket =
            RefusedReport(refused->message, {{"pool", bet::TicketNotation(*read.ticket)}});
        return;
    }
    line.status = CommandStatus::kQuery;
    line.ticket = WheelReport(*read.ticket, *guarantee, line.options.rules, history.Get());
}

}  // namespace betcalc
