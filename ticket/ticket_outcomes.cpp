/*
 * Tabulates a ticket's outcomes from the sizes of its zones alone: which numbers were picked plays
 * no part, and the ticket's form only selects how hits are written.
 */
#include "ticket/ticket_outcomes.h"

#include "arith/rules.h"
#include "compound/compound_outcomes.h"
#include "front_banker/front_banker_outcomes.h"
#include "mixed_banker/mixed_banker_outcomes.h"
#include "rear_banker/rear_banker_outcomes.h"

namespace bet {
namespace {

HitNotation NotationOf(TicketForm form) {
    switch (form) {
        case TicketForm::kCompound:
            return CompoundHits;
        case TicketForm::kFront:
            return FrontHits;
        case TicketForm::kRear:
            return RearHits;
        case TicketForm::kMixed:
            return MixedHits;
    }
    return CompoundHits;
}

// For "01 02 | 03 04 05 06 07" with a pick of 5 this gives 2 bankers and 5 drags.
Zone ZoneOf(const TicketZone& zone, int32_t pick) {
    return {pick, static_cast<int32_t>(zone.bankers.size()),
            static_cast<int32_t>(zone.drags.size()), 0, 0};
}

}  // namespace

OutcomeTable TicketOutcomes(const Ticket& ticket, const PrizeRules& rules) {
    return TabulateOutcomes(ZoneOf(ticket.basic, kBasicNumbersPerBet),
                            ZoneOf(ticket.special, kSpecialNumbersPerBet),
                            NotationOf(FormOf(ticket)), rules);
}

}  // namespace bet
