#include "commands/wheel_command.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "arith/odds_text.h"
#include "commands/expected_values.h"
#include "commands/outcomes_values.h"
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

RequestRead ReadWheelRequest(std::span<const std::string_view> arguments, const Options& options) {
    if (arguments.size() != 1) {
        return UsageError{std::string(kWheelCommand) + " takes POOL and --guarantee P:T"};
    }
    const std::optional<bet::Guarantee> guarantee =
        options.guarantee ? ReadGuarantee(*options.guarantee) : std::nullopt;
    if (!guarantee || !bet::IsGuarantee(*guarantee)) {
        return ArgumentError{std::string(kGuaranteeOption) +
                             ": give P:T, two numbers with 2 <= T <= P <= 5, such as 4:3"};
    }
    const bet::ReadTicket read = bet::ReadTicketNotation(arguments[0]);
    if (!read.ticket) {
        return ArgumentError{"POOL: " + read.error};
    }
    return Request{WheelRequest{*read.ticket, *guarantee, options.rules}};
}

Outcome Answer(const WheelRequest& request, const bet::DrawHistory* history) {
    const bet::Ticket& pool = request.pool;
    json::Array allowed;
    for (const bet::Guarantee g : bet::GuaranteesWithinCap(
             static_cast<int32_t>(pool.basic.drags.size() + pool.basic.bankers.size()),
             static_cast<int32_t>(pool.special.drags.size() + pool.special.bankers.size()))) {
        allowed.emplace_back(GuaranteeText(g));
    }
    const json::Object carried{{"pool", bet::TicketNotation(pool)}, {"guarantees", allowed}};
    if (const auto refused = bet::RefuseTicket(pool)) {
        if (refused->status == bet::TicketStatus::kBadNumber) {
            return BadArgument(refused->message);
        }
        return Refused(refused->message, carried);
    }
    if (!pool.basic.bankers.empty() || !pool.special.bankers.empty()) {
        return Refused(std::string(kBankersMessage), carried);
    }
    const bet::PrizeRules& rules = request.rules;
    const auto& basic = pool.basic.drags;
    const auto& specials = pool.special.drags;
    const bet::Wheel wheel =
        bet::MakeWheel(basic, static_cast<int32_t>(specials.size()), request.guarantee, rules);
    if (wheel.status != bet::WheelStatus::kComputed) {
        return Refused(std::string(RefusalOf(wheel.status)), carried);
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
    json::Object values{
        {"pool", bet::TicketNotation(pool)},
        {"guarantee", GuaranteeText(request.guarantee)},
        {"guarantees", std::move(allowed)},
        {"lines", std::move(lines)},
        {"bets", wheel.bets},
        {"cost", wheel.costYuan},
        {"checked", bet::Choose(v, request.guarantee.p)},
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
    for (auto& [key, value] : OutcomesValues(outcomes.table)) {
        if (key != "bets" && key != "cost") {
            values.Add(key, value);
        }
    }
    values.Add("levels", Levels(outcomes));
    if (history) {
        AddExpectedReturn(values, outcomes.table, rules, *history);
    }
    return values;
}

}  // namespace betcalc
