// A draw's number: two digits of the year and three of the draw's place in it, "26095".
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bet {

struct DrawNumber {
    int32_t year = 0;      // 0-99, the year's last two digits
    int32_t sequence = 0;  // 1-999, restarting every year

    friend constexpr auto operator<=>(const DrawNumber&, const DrawNumber&) = default;
};

// "26095", or with the whole year, "2026095"; nullopt for anything else.
std::optional<DrawNumber> ReadDrawNumber(std::string_view text);

// Always the five-digit form.
std::string DrawNumberText(DrawNumber number);

}  // namespace bet
