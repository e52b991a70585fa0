#include "wheels/shipped_wheels.h"

#include <algorithm>

#include "arith/rules.h"

namespace bet {

std::optional<std::vector<Positions>> WheelLines(int32_t v, Guarantee g) {
    if (g.p == kBasicNumbersPerBet && g.t == kBasicNumbersPerBet) {
        return SubsetsOf(v, kBasicNumbersPerBet);
    }
    const auto wheels = ShippedWheels();
    const auto found = std::find_if(wheels.begin(), wheels.end(), [&](const ShippedWheel& w) {
        return w.v == v && w.g.p == g.p && w.g.t == g.t;
    });
    if (found == wheels.end()) {
        return std::nullopt;
    }
    std::vector<Positions> lines;
    lines.reserve(found->ranks.size());
    for (const uint16_t rank : found->ranks) {
        lines.push_back(LineOfRank(rank));
    }
    return lines;
}

}  // namespace bet
