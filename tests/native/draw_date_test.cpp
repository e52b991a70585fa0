// A draw's day as a file writes it and as players type it, checked against the calendar.
#include "draws/draw_date.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using bet::DrawDate;
using bet::TextForm;

// One text with the day expected from each form; an empty optional means that form must refuse it.
struct Case {
    std::string_view text;
    std::optional<DrawDate> typed;
    std::optional<DrawDate> file;
};

// The file form takes only zero-padded year, month and day joined by "-", with nothing around
// them. The typed form also takes single-digit months and days, "/", "." or 年月 as separators,
// full-width digits and blanks at the ends. The closing 日 may be left out after 年月 but cannot
// follow another separator. 2000 and 2100 tell the century rule apart: only the first is a leap
// year.
const Case kCases[] = {
    {"2026-08-22", DrawDate{2026, 8, 22}, DrawDate{2026, 8, 22}},
    {"2026-8-22", DrawDate{2026, 8, 22}, std::nullopt},
    {"2026/8/22", DrawDate{2026, 8, 22}, std::nullopt},
    {"2026/08/02", DrawDate{2026, 8, 2}, std::nullopt},
    {"2026.8.2", DrawDate{2026, 8, 2}, std::nullopt},
    {"2026年8月22日", DrawDate{2026, 8, 22}, std::nullopt},
    {"2026年8月22", DrawDate{2026, 8, 22}, std::nullopt},
    {"２０２６年８月２２日", DrawDate{2026, 8, 22}, std::nullopt},
    {"２０２６-０８-２２", DrawDate{2026, 8, 22}, std::nullopt},
    {" 2026-08-22\t", DrawDate{2026, 8, 22}, std::nullopt},
    {"\u30002026/8/22", DrawDate{2026, 8, 22}, std::nullopt},
    // The calendar: leap days of leap years only, months of their own length.
    {"2024-02-29", DrawDate{2024, 2, 29}, DrawDate{2024, 2, 29}},
    {"2000/2/29", DrawDate{2000, 2, 29}, std::nullopt},
    {"2026-02-29", std::nullopt, std::nullopt},
    {"2100/2/29", std::nullopt, std::nullopt},
    {"2026-06-31", std::nullopt, std::nullopt},
    {"2026-12-31", DrawDate{2026, 12, 31}, DrawDate{2026, 12, 31}},
    {"2026-13-01", std::nullopt, std::nullopt},
    {"2026-00-10", std::nullopt, std::nullopt},
    {"2026-01-00", std::nullopt, std::nullopt},
    // One separator throughout, each part whole, nothing after the day.
    {"2026-8/22", std::nullopt, std::nullopt},
    {"2026/8-22", std::nullopt, std::nullopt},
    {"2026年8-22", std::nullopt, std::nullopt},
    {"2026-8-22日", std::nullopt, std::nullopt},
    {"2026年8月22日日", std::nullopt, std::nullopt},
    {"2026-008-22", std::nullopt, std::nullopt},
    {"2026-8-222", std::nullopt, std::nullopt},
    {"26-8-22", std::nullopt, std::nullopt},
    {"02026-8-22", std::nullopt, std::nullopt},
    {"2026 8 22", std::nullopt, std::nullopt},
    {"2026- 8-22", std::nullopt, std::nullopt},
    {"20260822", std::nullopt, std::nullopt},
    {"2026-08-22x", std::nullopt, std::nullopt},
    {"-2026-08-22", std::nullopt, std::nullopt},
    {"", std::nullopt, std::nullopt},
    {"2026年", std::nullopt, std::nullopt},
};

TEST(DrawDate, TypedTextAgainstTheFilesForm) {
    for (const Case& c : kCases) {
        EXPECT_EQ(bet::ReadDrawDate(c.text, TextForm::kTyped), c.typed) << c.text;
        EXPECT_EQ(bet::ReadDrawDate(c.text, TextForm::kFile), c.file) << c.text;
    }
}

TEST(DrawDate, WrittenAsTheFileWritesIt) {
    EXPECT_EQ(bet::DrawDateText({2026, 8, 2}), "2026-08-02");
    // The year is padded to four digits, without which the file form could not read it back.
    EXPECT_EQ(bet::DrawDateText({7, 5, 30}), "0007-05-30");
    // Each day accepted as typed must survive being written and read again in the strict form:
    // "2026.8.2" becomes "2026-08-02" and gives the same day.
    for (const Case& c : kCases) {
        // Refused rows hold no day, and dereferencing their empty optional would be undefined.
        if (c.typed) {
            EXPECT_EQ(bet::ReadDrawDate(bet::DrawDateText(*c.typed), TextForm::kFile), c.typed);
        }
    }
}

}  // namespace
