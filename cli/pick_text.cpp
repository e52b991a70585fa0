/*
 * Puts the strings of the "picks" array first, one per line, and gathers the other members for
 * TextLines. A "picks" that is not an array is treated as a total.
 */
#include "cli/pick_text.h"

#include "cli/text_output.h"

namespace betcalc {

std::string PickText(const json::Object& values) {
    std::string text;
    json::Object totals;
    for (const auto& [key, value] : values) {
        if (const auto* picks = value.As<json::Array>(); key == "picks" && picks) {
            for (const json::Value& pick : *picks) {
                text += *pick.As<std::string>() + '\n';
            }
        } else {
            totals.Add(key, value);
        }
    }
    return text + TextLines(totals);
}

}  // namespace betcalc
