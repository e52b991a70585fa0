#include "trends/zone_shares.h"

#include "arith/combination.h"

namespace bet {
namespace {

constexpr int32_t kOddFront = (kFrontZone.numbers + 1) / 2;
constexpr int32_t kEvenFront = kFrontZone.numbers - kOddFront;

double FrontDraws() {
    return Combination(kFrontZone.numbers, kFrontZone.drawn);
}

}  // namespace

double OddShare(int32_t odd) {
    return static_cast<double>(Combination(kOddFront, odd)) *
           Combination(kEvenFront, kFrontZone.drawn - odd) / FrontDraws();
}

double ConsecutiveShare() {
    return 1.0 - Combination(kFrontZone.numbers - (kFrontZone.drawn - 1), kFrontZone.drawn) /
                     FrontDraws();
}

}  // namespace bet
