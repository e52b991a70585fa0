/*
 * Builds text by copying a format piece by piece and writing a number at each placeholder.
 */
#include "decimal_format.h"

namespace bet {

std::string FormatDecimal(int32_t value) {
    return std::to_string(value);
}

std::string FormatDecimals(std::string_view format, std::initializer_list<int32_t> values) {
    constexpr std::string_view kPlaceholder = "%d";
    std::string text;
    auto next = values.begin();
    while (!format.empty()) {
        const size_t at = format.find(kPlaceholder);
        text += format.substr(0, at);
        if (at == std::string_view::npos) {
            break;
        }
        // With too few values the placeholder is dropped and nothing takes its place; surplus
        // values are ignored.
        if (next != values.end()) {
            text += FormatDecimal(*next++);
        }
        format.remove_prefix(at + kPlaceholder.size());
    }
    return text;
}

}  // namespace bet
