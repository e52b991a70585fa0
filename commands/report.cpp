/*
 * Builds the two sides of an Outcome. The refusal makers pair each message with its exit status
 * and kind, and AnswerValues turns a computed Report into the JSON object of the answer, adding
 * the class counts on request.
 */
#include "commands/report.h"

#include <cstdint>
#include <limits>

#include "commands/class_keys.h"
#include "commands/exit_status.h"
#include "commands/refusal_kinds.h"

namespace betcalc {
namespace {

json::Object ClassObject(const bet::ClassCounts& counts) {
    json::Object object;
    ForEachClass(counts,
                 [&object](const std::string& name, int32_t count) { object.Add(name, count); });
    return object;
}

}  // namespace

Refusal Refused(std::string message, json::Object carried) {
    return {kExitRefused, std::move(message), std::move(carried), kGameCheck};
}

Refusal BadArgument(std::string message, std::string_view kind) {
    return {kExitUsage, std::move(message), {}, kind};
}

Refusal TotalTooLarge() {
    return {kExitRefused,
            "the totals are too large to add up: they pass " +
                std::to_string(std::numeric_limits<int64_t>::max()),
            {},
            kTotalTooLarge};
}

json::Object AnswerValues(const Report& report, bool withClasses) {
    // Works on a copy, so the report keeps its own values; a report without class tables gets no
    // "classes" key even when asked.
    json::Object values = report.values;
    if (!withClasses || report.classes.empty()) {
        return values;
    }
    // A single table with an empty cell name is written flat, since keying it by cell would put
    // its counts under an empty key.
    if (report.classes.size() == 1 && report.classes.front().cell.empty()) {
        values.Add("classes", ClassObject(report.classes.front().counts));
        return values;
    }
    json::Object cells;
    for (const ClassTable& table : report.classes) {
        cells.Add(table.cell, ClassObject(table.counts));
    }
    values.Add("classes", std::move(cells));
    return values;
}

}  // namespace betcalc
