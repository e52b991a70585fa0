// A draw's day, its one reader and its one writer.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "draws/text_form.h"

namespace bet {

struct DrawDate {
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;

    friend constexpr auto operator<=>(const DrawDate&, const DrawDate&) = default;
};

// A day of the calendar: "2026-08-22" in a file; typed also "2026/8/22", "2026.8.22" or
// "2026年8月22日" (日 may be left out), with one or two digits of month and day, full-width
// digits and blanks around. One separator throughout; blanks inside are not taken.
std::optional<DrawDate> ReadDrawDate(std::string_view text, TextForm form = TextForm::kTyped);

// "2026-08-22".
std::string DrawDateText(DrawDate date);

}  // namespace bet
