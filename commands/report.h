// What betcalc answers for one query: the result values by key and the class counts, or the
// program's refusal.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "arith/match_classes.h"
#include "json/json.h"

namespace betcalc {

// Single bets per match class for one outcome; the compound bet has one per outcome cell.
struct ClassTable {
    std::string cell;  // empty when the form has a single outcome
    bet::ClassCounts counts{};
};

enum class ReportStatus { kComputed, kRefused };

struct Report {
    ReportStatus status = ReportStatus::kComputed;
    std::string refusal;  // a check's or the cap's message, when refused
    json::Object values;  // the answer's keys; a refusal keeps those it still carries
    std::vector<ClassTable> classes;
    // The plain answer, for a command whose text is not the values' key<TAB>value lines.
    std::optional<std::string> text;
};

Report RefusedReport(std::string message, json::Object carried = {});

// The report's values, and after them its classes when asked for: as one "classes" object
// keyed by class, or for the compound bet by cell and then by class.
json::Object AnswerValues(const Report& report, bool withClasses);

}  // namespace betcalc
