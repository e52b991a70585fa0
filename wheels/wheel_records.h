// The best wheel sizes the literature gives for five-number lines: exact values and records of
// the covering designs C(v,5,t) and the lotto designs L(v,5,p,t).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "wheels/guarantee.h"

namespace bet {

struct WheelRecord {
    int32_t v;
    Guarantee g;
    int32_t lines;
};

inline constexpr std::array kWheelRecords{
    WheelRecord{6, {4, 4}, 5},    WheelRecord{7, {4, 4}, 9},    WheelRecord{8, {4, 4}, 20},
    WheelRecord{9, {4, 4}, 30},   WheelRecord{10, {4, 4}, 51},  WheelRecord{11, {4, 4}, 66},
    WheelRecord{12, {4, 4}, 113}, WheelRecord{6, {3, 3}, 4},    WheelRecord{7, {3, 3}, 5},
    WheelRecord{11, {3, 3}, 20},  WheelRecord{12, {3, 3}, 29},  WheelRecord{13, {3, 3}, 34},
    WheelRecord{14, {3, 3}, 43},  WheelRecord{15, {3, 3}, 55},  WheelRecord{16, {3, 3}, 65},
    WheelRecord{17, {3, 3}, 68},  WheelRecord{20, {3, 3}, 133}, WheelRecord{7, {4, 3}, 3},
    WheelRecord{7, {5, 4}, 3},    WheelRecord{8, {5, 4}, 5},
};

constexpr std::optional<int32_t> BestKnownLines(int32_t v, Guarantee g) {
    for (const WheelRecord& r : kWheelRecords) {
        if (r.v == v && r.g.p == g.p && r.g.t == g.t) {
            return r.lines;
        }
    }
    return std::nullopt;
}

}  // namespace bet
