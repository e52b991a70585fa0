// Every outcome that a draw can give a combined bet, how many of the game's equally likely
// draws give it, and what the bet collects for it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "match_classes.h"
#include "prize_rules.h"
#include "prize_summary.h"

namespace bet {

// A ticket whose special zone names all 12 numbers and the banker besides has no draws to count.
inline constexpr std::string_view kSpecialZoneMessage =
    "填写的后区号码过多，后区只有12个号码，胆码和托码总个数不应超过12";

// How many of a zone's bankers and drags one draw hits.
struct ZoneHits {
    int32_t bankers;
    int32_t drags;
};

// The form's own hit counts, in the order of its hit arguments, and its hit-type text.
struct OutcomeHits {
    std::vector<int32_t> counts;
    std::string text;
};

using HitNotation = OutcomeHits (*)(const ZoneHits& basic, const ZoneHits& special);

struct BetOutcome {
    OutcomeHits hits;
    int64_t draws = 0;
    PrizeSummary prize;
    std::string prizeText;
};

enum class OutcomeStatus {
    kOutOfRange,   // a value the form's window refuses: no message of our own
    kCheckFailed,  // the form's own check on the bet failed
    kOverCap,      // more than kMaxBets single bets
    kZoneOverrun,  // the ticket names more special numbers than the zone holds
    kComputed,
};

struct OutcomeTable {
    OutcomeStatus status = OutcomeStatus::kOutOfRange;
    std::string_view message;  // the refusal's text, empty when computed or out of range
    int32_t bets = 0;
    int64_t costYuan = 0;
    std::vector<BetOutcome> outcomes;  // best prize first, then by hits, more before fewer
    int64_t draws = 0;                 // all of them: C(35, 5) basic times C(12, 2) special draws
    int64_t winningDraws = 0;          // those whose prize is not 0
};

// A table refused by one of the form's own checks, with that check's message.
OutcomeTable OutcomesRefused(OutcomeStatus status, std::string_view message);

// The ticket is given by each zone's pick, bankers and drags; the zones' hit fields are not
// read. The basic zone must fit its 35 numbers (every form checks that first).
OutcomeTable TabulateOutcomes(const Zone& basic, const Zone& special, HitNotation notation,
                              const PrizeRules& rules = {});

}  // namespace bet
