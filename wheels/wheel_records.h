// The best wheel sizes the literature gives for five-number lines: exact values and records of
// the covering designs C(v,5,t) and the lotto designs L(v,5,p,t).
#pragma once

#include <cstdint>
#include <optional>

#include "wheels/guarantee.h"

namespace bet {

// Small fields: the page carries the table.
struct WheelRecord {
    int8_t v;
    int8_t p;
    int8_t t;
    int16_t lines;
};

inline constexpr WheelRecord kWheelRecords[]{
    {6, 4, 4, 5},   {7, 4, 4, 9},    {8, 4, 4, 20},  {9, 4, 4, 30},  {10, 4, 4, 51},
    {11, 4, 4, 66}, {12, 4, 4, 113}, {6, 3, 3, 4},   {7, 3, 3, 5},   {11, 3, 3, 20},
    {12, 3, 3, 29}, {13, 3, 3, 34},  {14, 3, 3, 43}, {15, 3, 3, 55}, {16, 3, 3, 65},
    {17, 3, 3, 68}, {20, 3, 3, 133}, {7, 4, 3, 3},   {7, 5, 4, 3},   {8, 5, 4, 5},
};

constexpr std::optional<int32_t> BestKnownLines(int32_t v, Guarantee g) {
    for (const WheelRecord& r : kWheelRecords) {
        if (r.v == v && r.p == g.p && r.t == g.t) {
            return r.lines;
        }
    }
    return std::nullopt;
}

}  // namespace bet
