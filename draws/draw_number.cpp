#include "draws/draw_number.h"

#include <algorithm>
#include <charconv>

namespace bet {
namespace {

std::optional<int32_t> Digits(std::string_view text) {
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

std::optional<DrawNumber> ReadDrawNumber(std::string_view text) {
    // The game began in 2007, so a seven-digit number names a year of this century.
    if (text.size() == 7 && text.starts_with("20")) {
        text.remove_prefix(2);
    }
    if (text.size() != 5) {
        return std::nullopt;
    }
    const std::optional<int32_t> year = Digits(text.substr(0, 2));
    const std::optional<int32_t> sequence = Digits(text.substr(2));
    if (!year || !sequence || *sequence == 0) {
        return std::nullopt;
    }
    return DrawNumber{*year, *sequence};
}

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
