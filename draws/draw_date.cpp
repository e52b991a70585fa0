/*
 * Turns text into a checked calendar day and back. ReadDrawDate picks the accepted spellings by
 * form and tries each through ReadWith, which takes the parts off the front of the text and then
 * checks them against the calendar. File text has one strict form, the one DrawDateText writes;
 * typed text is normalised first and may use any of four separator sets.
 */
#include "draws/draw_date.h"

#include <array>

#include "arith/decimal_text.h"
#include "arith/input_method_text.h"

namespace bet {
namespace {

bool IsLeapYear(int32_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must already be 1 to 12, since it indexes the table. February has 29 days in 2024 and
// 2000, but 28 in 2100.
int32_t DaysInMonth(int32_t year, int32_t month) {
    constexpr std::array<int32_t, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<size_t>(month - 1)];
}

// The separators after the year and the month, and what may end the day.
struct Separators {
    std::string_view afterYear;
    std::string_view afterMonth;
    std::string_view end;
};

constexpr std::array kTypedSeparators{
    Separators{"-", "-", ""},
    Separators{"/", "/", ""},
    Separators{".", ".", ""},
    Separators{"年", "月", "日"},
};

// The digits at the front of `text`, at least one and at most `most` of them, taken off it.
std::optional<int32_t> TakeDigits(std::string_view& text, size_t least, size_t most) {
    size_t length = 0;
    while (length < text.size() && length < most && text[length] >= '0' && text[length] <= '9') {
        ++length;
    }
    // Too few digits leave the text untouched. With least 1 and most 2, "8/22" gives 8 and leaves
    // "/22".
    if (length < least) {
        return std::nullopt;
    }
    const std::optional<uint64_t> value = DecimalDigitsValue(text.substr(0, length), 9999);
    text.remove_prefix(length);
    return static_cast<int32_t>(*value);
}

// Works on its own copy of the view, so a failed attempt leaves the caller's text whole for the
// next separator set.
std::optional<DrawDate> ReadWith(std::string_view text, const Separators& separators,
                                 size_t leastDigits) {
    DrawDate date;
    const auto part = [&text](int32_t& value, size_t least, size_t most,
                              std::string_view separator) {
        const std::optional<int32_t> digits = TakeDigits(text, least, most);
        if (!digits || !text.starts_with(separator)) {
            return false;
        }
        value = *digits;
        text.remove_prefix(separator.size());
        return true;
    };
    if (!part(date.year, 4, 4, separators.afterYear) ||
        !part(date.month, leastDigits, 2, separators.afterMonth) ||
        !part(date.day, leastDigits, 2, {})) {
        return std::nullopt;
    }
    // The ending may be left out but nothing else may follow: both "2026年8月22日" and the same
    // without 日 pass.
    if (text != separators.end && !text.empty()) {
        return std::nullopt;
    }
    // The month is tested before DaysInMonth is called, which would otherwise read outside its
    // table.
    if (date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > DaysInMonth(date.year, date.month)) {
        return std::nullopt;
    }
    return date;
}

// The value in `width` digits, with leading zeros.
std::string Padded(int32_t value, size_t width) {
    // The width is compared before subtracting because the sizes are unsigned and would wrap. 7 in
    // four digits becomes "0007".
    std::string digits = std::to_string(value);
    return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

}  // namespace

std::optional<DrawDate> ReadDrawDate(std::string_view text, TextForm form) {
    if (form == TextForm::kFile) {
        return text.size() == 10 ? ReadWith(text, kTypedSeparators[0], 2) : std::nullopt;
    }
    const std::string plain = PlainInputValue(text);
    for (const Separators& separators : kTypedSeparators) {
        if (const std::optional<DrawDate> date = ReadWith(plain, separators, 1)) {
            return date;
        }
    }
    return std::nullopt;
}

std::string DrawDateText(DrawDate date) {
    return Padded(date.year, 4) + '-' + Padded(date.month, 2) + '-' + Padded(date.day, 2);
}

}  // namespace bet
