/*
 * Rewrites UTF-8 text from left to right: each step consumes either one whole three-byte
 * character, giving one plain byte, or a single byte kept as it is. The value reader converts
 * first and trims afterwards, so that an ideographic space is already a blank when the ends are
 * cut.
 */
#include "arith/input_method_text.h"

#include <algorithm>
#include <array>

namespace bet {
namespace {

struct Replacement {
    std::string_view typed;
    char plain;
};

// Besides the ten full-width digits, U+FF10 to U+FF19, which differ only in their last byte.
constexpr std::array kSigns{
    Replacement{"＋", '+'},     Replacement{"｜", '|'}, Replacement{"；", ';'},
    Replacement{"\u3000", ' '}, Replacement{"、", ','}, Replacement{"，", ','},
};

constexpr std::string_view kFullWidthZero = "０";

}  // namespace

std::string PlainInputText(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    while (!text.empty()) {
        // Every replaced character is three bytes; a plain byte goes on unchanged.
        if (text.size() >= 3 && text.starts_with(kFullWidthZero.substr(0, 2)) &&
            text[2] >= kFullWidthZero[2] && text[2] <= kFullWidthZero[2] + 9) {
            // The last byte's distance from that of ０ is the digit: ５ ends in 0x95 and ０ in 0x90,
            // which gives '5'.
            plain += static_cast<char>('0' + (text[2] - kFullWidthZero[2]));
            text.remove_prefix(3);
            continue;
        }
        const auto sign = std::find_if(kSigns.begin(), kSigns.end(), [text](const Replacement& r) {
            return text.starts_with(r.typed);
        });
        if (sign != kSigns.end()) {
            plain += sign->plain;
            text.remove_prefix(sign->typed.size());
            continue;
        }
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

std::string PlainInputValue(std::string_view text) {
    const std::string plain = PlainInputText(text);
    constexpr std::string_view kBlanks = " \t";
    const size_t first = plain.find_first_not_of(kBlanks);
    // Empty or all blanks: without this return, first would be npos and substr would throw.
    if (first == std::string::npos) {
        return {};
    }
    return plain.substr(first, plain.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace bet
