/*
 * Converts draw numbers between text and their two parts. Typed text is first normalised and may
 * lose its century, and then meets the same five-digit check as file text.
 */
#include "draws/draw_number.h"

#include "arith/decimal_text.h"
#include "arith/input_method_text.h"

namespace bet {
namespace {

std::optional<DrawNumber> FiveDigits(std::string_view text) {
    if (text.size() != 5) {
        return std::nullopt;
    }
    const std::optional<uint64_t> year = DecimalDigitsValue(text.substr(0, 2), 99);
    const std::optional<uint64_t> sequence = DecimalDigitsValue(text.substr(2), 999);
    // A sequence of 0 is refused, so "26000" is no draw number although all its characters are
    // digits.
    if (!year || !sequence || *sequence == 0) {
        return std::nullopt;
    }
    return DrawNumber{static_cast<int32_t>(*year), static_cast<int32_t>(*sequence)};
}

}  // namespace

std::optional<DrawNumber> ReadDrawNumber(std::string_view text, TextForm form) {
    if (form == TextForm::kFile) {
        return FiveDigits(text);
    }
    const std::string typed = PlainInputValue(text);
    std::string_view plain = typed;
    // The game began in 2007, so a seven-digit number names a year of this century.
    if (plain.size() == 7 && plain.starts_with("20")) {
        plain.remove_prefix(2);
    }
    return FiveDigits(plain);
}

// Expects a year of 0-99 and a sequence of 0-999, as each digit is computed singly: year 7 and
// sequence 95 give "07095".
std::string DrawNumberText(DrawNumber number) {
    std::string text(5, '0');
    text[0] = static_cast<char>('0' + number.year / 10);
    text[1] = static_cast<char>('0' + number.year % 10);
    text[2] = static_cast<char>('0' + number.sequence / 100);
    text[3] = static_cast<char>('0' + number.sequence / 10 % 10);
    text[4] = static_cast<char>('0' + number.sequence % 10);
    return text;
}

}  // namespace bet
