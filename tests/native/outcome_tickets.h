// The bets of the outcome tests, one kind per form: their bet part, the engine's table for it,
// and what the form's hits mean in terms of the ticket's bankers and drags.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "arith/bet_outcomes.h"

namespace bet_test {

enum class FormKind { kCompound, kFront, kRear, kMixed };

// How many bankers and drags the ticket names in each zone.
struct TicketShape {
    int32_t basicBankers;
    int32_t basicDrags;
    int32_t specialBankers;
    int32_t specialDrags;
};

// One draw's hits on the ticket's four groups.
struct GroupHits {
    int32_t basicBankers;
    int32_t basicDrags;
    int32_t specialBankers;
    int32_t specialDrags;

    friend bool operator==(const GroupHits&, const GroupHits&) = default;
};

struct FormBet {
    FormKind kind;
    std::vector<uint32_t> bet;  // the form's bet arguments, as betcalc takes them

    TicketShape Shape() const;
    bet::OutcomeTable Outcomes(const bet::PrizeRules& rules = {}) const;
    // The form's hit arguments, in order, for these hits.
    std::vector<int32_t> HitArguments(const GroupHits& hits) const;
    std::string Name() const;
};

}  // namespace bet_test
