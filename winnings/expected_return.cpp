/*
 * Estimates the average return of a bet by joining its exact outcome table with typical amounts
 * from the history. EstimateFloating takes the median announced amounts of the floating levels
 * over a limited number of draws, and ExpectedYuan puts them into each outcome and weights it by
 * its draws. Missing amounts stay empty optionals, and an outcome that needs one leaves the whole
 * expectation empty.
 */
#include "winnings/expected_return.h"

#include <algorithm>
#include <vector>

#include "draws/draw_rules.h"

namespace bet {
namespace {

// The position of a letter here is also its index in basicCents, addOnCents and the counts of
// ExpectedYuan, so the orders must agree.
constexpr std::array<char, 3> kLetters{'a', 'b', 'c'};

// The level of the edition that pays the letter, as the history numbers it.
std::optional<size_t> LevelOfLetter(Edition edition, char letter) {
    const auto levels = EditionTable(edition).levels;
    const auto found =
        std::find_if(levels.begin(), levels.end(),
                     [letter](const PrizeLevel& level) { return level.letter == letter; });
    if (found == levels.end()) {
        return std::nullopt;
    }
    return static_cast<size_t>(found - levels.begin());
}

std::optional<int64_t> MedianCents(std::vector<int64_t> yuan) {
    if (yuan.empty()) {
        return std::nullopt;
    }
    std::sort(yuan.begin(), yuan.end());
    const size_t middle = yuan.size() / 2;
    // An even count takes the mean of the middle two, and sum times 50 keeps it in whole cents: 3
    // and 4 yuan give 350.
    return yuan.size() % 2 == 1 ? yuan[middle] * 100 : (yuan[middle - 1] + yuan[middle]) * 50;
}

}  // namespace

std::optional<FloatingEstimate> EstimateFloating(const DrawHistory& history, Edition edition) {
    const auto draws = history.Draws();
    std::vector<size_t> chosen;
    // Walks back from the end of the history. The test comes before the decrement, so index 0 is
    // still visited and the unsigned index is not used after wrapping.
    for (size_t index = draws.size(); index-- > 0 && chosen.size() < kEstimateDraws;) {
        if (EditionAt(draws[index].number) == edition && draws[index].levels[0].winners) {
            chosen.push_back(index);
        }
    }
    if (chosen.empty()) {
        return std::nullopt;
    }
    // The indices were gathered in descending order, so the back is the earliest draw.
    FloatingEstimate estimate{.first = chosen.back(), .last = chosen.front()};
    for (size_t letter = 0; letter < kLetters.size(); ++letter) {
        const std::optional<size_t> level = LevelOfLetter(edition, kLetters[letter]);
        if (!level) {
            continue;
        }
        std::vector<int64_t> basic;
        std::vector<int64_t> addOn;
        for (const size_t index : chosen) {
            const DrawRecord& draw = draws[index];
            // Draws without an amount are left out, not taken as zero, so the basic and add-on
            // medians may rest on different numbers of draws.
            if (draw.levels[*level].yuan) {
                basic.push_back(*draw.levels[*level].yuan);
            }
            if (*level < draw.addOn.size() && draw.addOn[*level].yuan) {
                addOn.push_back(*draw.addOn[*level].yuan);
            }
        }
        estimate.basicCents[letter] = MedianCents(std::move(basic));
        estimate.addOnCents[letter] = MedianCents(std::move(addOn));
    }
    return estimate;
}

std::optional<double> ExpectedYuan(const OutcomeTable& table, const PrizeRules& rules,
                                   const FloatingEstimate& estimate) {
    // Far beyond 64 bits for the dearest bets before the division, so in floating point.
    double weighted = 0;
    for (const BetOutcome& outcome : table.outcomes) {
        const std::array<int32_t, 3> counts{outcome.prize.a, outcome.prize.b, outcome.prize.c};
        double cents = static_cast<double>(outcome.prize.fixedYuan) * 100;
        for (size_t letter = 0; letter < counts.size(); ++letter) {
            // A letter the outcome does not win needs no estimate, so a gap in it does no harm
            // here.
            if (counts[letter] == 0) {
                continue;
            }
            const std::optional<int64_t> basic = estimate.basicCents[letter];
            const std::optional<int64_t> addOn = estimate.addOnCents[letter];
            if (!basic || (rules.addOn && !addOn)) {
                return std::nullopt;
            }
            cents += static_cast<double>(counts[letter]) *
                     static_cast<double>(*basic + (rules.addOn ? *addOn : 0));
        }
        weighted += static_cast<double>(outcome.draws) * cents;
    }
    // Dividing by the draws gives the mean in cents, and by 100 yuan: 500 cents in 1 draw of 4
    // make 1.25. The table must hold at least one draw.
    return weighted / static_cast<double>(table.draws) / 100;
}

}  // namespace bet
