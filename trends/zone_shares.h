// What fair draws give on average: each zone's shape, the shares of front odd counts and of
// draws with two consecutive front numbers, and the means of the front numbers' sum and span.
#pragma once

#include <array>
#include <cstdint>

#include "arith/rules.h"

namespace bet {

// A zone of the draw: `drawn` of its numbers 1…`numbers` are drawn, without replacement.
struct DrawZone {
    int32_t numbers = 0;
    int32_t drawn = 0;
};

inline constexpr DrawZone kFrontZone{kBasicZoneNumbers, kBasicNumbersPerBet};
inline constexpr DrawZone kBackZone{12, kSpecialNumbersPerBet};

// The share of fair draws whose front numbers hold `odd` odd ones (0…5):
// C(18, odd) · C(17, 5 − odd) / C(35, 5).
double OddShare(int32_t odd);

// The share of fair draws with two consecutive front numbers (连号): 1 − C(31, 5) / C(35, 5),
// since a draw without them is a choice of 5 numbers from 31 with a gap put after each but the
// last.
double ConsecutiveShare();

// Each front number is drawn with chance 5/35, so the sum's mean is 5 · 18.
inline constexpr double kMeanFrontSum = kFrontZone.drawn * (kFrontZone.numbers + 1) / 2.0;

// The span is the largest number less the smallest; of k numbers drawn from 1…N the largest
// averages k (N + 1) / (k + 1) and the smallest (N + 1) / (k + 1), so the span averages
// (k − 1)(N + 1) / (k + 1): 24 for the front zone.
inline constexpr double kMeanFrontSpan =
    static_cast<double>((kFrontZone.drawn - 1) * (kFrontZone.numbers + 1)) / (kFrontZone.drawn + 1);

}  // namespace bet
