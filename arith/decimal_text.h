// Reading decimal digits as a number: the one reader of digits behind the boxes (narrow
// betcalc text and wide dialog text), draw numbers, days and history files.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace bet {

// A text of plain ASCII digits alone, any leading zeros, whose value is at most `most`; nullopt
// for an empty text, any other character or a larger value, which is never wrapped or cut.
template <class Char>
constexpr std::optional<uint64_t> DecimalDigitsValue(std::basic_string_view<Char> text,
                                                     uint64_t most) {
    if (text.empty()) {
        return std::nullopt;
    }
    uint64_t value = 0;
    for (const Char ch : text) {
        if (ch < Char('0') || ch > Char('9')) {
            return std::nullopt;
        }
        const auto digit = static_cast<uint64_t>(ch - Char('0'));
        if (most < digit || value > (most - digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 + digit;
    }
    return value;
}

// A box's text as an unsigned 32-bit number: digits as DecimalDigitsValue reads them,
// optionally between spaces and tabs.
template <class Char>
constexpr std::optional<uint32_t> ParseUnsignedDecimal(std::basic_string_view<Char> text) {
    const auto isBlank = [](Char ch) { return ch == Char(' ') || ch == Char('\t'); };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    const std::optional<uint64_t> value =
        DecimalDigitsValue(text, std::numeric_limits<uint32_t>::max());
    if (!value) {
        return std::nullopt;
    }
    return static_cast<uint32_t>(*value);
}

}  // namespace bet
