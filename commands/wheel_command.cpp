/*
 * Turns command words into a wheel request, and a request into its JSON answer or a refusal.
 * Reading goes through ReadAs, which settles the word count, the guarantee and the notation of the
 * pool; the pool's size and its bankers are judged later, in WheelOf. Both Answer functions call
 * WheelOf first and go on only with a computed wheel. One then writes the wheel out line by line,
 * the other tabulates its outcomes.
 */
#include "commands/wheel_command.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

#include "arith/odds_text.h"
#include "commands/expected_values.h"
#include "commands/outcomes_values.h"
#include "ticket/ticket_notation.h"
#include "wheels/pool_lines.h"
#include "wheels/wheel.h"
#include "wheels/wheel_outcomes.h"

namespace betcalc {
namespace {

// Digits kept after the point of the trigger chance; the scaling and the json::Decimal in Answer
// must both use it.
constexpr int32_t kTriggerPlaces = 8;

constexpr std::string_view kPoolSizeMessage = "旋转矩阵的前区号码应为6到20个";
constexpr std::string_view kSpecialCountMessage = "旋转矩阵的后区号码应为2到12个";
constexpr std::string_view kBankersMessage = "旋转矩阵的号码不分胆码和托码";
constexpr std::string_view kUnprovenMessage = "这个旋转矩阵未能通过验证，不予给出";

// Writes the form ReadGuarantee reads, so a guarantee listed in an answer can be given back as the
// option.
std::string GuaranteeText(bet::Guarantee g) {
    return std::to_string(g.p) + ':' + std::to_string(g.t);
}

// A line as the ticket notation writes it, "01 03 05 07 09 + 02 06", given the special part
// " + 02 06" once for all lines: a wheel has up to some thousand lines.
std::string LineText(const bet::WheelLine& line, std::string_view specials) {
    std::string text;
    for (const int32_t n : line) {
        // The text is empty before the first number alone, so the separator falls between numbers
        // and never leads.
        text += text.empty() ? "" : " ";
        // Two digits hold for numbers from 0 to 99: 7 gives '0' and '7', 35 gives '3' and '5'.
        text += static_cast<char>('0' + n / 10);
        text += static_cast<char>('0' + n % 10);
    }
    return text.append(specials);
}

// WheelOf calls this for a status other than kComputed. The default takes whatever is not named
// here, so a new status is reported as unproven until it gets its own case.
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

// Each level's odds are taken over all the draws of the table, not over the draws that win
// something.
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
    // The length is tested first, so the three indexes are in range. "10:3" and "4:" give nothing;
    // "9:1" is read here and turned down by IsGuarantee in ReadPoolAndGuarantee.
    if (text.size() != 3 || !digit(text[0]) || text[1] != ':' || !digit(text[2])) {
        return std::nullopt;
    }
    return bet::Guarantee{text[0] - '0', text[2] - '0'};
}

namespace {

struct PoolAndGuarantee {
    bet::Ticket pool;
    bet::Guarantee guarantee;
};

// Stops at the first error, in the order word count, guarantee, pool, so a command with both a bad
// guarantee and a bad pool hears about the guarantee.
std::variant<PoolAndGuarantee, UsageError, ArgumentError> ReadPoolAndGuarantee(
    std::span<const std::string_view> arguments, const Options& options, std::string_view name) {
    if (arguments.size() != 1) {
        return UsageError{std::string(name) + " takes POOL and --guarantee P:T"};
    }
    // A missing option and an unreadable one both end as an empty value and share the message
    // below.
    const std::optional<bet::Guarantee> guarantee =
        options.guarantee ? ReadGuarantee(*options.guarantee) : std::nullopt;
    if (!guarantee || !bet::IsGuarantee(*guarantee)) {
        return ArgumentError{std::string(kGuaranteeOption) +
                                 ": give P:T, two numbers with 2 <= T <= P <= 5, such as 4:3",
                             kBadGuarantee};
    }
    const bet::ReadTicket read = bet::ReadTicketNotation(arguments[0]);
    if (!read.ticket) {
        // The error goes in twice: after "POOL: " in the message, and bare as the last field.
        return ArgumentError{"POOL: " + read.error, kNotation, read.error};
    }
    return PoolAndGuarantee{*read.ticket, *guarantee};
}

// WheelCommand must take the pool, the guarantee and the rules in that order, since it is filled
// by position.
template <class WheelCommand>
RequestRead ReadAs(std::span<const std::string_view> arguments, const Options& options,
                   std::string_view name) {
    auto read = ReadPoolAndGuarantee(arguments, options, name);
    if (auto* both = std::get_if<PoolAndGuarantee>(&read)) {
        return Request{WheelCommand{std::move(both->pool), both->guarantee, options.rules}};
    }
    if (auto* usage = std::get_if<UsageError>(&read)) {
        return *usage;
    }
    // The two other alternatives have been ruled out, so this get cannot throw.
    return std::get<ArgumentError>(read);
}

// "2:2", "3:2", ...: the guarantees whose wheel the pool allows within the cap.
json::Array AllowedGuarantees(const bet::Ticket& pool) {
    json::Array allowed;
    // Bankers are counted with the drags, so a pool refused for its bankers still lists what its
    // size would allow: 2 bankers and 6 drags count as 8 numbers.
    for (const bet::Guarantee g : bet::GuaranteesWithinCap(
             static_cast<int32_t>(pool.basic.drags.size() + pool.basic.bankers.size()),
             static_cast<int32_t>(pool.special.drags.size() + pool.special.bankers.size()))) {
        allowed.emplace_back(GuaranteeText(g));
    }
    return allowed;
}

// The proven wheel of the pool, or its refusal, which still names the pool and the guarantees
// it allows.
std::variant<bet::Wheel, Refusal> WheelOf(const bet::Ticket& pool, bet::Guarantee guarantee,
                                          const bet::PrizeRules& rules,
                                          const json::Array& allowed) {
    // Built before the tests because the refusals below share it. The bad-number case is the
    // exception: it is answered as a bad argument and carries neither the pool nor the guarantees.
    const json::Object carried{{"pool", bet::TicketNotation(pool)}, {"guarantees", allowed}};
    if (const auto refused = bet::RefuseTicket(pool)) {
        if (refused->status == bet::TicketStatus::kBadNumber) {
            return BadArgument(refused->message, kGameCheck);
        }
        return Refused(refused->message, carried);
    }
    // MakeWheel is given the drags alone, so bankers let through here would drop out of the wheel
    // unnoticed.
    if (!pool.basic.bankers.empty() || !pool.special.bankers.empty()) {
        return Refused(std::string(kBankersMessage), carried);
    }
    // The special numbers go in as a count, not as numbers; Answer puts the numbers themselves
    // back on each line.
    bet::Wheel wheel = bet::MakeWheel(
        pool.basic.drags, static_cast<int32_t>(pool.special.drags.size()), guarantee, rules);
    if (wheel.status != bet::WheelStatus::kComputed) {
        return Refused(std::string(RefusalOf(wheel.status)), carried);
    }
    return wheel;
}

}  // namespace

RequestRead ReadWheelRequest(std::span<const std::string_view> arguments, const Options& options) {
    return ReadAs<WheelRequest>(arguments, options, kWheelCommand);
}

RequestRead ReadWheelOutcomesRequest(std::span<const std::string_view> arguments,
                                     const Options& options) {
    return ReadAs<WheelOutcomesRequest>(arguments, options, "outcomes wheel");
}

Outcome Answer(const WheelRequest& request) {
    const bet::Ticket& pool = request.pool;
    // WheelOf needs the list for a refusal and only reads it, so it is still whole when it is
    // moved into the answer below.
    json::Array allowed = AllowedGuarantees(pool);
    auto made = WheelOf(pool, request.guarantee, request.rules, allowed);
    if (auto* refusal = std::get_if<Refusal>(&made)) {
        return std::move(*refusal);
    }
    const bet::Wheel& wheel = std::get<bet::Wheel>(made);
    // The drags are the whole pool here, since WheelOf has refused any pool with bankers.
    const auto v = static_cast<int32_t>(pool.basic.drags.size());
    // The notation of the pool's special numbers alone, after its "+".
    bet::Ticket specialsOnly;
    specialsOnly.special.drags = pool.special.drags;
    const std::string notation = bet::TicketNotation(specialsOnly);
    // Starts one character before the '+' to keep the space that parts it from the basic numbers,
    // as in " + 02 06". The notation must therefore have a character in front of the '+'.
    const std::string specials = notation.substr(notation.find('+') - 1);
    json::Array lines;
    std::string slip;
    for (const bet::WheelLine& line : wheel.lines) {
        std::string text = LineText(line, specials);
        // The slip takes its copy before the text is moved into the lines; "; " stands between
        // lines and not at either end.
        slip += (slip.empty() ? "" : "; ") + text;
        lines.emplace_back(std::move(text));
    }
    // Both sides are cast before dividing, as a whole-number division would give 0 for any chance
    // below 1. A trigger of 1/8 gives 0.125, written below as 12500000 with 8 places, while
    // trigger_fraction keeps the exact "1/8".
    const double trigger = static_cast<double>(wheel.trigger.numerator) /
                           static_cast<double>(wheel.trigger.denominator);
    // "checked" is the number of p-subsets of the pool: 8 numbers under 4:3 give Choose(8, 4) =
    // 70. "record" is null when the wheel has none.
    return json::Object{
        {"pool", bet::TicketNotation(pool)},
        {"pool_size", v},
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
}

Outcome Answer(const WheelOutcomesRequest& request, const bet::DrawHistory* history) {
    const bet::Ticket& pool = request.pool;
    auto made = WheelOf(pool, request.guarantee, request.rules, AllowedGuarantees(pool));
    if (auto* refusal = std::get_if<Refusal>(&made)) {
        return std::move(*refusal);
    }
    const bet::Wheel& wheel = std::get<bet::Wheel>(made);
    // The tabulation works on positions in the pool and on counts, so two pools of the same sizes,
    // with the same guarantee and rules, get the same table.
    const bet::WheelOutcomes outcomes =
        bet::TabulateWheel(static_cast<int32_t>(pool.basic.drags.size()), wheel.positions,
                           static_cast<int32_t>(pool.special.drags.size()), request.rules);
    json::Object values{{"pool", bet::TicketNotation(pool)},
                        {"guarantee", GuaranteeText(request.guarantee)}};
    // The table's values join the same object as the pool and the guarantee, so its keys must
    // differ from those two and from "levels".
    for (auto& [key, value] : OutcomesValues(outcomes.table)) {
        values.Add(key, value);
    }
    values.Add("levels", Levels(outcomes));
    // A null history leaves out the expected return alone; the table and the levels do not need
    // it.
    if (history) {
        AddExpectedReturn(values, outcomes.table, request.rules, *history);
    }
    return values;
}

}  // namespace betcalc
