// What a command answers: the values of its answer, in the order of its keys, or a refusal
// with its message and exit status.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "arith/match_classes.h"
#include "json/json.h"

namespace betcalc {

// Single bets per match class for one outcome; the compound bet has one per outcome cell.
struct ClassTable {
    std::string cell;  // empty when the form has a single outcome
    bet::ClassCounts counts{};
};

// A computed query before its classes are written: the answer's keys and the class counts.
struct Report {
    json::Object values;
    std::vector<ClassTable> classes;
};

struct Refusal {
    int status = 0;  // kExitRefused by the game's rules or the cap, kExitUsage for an argument
    std::string message;
    json::Object carried;        // the values a refusal still carries, such as the ticket's numbers
    std::string_view kind = {};  // the fault's kind, for a front end that words it itself
};

// The answer's values, the JSON that --json writes, or the refusal.
using Outcome = std::variant<json::Object, Refusal>;

// Refused by a check of the game or the cap (exit status 1), in the game's words.
Refusal Refused(std::string message, json::Object carried = {});
// Refused for an argument that names nothing the command can answer for (exit status 2).
Refusal BadArgument(std::string message, std::string_view kind = {});

// Refused as too large a request, as the cap refuses one (exit status 1): the totals of so many
// lines, draws and multiples pass what 64 bits hold, and no wrapped number is given instead.
Refusal TotalTooLarge();

// The report's values, and after them its classes when asked for: as one "classes" object
// keyed by class, or for the compound bet by cell and then by class.
json::Object AnswerValues(const Report& report, bool withClasses);

}  // namespace betcalc
