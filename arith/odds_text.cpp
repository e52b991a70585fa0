/*
 * Formats the ratio of all draws to the event's draws, choosing the decimals by its size.
 */
#include "arith/odds_text.h"

#include <cmath>
#include <cstdio>

namespace bet {

std::string OddsText(int64_t draws, int64_t allDraws) {
    if (draws <= 0) {
        return "0";
    }
    const double ratio = static_cast<double>(allDraws) / static_cast<double>(draws);
    // Rounded first, so that 9.996 reads "10" rather than "10.00".
    const int decimals = std::round(ratio * 100) < 1000 ? 2 : std::round(ratio * 10) < 1000 ? 1 : 0;
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.*f", decimals, ratio);
    std::string text = digits;
    if (decimals > 0) {
        // Trims only when there is a point: 2.50 becomes 2.5 and 4.00 becomes 4, while a whole 100
        // keeps its zeros.
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return "1/" + text;
}

}  // namespace bet
