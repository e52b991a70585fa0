// The tests' plain enumeration of a ticket's single bets: every way to pick a zone's numbers,
// written out as number sets, and how many of a set a draw hit. The core's counts are held
// against it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "ticket/ticket.h"

namespace bet_test {

using Numbers = std::vector<int32_t>;

// Every way to take `count` numbers out of `pool`.
inline void ForEachChoice(const Numbers& pool, int count,
                          const std::function<void(const Numbers&)>& use) {
    Numbers chosen;
    const std::function<void(size_t)> extend = [&](size_t from) {
        if (std::cmp_equal(chosen.size(), count)) {
            use(chosen);
            return;
        }
        for (size_t i = from; i < pool.size(); ++i) {
            chosen.push_back(pool[i]);
            extend(i + 1);
            chosen.pop_back();
        }
    };
    if (count >= 0) {
        extend(0);
    }
}

// The single bets of one zone as number sets: all bankers and the rest from the drags.
inline std::vector<Numbers> ZoneSets(const bet::TicketZone& zone, int pick) {
    std::vector<Numbers> sets;
    ForEachChoice(zone.drags, pick - static_cast<int>(zone.bankers.size()),
                  [&](const Numbers& drags) {
                      Numbers set = zone.bankers;
                      set.insert(set.end(), drags.begin(), drags.end());
                      sets.push_back(set);
                  });
    return sets;
}

// How many of `numbers` were drawn.
template <class Drawn>
int HitsIn(const Numbers& numbers, const Drawn& drawn) {
    return static_cast<int>(std::count_if(numbers.begin(), numbers.end(), [&](int32_t n) {
        return std::find(drawn.begin(), drawn.end(), n) != drawn.end();
    }));
}

}  // namespace bet_test
