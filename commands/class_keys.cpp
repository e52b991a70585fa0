/*
 * Visits the classes with the basic hits as the outer loop: 5+2, 5+1, 5+0, then 4+2 and so on.
 */
#include "commands/class_keys.h"

namespace betcalc {

void ForEachClass(const bet::ClassCounts& counts,
                  const std::function<void(const std::string& name, int32_t count)>& visit) {
    for (int32_t f = bet::kBasicNumbersPerBet; f >= 0; --f) {
        for (int32_t b = bet::kSpecialNumbersPerBet; b >= 0; --b) {
            visit(bet::MatchClassName(f, b), counts[f][b]);
        }
    }
}

}  // namespace betcalc
