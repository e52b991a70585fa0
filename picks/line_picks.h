// Random lines of a compound shape N+M, 5+2 being one single bet: every line that holds the
// numbers forced in and none of those kept out is equally likely, and no line comes twice.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "random_source.h"

namespace bet {

// One zone of the choice: numbers every line holds, numbers none holds, and how many the line
// has in the zone.
struct ZoneChoice {
    std::vector<int32_t> included;
    std::vector<int32_t> excluded;
    int32_t count = 0;
};

struct PickChoice {
    ZoneChoice basic{{}, {}, 5};
    ZoneChoice special{{}, {}, 2};
};

enum class PickFault {
    kNoLines,            // a count of lines below 1
    kShapeOutOfRange,    // N or M outside the compound calculator's ranges
    kNumberOutsideZone,  // an included or excluded number outside its zone
    kRepeatedNumber,     // a number included twice or excluded twice
    kIncludedAndExcluded,
    kTooManyIncluded,  // more included numbers in a zone than the shape holds there
    kOverCap,          // more single bets in all the lines than a calculator evaluates
    kTooFewPossible,   // more lines asked for than the choice allows
};

// Why a choice is refused; for a fault of numbers, the zone (`special` or not) and the number.
struct PickRefusal {
    PickFault fault;
    bool special = false;
    int32_t number = 0;  // the number at fault, for the faults of numbers
};

// How many different lines the choice allows: C(35−i−e, N−i)·C(12−i′−e′, M−i′); 0 when the
// choice's numbers cannot make a line (only meaningful for a choice CheckPick does not refuse,
// apart from kTooFewPossible and kOverCap).
int64_t PossibleLines(const PickChoice& choice);

// The single bets in one line of the choice's shape.
int32_t BetsPerLine(const PickChoice& choice);

std::optional<PickRefusal> CheckPick(const PickChoice& choice, int64_t lines);

struct PickedLine {
    std::vector<int32_t> basic;    // ascending
    std::vector<int32_t> special;  // ascending
};

// `lines` different lines for a choice CheckPick takes, in the order drawn.
std::vector<PickedLine> PickLines(const PickChoice& choice, int32_t lines, RandomSource& source);

}  // namespace bet
