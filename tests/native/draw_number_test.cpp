// Draw numbers as written: five digits, or seven with the whole year, written back as five.
#include "draws/draw_number.h"

#include <gtest/gtest.h>

namespace {

using bet::DrawNumber;

TEST(DrawNumber, FiveDigitsOrSevenWithTheWholeYear) {
    // Seven digits must start with 20, which is dropped: 2026095 and 26095 both give year 26, draw
    // 95. Draw 000 is refused in either length, and "26O95" contains a letter O, not a zero.
    const std::pair<std::string_view, std::optional<DrawNumber>> kCases[] = {
        {"26095", DrawNumber{26, 95}},
        {"2026095", DrawNumber{26, 95}},
        {"07001", DrawNumber{7, 1}},
        {"2007001", DrawNumber{7, 1}},
        {"99999", DrawNumber{99, 999}},
        {"26000", std::nullopt},
        {"2026000", std::nullopt},
        {"1926095", std::nullopt},
        {"2609", std::nullopt},
        {"260950", std::nullopt},
        {"26O95", std::nullopt},
        {"+2609", std::nullopt},
        {"", std::nullopt},
        {"20260951", std::nullopt},
    };
    for (const auto& [text, number] : kCases) {
        EXPECT_EQ(bet::ReadDrawNumber(text), number) << text;
    }
}

// Typed as players type it, or as a file writes it: five plain digits alone.
TEST(DrawNumber, TypedTextAgainstTheFilesForm) {
    struct Case {
        std::string_view text;
        std::optional<DrawNumber> typed;
        std::optional<DrawNumber> file;
    };
    // Full-width digits may be mixed with ASCII ones when typed, and an ideographic space is
    // trimmed like a blank. "\xef\xbc" is a full-width digit cut off after two of its three UTF-8
    // bytes, so decoding must not run past the end of the text.
    const Case kCases[] = {
        {"26100", DrawNumber{26, 100}, DrawNumber{26, 100}},
        {"2026100", DrawNumber{26, 100}, std::nullopt},
        {" 26100\t", DrawNumber{26, 100}, std::nullopt},
        {"\u300026100\u3000", DrawNumber{26, 100}, std::nullopt},
        {"２６１００", DrawNumber{26, 100}, std::nullopt},
        {"２０２６１００", DrawNumber{26, 100}, std::nullopt},
        {"26１00", DrawNumber{26, 100}, std::nullopt},
        // Another century, or digits apart: no draw number, never 26100.
        {"2126100", std::nullopt, std::nullopt},
        {"9926100", std::nullopt, std::nullopt},
        {"1926100", std::nullopt, std::nullopt},
        {"26 100", std::nullopt, std::nullopt},
        {"2026 100", std::nullopt, std::nullopt},
        {"26,100", std::nullopt, std::nullopt},
        {"26100期", std::nullopt, std::nullopt},
        {"第26100期", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"   ", std::nullopt, std::nullopt},
        {"\xef\xbc", std::nullopt, std::nullopt},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(bet::ReadDrawNumber(c.text, bet::TextForm::kTyped), c.typed) << c.text;
        // Passing kFile is stricter than the call without a form, which takes seven digits too.
        EXPECT_EQ(bet::ReadDrawNumber(c.text, bet::TextForm::kFile), c.file) << c.text;
    }
}

TEST(DrawNumber, WrittenBackAsFiveDigits) {
    // Year and draw are padded to two and three digits; unpadded, year 7 draw 1 would come out as
    // "71".
    EXPECT_EQ(bet::DrawNumberText({26, 95}), "26095");
    EXPECT_EQ(bet::DrawNumberText({7, 1}), "07001");
    EXPECT_EQ(bet::DrawNumberText(bet::ReadDrawNumber("2010015").value()), "10015");
    // The year is compared before the draw, so draw 153 of year 9 precedes draw 1 of year 10. The
    // extra parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_LT((DrawNumber{9, 153}), (DrawNumber{10, 1}));
}

}  // namespace
