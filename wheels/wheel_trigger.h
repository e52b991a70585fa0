// How likely a wheel's guarantee applies: the chance that at least p of the five drawn basic
// numbers are in the pool, as an exact fraction of the C(35, 5) basic draws.
#pragma once

#include <cstdint>

#include "wheels/guarantee.h"

namespace bet {

// In lowest terms.
struct Fraction {
    int64_t numerator = 0;
    int64_t denominator = 1;
};

// Σ_{j≥p} C(v, j)·C(35−v, 5−j) / C(35, 5).
Fraction TriggerChance(int32_t v, int32_t p);

}  // namespace bet
