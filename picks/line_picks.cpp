#include "line_picks.h"

#include <algorithm>
#include <numeric>

#include "arith/combination.h"
#include "arith/rules.h"
#include "compound/compound_bet.h"
#include "uniform_choice.h"

namespace bet {
namespace {

// The compound calculator's ranges end at the sizes of the zones.
constexpr int32_t ZoneSize(bool special) {
    return special ? kCompoundSpecialCount.max : kCompoundBasicCount.max;
}

// C(n, k) for counts beyond 32 bits (C(35, 17) is 4,537,567,650); 0 for an impossible k. Each
// partial product C(n−k+i, i) is whole, so the division is exact.
int64_t Choose(int64_t n, int64_t k) {
    if (k < 0 || n < 0 || k > n) {
        return 0;
    }
    int64_t result = 1;
    for (int64_t i = 1; i <= k; ++i) {
        result = result * (n - k + i) / i;
    }
    return result;
}

int64_t ZoneLines(const ZoneChoice& zone, bool special) {
    const auto included = static_cast<int64_t>(zone.included.size());
    const auto excluded = static_cast<int64_t>(zone.excluded.size());
    return Choose(ZoneSize(special) - included - excluded, zone.count - included);
}

std::optional<PickRefusal> CheckNumbers(const ZoneChoice& zone, bool special) {
    for (const auto* list : {&zone.included, &zone.excluded}) {
        for (const int32_t number : *list) {
            if (number < 1 || number > ZoneSize(special)) {
                return PickRefusal{PickFault::kNumberOutsideZone, special, number};
            }
        }
        std::vector<int32_t> sorted = *list;
        std::sort(sorted.begin(), sorted.end());
        if (const auto twice = std::adjacent_find(sorted.begin(), sorted.end());
            twice != sorted.end()) {
            return PickRefusal{PickFault::kRepeatedNumber, special, *twice};
        }
    }
    for (const int32_t number : zone.included) {
        if (std::find(zone.excluded.begin(), zone.excluded.end(), number) != zone.excluded.end()) {
            return PickRefusal{PickFault::kIncludedAndExcluded, special, number};
        }
    }
    if (static_cast<int64_t>(zone.included.size()) > zone.count) {
        return PickRefusal{PickFault::kTooManyIncluded, special, 0};
    }
    return std::nullopt;
}

// The numbers of the zone a line may still take at random.
std::vector<int32_t> FreeNumbers(const ZoneChoice& zone, bool special) {
    std::vector<int32_t> free;
    for (int32_t number = 1; number <= ZoneSize(special); ++number) {
        const auto in = [number](const std::vector<int32_t>& list) {
            return std::find(list.begin(), list.end(), number) != list.end();
        };
        if (!in(zone.included) && !in(zone.excluded)) {
            free.push_back(number);
        }
    }
    return free;
}

std::vector<int32_t> ZoneLine(const ZoneChoice& zone, const std::vector<int32_t>& free,
                              RandomSource& source) {
    std::vector<int32_t> line =
        UniformSubset(source, free, static_cast<size_t>(zone.count) - zone.included.size());
    line.insert(line.end(), zone.included.begin(), zone.included.end());
    std::sort(line.begin(), line.end());
    return line;
}

// One bit per number: the basic zone's 35 bits, then the special zone's 12.
uint64_t LineKey(const PickedLine& line) {
    const auto bits = [](const std::vector<int32_t>& numbers) {
        return std::accumulate(
            numbers.begin(), numbers.end(), uint64_t{0},
            [](uint64_t key, int32_t number) { return key | 1ULL << (number - 1); });
    };
    return bits(line.basic) | bits(line.special) << ZoneSize(false);
}

}  // namespace

int64_t PossibleLines(const PickChoice& choice) {
    return ZoneLines(choice.basic, false) * ZoneLines(choice.special, true);
}

int32_t BetsPerLine(const PickChoice& choice) {
    return Combination(choice.basic.count, kBasicNumbersPerBet) *
           Combination(choice.special.count, kSpecialNumbersPerBet);
}

std::optional<PickRefusal> CheckPick(const PickChoice& choice, int64_t lines) {
    if (lines < 1) {
        return PickRefusal{PickFault::kNoLines};
    }
    if (!kCompoundBasicCount.Accepts(static_cast<uint32_t>(choice.basic.count)) ||
        !kCompoundSpecialCount.Accepts(static_cast<uint32_t>(choice.special.count))) {
        return PickRefusal{PickFault::kShapeOutOfRange};
    }
    for (const bool special : {false, true}) {
        if (auto refusal = CheckNumbers(special ? choice.special : choice.basic, special)) {
            return refusal;
        }
    }
    if (lines > PossibleLines(choice)) {
        return PickRefusal{PickFault::kTooFewPossible};
    }
    if (lines > kMaxBets / BetsPerLine(choice)) {
        return PickRefusal{PickFault::kOverCap};
    }
    return std::nullopt;
}

std::vector<PickedLine> PickLines(const PickChoice& choice, int32_t lines, RandomSource& source) {
    const std::vector<int32_t> freeBasic = FreeNumbers(choice.basic, false);
    const std::vector<int32_t> freeSpecial = FreeNumbers(choice.special, true);
    std::vector<PickedLine> picked;
    // The keys of the lines kept, in order: a sorted vector, which the page's module carries at
    // less cost than a hash table.
    std::vector<uint64_t> seen;
    // A line drawn again is drawn anew: the lines kept are then every ordered set of different
    // lines with equal chance.
    while (picked.size() < static_cast<size_t>(lines)) {
        PickedLine line{ZoneLine(choice.basic, freeBasic, source),
                        ZoneLine(choice.special, freeSpecial, source)};
        const uint64_t key = LineKey(line);
        const auto at = std::lower_bound(seen.begin(), seen.end(), key);
        if (at == seen.end() || *at != key) {
            seen.insert(at, key);
            picked.push_back(std::move(line));
        }
    }
    return picked;
}

}  // namespace bet
