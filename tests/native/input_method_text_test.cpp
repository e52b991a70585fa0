// What a Chinese input method types, read as the plain characters, by the one function the
// page's boxes and the ticket notation share.
#include <gtest/gtest.h>

#include <string>

#include "arith/decimal_text.h"
#include "arith/input_method_text.h"

namespace {

TEST(PlainInputText, ReplacesWhatAnInputMethodTypesAndKeepsTheRest) {
    const struct {
        std::string typed;
        std::string plain;
    } kCases[] = {
        {"０１２３４５６７８９", "0123456789"},
        {"＋｜；\u3000、，", "+|; ,,"},
        {"０３ １５＋０５、１２", "03 15+05,12"},
        {"plain 1 2 + 3 | 4, 5;", "plain 1 2 + 3 | 4, 5;"},
        {"", ""},
        // Other full-width and CJK characters stay: a letter, the colon, the full stop, 。
        {"ａ：．。胆", "ａ：．。胆"},
        // Neighbours of the digits' code points: ／ (U+FF0F) and ： (U+FF1A).
        {"／９：", "／9："},
        // Broken UTF-8 passes through byte for byte, also a digit's lead bytes cut short.
        {"\xef\xbc", "\xef\xbc"},
        {"1\xef\xbc\x90\xff", "10\xff"},
        {"\xe3\x80", "\xe3\x80"},
    };
    for (const auto& expected : kCases) {
        EXPECT_EQ(bet::PlainInputText(expected.typed), expected.plain) << expected.typed;
    }
}

// The page's boxes read a count through it: full-width digits and the ideographic space around
// them are a number, as in the notation; a full-width sign is still not one.
TEST(PlainInputText, ABoxsTextReadsAsTheDigitsItShows) {
    using std::string_view;
    const auto read = [](string_view typed) {
        const std::string plain = bet::PlainInputText(typed);
        return bet::ParseUnsignedDecimal(string_view(plain));
    };
    EXPECT_EQ(read("１２"), 12u);
    EXPECT_EQ(read("\u3000３５\u3000"), 35u);
    EXPECT_EQ(read("＋７"), std::nullopt);
    EXPECT_EQ(read("１，２"), std::nullopt);
    EXPECT_EQ(read("７７x"), std::nullopt);
}

}  // namespace
