// Reading a box's text as an unsigned 32-bit number, for narrow (betcalc) and wide (dialog
// data exchange) text alike.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace bet {

// Only plain ASCII digits, optionally between spaces and tabs, are a number; a value that does
// not fit 32 bits is refused rather than wrapped or cut.
template <class Char>
constexpr std::optional<uint32_t> ParseUnsignedDecimal(std::basic_string_view<Char> text) {
    const auto isBlank = [](Char ch) { return ch == Char(' ') || ch == Char('\t'); };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    constexpr uint32_t kMax = std::numeric_limits<uint32_t>::max();
    uint32_t value = 0;
    for (const Char ch : text) {
        if (ch < Char('0') || ch > Char('9')) {
            return std::nullopt;
        }
        const auto digit = static_cast<uint32_t>(ch - Char('0'));
        if (value > (kMax - digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    return value;
}

}  // namespace bet
