/*
 * Converts between position masks and colex ranks, a line's rank being the sum of Choose(position,
 * i) over its i-th smallest position, i from 1. For five positions LineRank and LineOfRank undo
 * each other, and a line's index in SubsetsOf is its rank.
 */
#include "pool_lines.h"

#include <bit>

namespace bet {
std::vector<Positions> SubsetsOf(int32_t v, int32_t k) {
    std::vector<Positions> out;
    out.reserve(static_cast<size_t>(Choose(v, k)));
    // Without a set bit, `low` below would be 0 and the division undefined.
    if (k == 0) {
        out.push_back(0);
        return out;
    }
    // Gosper's step: the next larger number with the same count of bits is the next in colex.
    const Positions end = Positions{1} << v;
    for (Positions s = (Positions{1} << k) - 1; s < end;) {
        out.push_back(s);
        // From 0110, low is 0010 and ripple 1000; 1110 >> 2 is 11, divided by 2 is 1, giving 1001.
        const Positions low = s & (~s + 1);
        const Positions ripple = s + low;
        s = ripple | (((s ^ ripple) >> 2) / low);
    }
    return out;
}

int32_t LineRank(Positions line) {
    int64_t rank = 0;
    int32_t i = 1;
    for (int32_t at = 0; line != 0; ++at, line >>= 1) {
        if ((line & 1) != 0) {
            rank += Choose(at, i++);
        }
    }
    return static_cast<int32_t>(rank);
}

Positions LineOfRank(int32_t rank) {
    Positions line = 0;
    int64_t left = rank;
    // Takes the largest position that fits, highest first: rank 3 gives 5, 4, 3, 1, 0.
    for (int32_t i = kBasicNumbersPerBet; i >= 1; --i) {
        int32_t at = i - 1;
        while (Choose(at + 1, i) <= left) {
            ++at;
        }
        left -= Choose(at, i);
        line |= Positions{1} << at;
    }
    return line;
}

std::array<int32_t, kBasicNumbersPerBet> LinePositions(Positions line) {
    std::array<int32_t, kBasicNumbersPerBet> out{};
    size_t i = 0;
    while (line != 0 && i < out.size()) {
        out[i++] = std::countr_zero(line);
        line &= line - 1;
    }
    return out;
}

}  // namespace bet
