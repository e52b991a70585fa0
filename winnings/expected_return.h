// What a bet returns on average per draw: every outcome's prize weighted by how many of the
// game's draws give it, the fixed levels at their amounts and the floating ones at what recent
// draws of the edition announced.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "arith/bet_outcomes.h"
#include "draws/draw_history.h"

namespace bet {

// The floating levels are estimated from this many of the edition's latest announced draws.
inline constexpr size_t kEstimateDraws = 100;

struct FloatingEstimate {
    size_t first = 0;  // the draws of the history the estimate rests on, both included
    size_t last = 0;
    // Per letter a, b, c: the median per-bet amount, basic and add-on, in cents (a median of
    // an even count may end in a half yuan); none when no draw announced one.
    std::array<std::optional<int64_t>, 3> basicCents{};
    std::array<std::optional<int64_t>, 3> addOnCents{};
};

// From the latest kEstimateDraws draws of the edition whose prizes were announced (their first
// prize's winners are known); draws where nobody won a level have no amount for it and do not
// count. nullopt when the history holds no such draw.
std::optional<FloatingEstimate> EstimateFloating(const DrawHistory& history, Edition edition);

// The expected prize per draw of the table's bet under the rules (add-on and multiple
// included), in yuan; nullopt when a floating level the bet can win has no estimate.
std::optional<double> ExpectedYuan(const OutcomeTable& table, const PrizeRules& rules,
                                   const FloatingEstimate& estimate);

}  // namespace bet
