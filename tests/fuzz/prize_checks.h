// What every evaluated bet must show, whatever its form: class counts that add up to the bet
// count, and a prize text in the notation that says what those classes win.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "arith/match_classes.h"

namespace bet_fuzz {

// Checks the classes' sum, the bet count and the cost texts against an independent count.
void RequireBetTexts(const bet::ClassCounts& classes, const std::string& betCount,
                     const std::string& cost, int64_t bets, std::span<const uint32_t> fields);

// Reads the text back under the notation's rules and compares it with the classes' letters and
// fixed total.
void RequirePrizeMatches(const std::string& prize, const bet::ClassCounts& classes,
                         std::span<const uint32_t> fields);

}  // namespace bet_fuzz
