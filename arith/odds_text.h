// "1 in X": how likely an event of so many draws out of all is, as a player reads odds.
#pragma once

#include <cstdint>
#include <string>

namespace bet {

// X keeps three significant digits, and whole numbers from 100 up: "1 in 2.5", "1 in 14.3",
// "1 in 21425712". An event of no draws is "never".
std::string OddsText(int64_t draws, int64_t allDraws);

}  // namespace bet
