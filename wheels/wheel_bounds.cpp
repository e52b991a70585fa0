/*
 * Computes lower limits on a wheel's line count, rounding fractions up because lines are whole.
 * LowerBound picks the bounds that suit the guarantee and keeps the larger where two apply.
 */
#include "wheels/wheel_bounds.h"

#include <algorithm>

#include "arith/rules.h"
#include "wheels/pool_lines.h"

namespace bet {
namespace {

int64_t CeilDiv(int64_t a, int64_t b) {
    return (a + b - 1) / b;
}

}  // namespace

int64_t SchonheimBound(int32_t v, int32_t k, int32_t t) {
    if (t == 0) {
        return 1;
    }
    // Rounding up at every depth makes the bound sharper than one final rounding. For v = 7, k =
    // 5, t = 3 the innermost call gives 2, the next ceil(6·2/4) = 3, the outermost ceil(7·3/5) =
    // 5.
    return CeilDiv(v * SchonheimBound(v - 1, k - 1, t - 1), k);
}

int64_t CountingBound(int32_t v, Guarantee g) {
    int64_t perLine = 0;
    for (int32_t j = g.t; j <= std::min(g.p, kBasicNumbersPerBet); ++j) {
        perLine += Choose(kBasicNumbersPerBet, j) * Choose(v - kBasicNumbersPerBet, g.p - j);
    }
    return CeilDiv(Choose(v, g.p), perLine);
}

int64_t TuranBound(int32_t v, int32_t p) {
    const int32_t parts = p - 1;
    const int32_t size = v / parts;
    const int32_t larger = v % parts;
    // For v = 11 and p = 3 the two cliques have 6 and 5 points, so 15 + 10 = 25 edges and at least
    // 3 lines.
    const int64_t edges = larger * Choose(size + 1, 2) + (parts - larger) * Choose(size, 2);
    return CeilDiv(edges, Choose(kBasicNumbersPerBet, 2));
}

int64_t LowerBound(int32_t v, Guarantee g) {
    if (g.p == g.t) {
        return SchonheimBound(v, kBasicNumbersPerBet, g.t);
    }
    const int64_t counting = CountingBound(v, g);
    return g.t == 2 ? std::max(counting, TuranBound(v, g.p)) : counting;
}

}  // namespace bet
