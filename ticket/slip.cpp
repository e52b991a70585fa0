/*
 * Cuts a slip's text into bet lines and sums the priced lines into totals that note overflow
 * instead of trusting a wrapped sum.
 */
#include "ticket/slip.h"

#include <algorithm>

#include "arith/checked.h"
#include "arith/input_method_text.h"

namespace bet {

std::vector<std::string> SlipLines(std::string_view text) {
    const std::string plain = PlainInputText(text);
    std::vector<std::string> lines;
    std::string_view rest = plain;
    while (!rest.empty()) {
        const size_t end = std::min(rest.find_first_of("\r\n;"), rest.size());
        const std::string_view line = rest.substr(0, end);
        // Breaking at "\r\n" leaves an empty piece between the two characters, which is dropped
        // here.
        if (line.find_first_not_of(" \t") != std::string_view::npos) {
            lines.emplace_back(line);
        }
        // The last line has no separator behind it, so end + 1 would pass the end of rest.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    if (lines.empty()) {
        lines.emplace_back();
    }
    return lines;
}

void SlipTotals::Add(const TicketAnswer& line) {
    const bool fits = AddChecked(bets, int64_t{line.bets}) && AddChecked(costYuan, line.costYuan) &&
                      AddChecked(prize.a, line.prize.a) && AddChecked(prize.b, line.prize.b) &&
                      AddChecked(prize.c, line.prize.c) &&
                      AddChecked(prize.fixedYuan, line.prize.fixedYuan);
    tooLarge = tooLarge || !fits;
    // Overwritten rather than summed: the last line added decides it.
    prize.letterHundredths = line.prize.letterHundredths;
}

}  // namespace bet
