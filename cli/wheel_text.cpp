/*
 * Lays out the wheel commands' values as text. WheelText rewrites the list of lines into numbered
 * keys and leaves the printing to TextLines, while WheelOutcomesText puts a head before the
 * outcome table and a tab-separated level table after it.
 */
#include "cli/wheel_text.h"

#include "cli/outcomes_text.h"
#include "cli/text_output.h"

namespace betcalc {
std::string WheelText(const json::Object& values) {
    json::Object head;
    for (const auto& [key, value] : values) {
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
    return TextLines(head);
}

std::string WheelOutcomesText(const json::Object& values) {
    // Both keys must be present, as the result of Find is followed untested.
    std::string text =
        TextLines({{"pool", *values.Find("pool")}, {"guarantee", *values.Find("guarantee")}}) +
        OutcomesText(values);
    if (const json::Value* levels = values.Find("levels")) {
        text += "level\tdraws\todds\n";
        // When levels is given, it must be a list of objects holding level, draws and odds, with
        // odds a text.
        for (const json::Value& level : *levels->As<json::Array>()) {
            const auto& row = *level.As<json::Object>();
            text += json::Write(*row.Find("level")) + '\t' + json::Write(*row.Find("draws")) +
                    '\t' + *row.Find("odds")->As<std::string>() + '\n';
        }
    }
    return text;
}

}  // namespace betcalc
