/*
 * Counts the basic draws with at least p numbers in the pool and reduces that count over all
 * draws.
 */
#include "wheels/wheel_trigger.h"

#include <numeric>

#include "arith/rules.h"
#include "wheels/pool_lines.h"

namespace bet {

Fraction TriggerChance(int32_t v, int32_t p) {
    int64_t draws = 0;
    for (int32_t j = p; j <= kBasicNumbersPerBet; ++j) {
        draws += Choose(v, j) * Choose(kBasicZoneNumbers - v, kBasicNumbersPerBet - j);
    }
    const int64_t all = Choose(kBasicZoneNumbers, kBasicNumbersPerBet);
    // With no qualifying draw, gcd(0, all) is all and the result is 0/1.
    const int64_t common = std::gcd(draws, all);
    return {draws / common, all / common};
}

}  // namespace bet
