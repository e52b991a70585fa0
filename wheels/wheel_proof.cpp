#include "wheels/wheel_proof.h"

#include <algorithm>
#include <bit>

namespace bet {

std::optional<Positions> FirstUncovered(int32_t v, Guarantee g, std::span<const Positions> lines) {
    for (const Positions subset : SubsetsOf(v, g.p)) {
        const bool met = std::any_of(lines.begin(), lines.end(), [&](Positions line) {
            return std::popcount(line & subset) >= g.t;
        });
        if (!met) {
            return subset;
        }
    }
    return std::nullopt;
}

}  // namespace bet
