// What betcalc prints for one query: the result texts by key, the class counts, or the
// program's refusal.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "arith/match_classes.h"

namespace betcalc {

// Single bets per match class for one outcome; the compound bet has one per outcome cell.
struct ClassTable {
    std::string cell;  // empty when the form has a single outcome
    bet::ClassCounts counts{};
};

struct Report {
    std::string refusal;  // a cross-check's or the cap's message; empty when computed
    std::vector<std::pair<std::string, std::string>> values;
    std::vector<ClassTable> classes;
};

}  // namespace betcalc
