// "1/X": how likely an event of so many draws out of all is, as a Chinese player reads odds.
#pragma once

#include <cstdint>
#include <string>

namespace bet {

// X keeps three significant digits, and whole numbers from 100 up: "1/2.5", "1/14.3",
// "1/21425712"; plain digits, which a page may group. An event of no draws is "0".
std::string OddsText(int64_t draws, int64_t allDraws);

}  // namespace bet
