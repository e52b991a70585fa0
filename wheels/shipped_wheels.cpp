/*
 * Finds a wheel by pool size and guarantee and unpacks its lines. When p and t are both five, only
 * the full set of lines will do, so WheelSize and WheelLines both branch to it before the table
 * lookup and stay in agreement.
 */
#include "wheels/shipped_wheels.h"

#include <algorithm>

#include "arith/rules.h"

namespace bet {

namespace {

bool EveryLine(Guarantee g) {
    return g.p == kBasicNumbersPerBet && g.t == kBasicNumbersPerBet;
}

const ShippedWheel* Shipped(int32_t v, Guarantee g) {
    const auto wheels = ShippedWheels();
    const auto found = std::find_if(wheels.begin(), wheels.end(), [&](const ShippedWheel& w) {
        return w.v == v && w.g.p == g.p && w.g.t == g.t;
    });
    return found == wheels.end() ? nullptr : &*found;
}

}  // namespace

std::optional<int64_t> WheelSize(int32_t v, Guarantee g) {
    if (EveryLine(g)) {
        return Choose(v, kBasicNumbersPerBet);
    }
    const ShippedWheel* found = Shipped(v, g);
    return found ? std::optional<int64_t>(found->lines) : std::nullopt;
}

std::optional<std::vector<Positions>> WheelLines(int32_t v, Guarantee g) {
    if (EveryLine(g)) {
        return SubsetsOf(v, kBasicNumbersPerBet);
    }
    const ShippedWheel* found = Shipped(v, g);
    if (!found) {
        return std::nullopt;
    }
    std::vector<Positions> lines;
    lines.reserve(static_cast<size_t>(found->lines));
    int32_t rank = 0;
    int32_t gap = 0;
    int32_t shift = 0;
    for (const uint8_t byte : found->packed) {
        // Low seven bits come first: bytes 0x85 0x01 make 5 + (1 << 7) = 133.
        gap |= (byte & 0x7f) << shift;
        shift += 7;
        if ((byte & 0x80) == 0) {
            // `rank` carries over from line to line while `gap` and `shift` restart; the first gap
            // counts from 0, so gaps 3 and 4 give ranks 3 and 7.
            rank += gap;
            lines.push_back(LineOfRank(rank));
            gap = 0;
            shift = 0;
        }
    }
    return lines;
}

}  // namespace bet
