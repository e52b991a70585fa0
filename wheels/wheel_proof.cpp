#include "wheels/wheel_proof.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace bet {
namespace {

// The colex rank of a subset of any size, as SubsetsOf orders them.
int64_t SubsetRank(Positions subset) {
    int64_t rank = 0;
    for (int32_t i = 1; subset != 0; ++i, subset &= subset - 1) {
        rank += Choose(std::countr_zero(subset), i);
    }
    return rank;
}

// Calls f with every k-subset of the positions in `from`, in the order of an odometer over them.
template <typename F>
void ForEachSubset(Positions from, int32_t k, F&& f) {
    if (k == 0) {
        f(Positions{0});
        return;
    }
    std::array<Positions, 32> bit;
    int32_t n = 0;
    for (Positions rest = from; rest != 0; rest &= rest - 1) {
        bit[static_cast<size_t>(n++)] = rest & (~rest + 1);
    }
    if (k > n) {
        return;
    }
    std::array<int32_t, 32> pick;
    for (int32_t i = 0; i < k; ++i) {
        pick[static_cast<size_t>(i)] = i;
    }
    while (true) {
        Positions subset = 0;
        for (int32_t i = 0; i < k; ++i) {
            subset |= bit[static_cast<size_t>(pick[static_cast<size_t>(i)])];
        }
        f(subset);
        int32_t i = k - 1;
        while (i >= 0 && pick[static_cast<size_t>(i)] == n - k + i) {
            --i;
        }
        if (i < 0) {
            return;
        }
        ++pick[static_cast<size_t>(i)];
        for (int32_t j = i + 1; j < k; ++j) {
            pick[static_cast<size_t>(j)] = pick[static_cast<size_t>(j - 1)] + 1;
        }
    }
}

}  // namespace

// Each line marks the p-subsets it meets in t or more: j of its own positions with p − j of the
// others, for every j from t; then every p-subset is looked up. The work is what the lines
// cover, not the p-subsets times the lines.
std::optional<Positions> FirstUncovered(int32_t v, Guarantee g, std::span<const Positions> lines) {
    std::vector<bool> met(static_cast<size_t>(Choose(v, g.p)));
    const Positions pool = (Positions{1} << v) - 1;
    for (const Positions whole : lines) {
        // Only a line's positions in the pool can meet a p-subset of it.
        const Positions line = whole & pool;
        const int32_t size = std::popcount(line);
        for (int32_t j = g.t; j <= std::min(g.p, size); ++j) {
            ForEachSubset(line, j, [&](Positions own) {
                ForEachSubset(pool & ~line, g.p - j, [&](Positions others) {
                    met[static_cast<size_t>(SubsetRank(own | others))] = true;
                });
            });
        }
    }
    for (size_t rank = 0; rank < met.size(); ++rank) {
        if (!met[rank]) {
            return SubsetsOf(v, g.p)[rank];
        }
    }
    return std::nullopt;
}

}  // namespace bet
