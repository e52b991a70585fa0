#include "commands/expected_values.h"

#include <cmath>

#include "winnings/expected_return.h"

namespace betcalc {
namespace {

constexpr int32_t kRatePlaces = 4;

}  // namespace

void AddExpectedReturn(json::Object& values, const bet::OutcomeTable& table,
                       const bet::PrizeRules& rules, const bet::DrawHistory& history) {
    const std::optional<bet::FloatingEstimate> estimate =
        bet::EstimateFloating(history, rules.edition);
    const std::optional<double> yuan =
        estimate ? bet::ExpectedYuan(table, rules, *estimate) : std::nullopt;
    json::Value expected = nullptr;
    json::Value rate = nullptr;
    if (yuan) {
        // Both fit 64 bits: a table is of a bet within the cap, which wins at most 10^4 bets x 99
        // x 2*10^9 yuan (2*10^17 cents), at most 10^9 times its cost of 2 yuan a bet.
        expected = json::Cents{std::llround(*yuan * 100)};
        const double ratio = *yuan / static_cast<double>(table.costYuan);
        rate = json::Decimal{std::llround(ratio * std::pow(10, kRatePlaces)), kRatePlaces};
    }
    json::Value from = nullptr;
    if (estimate) {
        const auto number = [&history](size_t index) {
            return bet::DrawNumberText(history.Draws()[index].number);
        };
        from = json::Object{{"first", number(estimate->first)}, {"last", number(estimate->last)}};
    }
    values.Add("expected_yuan", std::move(expected));
    values.Add("return_rate", std::move(rate));
    values.Add("estimated_from", std::move(from));
}

}  // namespace betcalc
