/*
 * Builds a wheel from a player's basic numbers: it fetches lines over pool positions, proves them,
 * and only then translates them into the player's numbers. MakeWheel checks the ranges first, then
 * looks up the table, then tests the cap, then runs the proof. A failed step returns a wheel whose
 * status is set and whose other fields keep their defaults, so the status has to be read first.
 * GuaranteesWithinCap tests range and cap but runs no proof, so a guarantee it lists can still end
 * as kUnproven.
 */
#include "wheels/wheel.h"

#include <algorithm>

#include "wheels/shipped_wheels.h"
#include "wheels/wheel_bounds.h"
#include "wheels/wheel_proof.h"
#include "wheels/wheel_records.h"

namespace bet {
namespace {

Wheel Refused(WheelStatus status) {
    Wheel wheel;
    wheel.status = status;
    return wheel;
}

}  // namespace

std::vector<Guarantee> GuaranteesWithinCap(int32_t v, int32_t specials) {
    std::vector<Guarantee> within;
    if (!IsPoolSize(v) || specials < kMinWheelSpecials || specials > kMaxWheelSpecials) {
        return within;
    }
    for (int32_t p = kMinGuarantee; p <= kMaxGuarantee; ++p) {
        for (int32_t t = kMinGuarantee; t <= p; ++t) {
            // A guarantee without a table is dropped. With 4 specials a line makes C(4, 2) = 6
            // single bets, so 100 lines count as 600 against the cap.
            const auto lines = WheelLines(v, {p, t});
            if (lines &&
                static_cast<int64_t>(lines->size()) * Choose(specials, kSpecialNumbersPerBet) <=
                    kMaxBets) {
                within.push_back({p, t});
            }
        }
    }
    return within;
}

Wheel MakeWheel(std::span<const int32_t> basic, int32_t specials, Guarantee g,
                const PrizeRules& rules) {
    const auto v = static_cast<int32_t>(basic.size());
    if (!IsPoolSize(v)) {
        return Refused(WheelStatus::kPoolSize);
    }
    if (specials < kMinWheelSpecials || specials > kMaxWheelSpecials) {
        return Refused(WheelStatus::kSpecialCount);
    }
    if (!IsGuarantee(g)) {
        return Refused(WheelStatus::kGuarantee);
    }
    auto positions = WheelLines(v, g);
    if (!positions) {
        return Refused(WheelStatus::kUnproven);
    }
    // Stays in 64 bits until the cap has been tested; only then is it narrowed for wheel.bets.
    const int64_t bets =
        static_cast<int64_t>(positions->size()) * Choose(specials, kSpecialNumbersPerBet);
    if (bets > kMaxBets) {
        return Refused(WheelStatus::kOverCap);
    }
    if (FirstUncovered(v, g, *positions)) {
        return Refused(WheelStatus::kUnproven);
    }
    // Position 0 stands for the smallest number whatever the input order: 9, 3, 20, ... puts 3
    // there. A number given twice would take two positions, hence the demand for distinct ones.
    std::vector<int32_t> pool(basic.begin(), basic.end());
    std::sort(pool.begin(), pool.end());
    Wheel wheel;
    wheel.status = WheelStatus::kComputed;
    wheel.lines.reserve(positions->size());
    for (const Positions line : *positions) {
        WheelLine numbers{};
        const auto at = LinePositions(line);
        std::transform(at.begin(), at.end(), numbers.begin(),
                       [&](int32_t i) { return pool[static_cast<size_t>(i)]; });
        wheel.lines.push_back(numbers);
    }
    // Moved last, since the proof and the translation both read it.
    wheel.positions = std::move(*positions);
    wheel.bets = static_cast<int32_t>(bets);
    wheel.costYuan = CostYuan(wheel.bets, rules);
    wheel.lowerBound = LowerBound(v, g);
    wheel.record = BestKnownLines(v, g);
    wheel.trigger = TriggerChance(v, g.p);
    return wheel;
}

}  // namespace bet
