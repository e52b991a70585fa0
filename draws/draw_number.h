// A draw's number: two digits of the year and three of the draw's place in it, "26095".
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "draws/text_form.h"

namespace bet {

struct DrawNumber {
    int32_t year = 0;      // 0-99, the year's last two digits
    int32_t sequence = 0;  // 1-999, restarting every year

    friend constexpr auto operator<=>(const DrawNumber&, const DrawNumber&) = default;
};

// "26095" in a file; typed also with the whole year, "2026095", in full-width digits and with
// blanks around; nullopt for anything else. Blanks inside are not taken, nor seven digits of
// another century ("2126100" and "9926100" are no draw numbers).
std::optional<DrawNumber> ReadDrawNumber(std::string_view text, TextForm form = TextForm::kTyped);

// Always the five-digit form.
std::string DrawNumberText(DrawNumber number);

}  // namespace bet
