#include "match_classes.h"

#include "combination.h"

namespace bet {

int32_t ZoneBets(const Zone& zone) {
    return Combination(zone.drags, zone.pick - zone.bankers);
}

int32_t ZoneWays(const Zone& zone, int32_t hits) {
    const int32_t drawnDrags = hits - zone.bankerHits;
    const int32_t drawnWays = Combination(zone.dragHits, drawnDrags);
    // An impossible hit count would otherwise still pay for a large count of missed drags.
    if (drawnWays == 0) {
        return 0;
    }
    return drawnWays *
           Combination(zone.drags - zone.dragHits, zone.pick - zone.bankers - drawnDrags);
}

ClassCounts CountClasses(const Zone& basic, const Zone& special) {
    // Each zone's ways are worked out once; a class is a product of one way from each zone.
    std::array<int32_t, kSpecialNumbersPerBet + 1> specialWays{};
    for (int32_t b = 0; b <= kSpecialNumbersPerBet; ++b) {
        specialWays[b] = ZoneWays(special, b);
    }
    ClassCounts counts{};
    for (int32_t f = 0; f <= kBasicNumbersPerBet; ++f) {
        const int32_t basicWays = ZoneWays(basic, f);
        for (int32_t b = 0; b <= kSpecialNumbersPerBet; ++b) {
            counts[f][b] = basicWays * specialWays[b];
        }
    }
    return counts;
}

std::string MatchClassName(int32_t basicHits, int32_t specialHits) {
    return std::to_string(basicHits) + '+' + std::to_string(specialHits);
}

}  // namespace bet
