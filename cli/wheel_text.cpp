#include "cli/wheel_text.h"

#include <string_view>

#include "cli/outcomes_text.h"
#include "cli/text_output.h"

namespace betcalc {
namespace {

// The keys the outcome table's own text prints.
bool OfOutcomes(std::string_view key) {
    return key == "outcomes" || key == "draws" || key == "winning_draws" || key == "winning_odds" ||
           key == "expected_yuan" || key == "return_rate" || key == "estimated_from" ||
           key == "levels";
}

}  // namespace

std::string WheelText(const json::Object& values) {
    json::Object head;
    for (const auto& [key, value] : values) {
        if (OfOutcomes(key)) {
            continue;
        }
        // lines.1, lines.2, ...: a line of the wheel to a line of text.
        const auto* each = value.As<json::Array>();
        if (key == "lines" && each) {
            for (size_t i = 0; i < each->size(); ++i) {
                head.Add(key + '.' + std::to_string(i + 1), (*each)[i]);
            }
        } else {
            head.Add(key, value);
        }
    }
    std::string text = TextLines(head) + OutcomesText(values);
    if (const json::Value* levels = values.Find("levels")) {
        text += "level\tdraws\todds\n";
        for (const json::Value& level : *levels->As<json::Array>()) {
            const auto& row = *level.As<json::Object>();
            text += json::Write(*row.Find("level")) + '\t' + json::Write(*row.Find("draws")) +
                    '\t' + *row.Find("odds")->As<std::string>() + '\n';
        }
    }
    return text;
}

}  // namespace betcalc
