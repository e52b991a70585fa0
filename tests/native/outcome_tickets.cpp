/*
 * Turns a form's short argument list into what the outcome tests compare: group sizes, the
 * engine's table and the hit vector. Each switches on kind and reads bet by position, so bet must
 * have the length and order its kind calls for. The special banker of rear and mixed bets is not
 * in bet; it is the fixed 1 written here.
 */
#include "outcome_tickets.h"

#include "compound/compound_outcomes.h"
#include "front_banker/front_banker_outcomes.h"
#include "mixed_banker/mixed_banker_outcomes.h"
#include "rear_banker/rear_banker_outcomes.h"

namespace bet_test {
namespace {

int32_t Signed(uint32_t value) {
    return static_cast<int32_t>(value);
}

}  // namespace

// Mixed {2, 28, 3} gives 2 bankers and 28 drags, then 1 banker and 3 drags.
TicketShape FormBet::Shape() const {
    switch (kind) {
        case FormKind::kCompound:
            return {0, Signed(bet[0]), 0, Signed(bet[1])};
        case FormKind::kFront:
            return {Signed(bet[0]), Signed(bet[1]), 0, Signed(bet[2])};
        case FormKind::kRear:
            return {0, Signed(bet[0]), 1, Signed(bet[1])};
        case FormKind::kMixed:
            return {Signed(bet[0]), Signed(bet[1]), 1, Signed(bet[2])};
    }
    return {};
}

bet::OutcomeTable FormBet::Outcomes(const bet::PrizeRules& rules) const {
    switch (kind) {
        case FormKind::kCompound:
            return bet::CompoundOutcomes(bet[0], bet[1], rules);
        case FormKind::kFront:
            return bet::FrontBankerOutcomes(bet[0], bet[1], bet[2], rules);
        case FormKind::kRear:
            return bet::RearBankerOutcomes(bet[0], bet[1], rules);
        case FormKind::kMixed:
            return bet::MixedBankerOutcomes(bet[0], bet[1], 1, bet[2], rules);
    }
    return {};
}

// Groups the form has no bankers for are left out. The result is compared whole with the engine's
// hits.counts, so length and order must both agree.
std::vector<int32_t> FormBet::HitArguments(const GroupHits& hits) const {
    switch (kind) {
        case FormKind::kCompound:
            return {hits.basicDrags, hits.specialDrags};
        case FormKind::kFront:
            return {hits.basicBankers, hits.basicDrags, hits.specialDrags};
        case FormKind::kRear:
            return {hits.basicDrags, hits.specialBankers, hits.specialDrags};
        case FormKind::kMixed:
            return {hits.basicBankers, hits.basicDrags, hits.specialBankers, hits.specialDrags};
    }
    return {};
}

std::string FormBet::Name() const {
    // Indexed by the enum's value, so the names must stay in FormKind's order.
    constexpr std::array<const char*, 4> kNames{"compound", "front", "rear", "mixed"};
    std::string name = kNames[static_cast<size_t>(kind)];
    for (const uint32_t value : bet) {
        name += ' ' + std::to_string(value);
    }
    return name;
}

}  // namespace bet_test
