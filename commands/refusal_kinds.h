// The kinds of a refused request, for a front end that words each in its own language. The
// game's checks and the readers of tickets and draws word their faults in the player's language
// already: their kinds say that the message is the player's.
#pragma once

#include <string_view>

namespace betcalc {

// The game's checks and the cap.
inline constexpr std::string_view kGameCheck = "game_check";
// Text that reads as no ticket, slip, pool or draw's numbers.
inline constexpr std::string_view kNotation = "notation";

// A draw number: digits that are none, one the history does not hold, pricing options beside one,
// and a stretch whose first draw comes after its last.
inline constexpr std::string_view kNotADrawNumber = "draw_number";
inline constexpr std::string_view kDrawNotHeld = "draw_missing";
inline constexpr std::string_view kRulesBesideDrawNumber = "draw_rules";
inline constexpr std::string_view kDrawOrder = "draw_order";

// Totals of a slip, over its draws or in cents at one draw, that pass what 64 bits hold.
inline constexpr std::string_view kTotalTooLarge = "total_too_large";

// The options' values: --multiple outside its range, --rules naming no edition, a --guarantee
// that is none.
inline constexpr std::string_view kBadMultiple = "multiple";
inline constexpr std::string_view kNoEdition = "rules";
inline constexpr std::string_view kBadGuarantee = "guarantee";

}  // namespace betcalc
