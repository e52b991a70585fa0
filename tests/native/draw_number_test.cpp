// Draw numbers as written: five digits, or seven with the whole year, written back as five.
#include "draws/draw_number.h"

#include <gtest/gtest.h>

namespace {

using bet::DrawNumber;

TEST(DrawNumber, FiveDigitsOrSevenWithTheWholeYear) {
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

TEST(DrawNumber, WrittenBackAsFiveDigits) {
    EXPECT_EQ(bet::DrawNumberText({26, 95}), "26095");
    EXPECT_EQ(bet::DrawNumberText({7, 1}), "07001");
    EXPECT_EQ(bet::DrawNumberText(bet::ReadDrawNumber("2010015").value()), "10015");
    EXPECT_LT((DrawNumber{9, 153}), (DrawNumber{10, 1}));
}

}  // namespace
