#include "trends/zone_shares.h"

namespace bet {
namespace {

// C(n, k) by the product formula, each step exact: the answer is wanted at once, where the
// calculators' Combination follows Pascal's rule at a cost that grows with the result.
constexpr int64_t Choose(int64_t n, int64_t k) {
    if (k < 0 || k > n) {
        return 0;
    }
    int64_t choose = 1;
    for (int64_t i = 1; i <= k; ++i) {
        choose = choose * (n - k + i) / i;
    }
    return choose;
}

static_assert(Choose(35, 5) == 324632 && Choose(31, 5) == 169911 && Choose(17, 0) == 1);

constexpr int32_t kOddFront = (kFrontZone.numbers + 1) / 2;
constexpr int32_t kEvenFront = kFrontZone.numbers - kOddFront;
constexpr auto kFrontDraws = static_cast<double>(Choose(kFrontZone.numbers, kFrontZone.drawn));

}  // namespace

double OddShare(int32_t odd) {
    return static_cast<double>(Choose(kOddFront, odd) *
                               Choose(kEvenFront, kFrontZone.drawn - odd)) /
           kFrontDraws;
}

double ConsecutiveShare() {
    return 1.0 - static_cast<double>(
                     Choose(kFrontZone.numbers - (kFrontZone.drawn - 1), kFrontZone.drawn)) /
                     kFrontDraws;
}

}  // namespace bet
