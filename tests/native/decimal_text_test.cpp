/*
 * Checks the strict readers of decimal text and the splitter that cuts text into lines.
 * ParseUnsignedDecimal trims spaces and tabs and reads a 32-bit value from narrow or wide
 * characters, while DecimalDigitsValue takes bare digits up to a limit given by the caller. Both
 * answer nullopt for text they refuse, so a refusal cannot be confused with zero. One table of
 * ASCII cases serves the narrow and the wide parser test.
 */
#include "arith/decimal_text.h"
#include "arith/text_lines.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

using bet::ParseUnsignedDecimal;
using namespace std::string_view_literals;

static_assert(ParseUnsignedDecimal("42"sv) == 42u, "usable in constant expressions");

struct TextCase {
    std::string_view text;  // ASCII, so that the same case runs on wide text
    // Empty when the text must be refused.
    std::optional<uint32_t> value;
};

// Overflow has to be noticed during the reading: 4294967300 wrapped to 32 bits would look like a
// valid 4. "/" and ":" are the characters just before "0" and just after "9". The "\x01" literal
// is split from its "5" because a hex escape would swallow the digit, and the sv suffix keeps the
// trailing NUL in the text.
constexpr TextCase kTextCases[] = {
    {"0", 0u},
    {"7", 7u},
    {"007", 7u},
    {" 12 ", 12u},
    {"\t12\t", 12u},
    {" \t 35", 35u},
    {"4294967295", 4294967295u},
    {"0000000000004294967295", 4294967295u},
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"\t", std::nullopt},
    {"abc", std::nullopt},
    {"12a", std::nullopt},
    {"a12", std::nullopt},
    {"-1", std::nullopt},
    {"-0", std::nullopt},
    {"+5", std::nullopt},
    {"1.5", std::nullopt},
    {"1,5", std::nullopt},
    {"1 2", std::nullopt},
    {"0x10", std::nullopt},
    {"1e3", std::nullopt},
    {"4294967296", std::nullopt},
    {"4294967300", std::nullopt},
    {"9999999999", std::nullopt},
    {"42949672950", std::nullopt},
    {"123456789012345678901234567890", std::nullopt},
    {"\n5", std::nullopt},
    {"5\r", std::nullopt},
    {"5\n", std::nullopt},
    {"\v5", std::nullopt},
    {"\x01"
     "5",
     std::nullopt},
    {"5\0"sv, std::nullopt},
    {"/", std::nullopt},
    {":", std::nullopt},
};

std::wstring Widen(std::string_view ascii) {
    // Copies one char to one wchar_t without decoding, which is right for ASCII alone.
    return std::wstring(ascii.begin(), ascii.end());
}

TEST(ParseUnsignedDecimal, NarrowText) {
    for (const TextCase& text : kTextCases) {
        EXPECT_EQ(ParseUnsignedDecimal(text.text), text.value) << '"' << text.text << '"';
    }
}

TEST(ParseUnsignedDecimal, WideText) {
    for (const TextCase& text : kTextCases) {
        const std::wstring wide = Widen(text.text);
        EXPECT_EQ(ParseUnsignedDecimal(std::wstring_view(wide)), text.value)
            << '"' << text.text << '"';
    }
}

TEST(ParseUnsignedDecimal, DigitsBeyondAsciiAreNotNumbers) {
    EXPECT_EQ(ParseUnsignedDecimal(L"１２"sv), std::nullopt);          // full-width
    EXPECT_EQ(ParseUnsignedDecimal(L"\u0661\u0662"sv), std::nullopt);  // Arabic-Indic
    EXPECT_EQ(ParseUnsignedDecimal(L"\u00a012"sv), std::nullopt);      // no-break space
    EXPECT_EQ(ParseUnsignedDecimal(L"1\u30002"sv), std::nullopt);      // ideographic space
    EXPECT_EQ(ParseUnsignedDecimal("１２"sv), std::nullopt);           // full-width, UTF-8
    EXPECT_EQ(ParseUnsignedDecimal("\xb1\xb2"sv), std::nullopt);       // bytes above 0x7f
    // The u prefix runs the parser on char16_t text as well: a full-width five is refused, an
    // ASCII 15 between spaces is read.
    EXPECT_EQ(ParseUnsignedDecimal(u"\uff15"sv), std::nullopt);
    EXPECT_EQ(ParseUnsignedDecimal(u" 15 "sv), 15u);
}

TEST(ParseUnsignedDecimal, LongTextsAreSafe) {
    // Length alone is no ground for refusal: 9998 zeros before 42 still give 42, whereas 10000
    // nines exceed the range and 10000 spaces hold no digit.
    EXPECT_EQ(ParseUnsignedDecimal(std::string_view(std::string(10000, '9'))), std::nullopt);
    EXPECT_EQ(ParseUnsignedDecimal(std::string_view(std::string(10000, ' '))), std::nullopt);
    EXPECT_EQ(ParseUnsignedDecimal(std::string_view(std::string(9998, '0') + "42")), 42u);
    const std::string padded = std::string(5000, ' ') + "35" + std::string(5000, '\t');
    EXPECT_EQ(ParseUnsignedDecimal(std::string_view(padded)), 35u);
    EXPECT_EQ(ParseUnsignedDecimal(std::wstring_view(std::wstring(10000, L'7'))), std::nullopt);
}

// Digits alone up to a limit, the limit itself taken, one more refused, never wrapped.
TEST(DecimalDigitsValue, UpToTheLimit) {
    constexpr uint64_t kMost64 = std::numeric_limits<uint64_t>::max();
    // Leading zeros do not count against the limit, but blanks are refused here, unlike in
    // ParseUnsignedDecimal. At the 64-bit maximum the next number up would wrap to 0, and twenty
    // nines would wrap to a value below the limit, so comparing after the arithmetic is not
    // enough.
    const std::tuple<std::string_view, uint64_t, std::optional<uint64_t>> kCases[] = {
        {"0", 9, 0u},
        {"09", 9, 9u},
        {"10", 9, std::nullopt},
        {"1000000000000", 1'000'000'000'000, 1'000'000'000'000u},
        {"1000000000001", 1'000'000'000'000, std::nullopt},
        {"0001000000000000", 1'000'000'000'000, 1'000'000'000'000u},
        {"18446744073709551615", kMost64, kMost64},
        {"18446744073709551616", kMost64, std::nullopt},
        {"99999999999999999999", kMost64, std::nullopt},
        {"5", 4, std::nullopt},
        {"5", 0, std::nullopt},
        {"0", 0, 0u},
        {"", 9, std::nullopt},
        {" 5", 9, std::nullopt},
        {"5 ", 9, std::nullopt},
        {"+5", 9, std::nullopt},
        {"１", 9, std::nullopt},
    };
    for (const auto& [text, most, value] : kCases) {
        EXPECT_EQ(bet::DecimalDigitsValue(text, most), value) << text << " up to " << most;
    }
}

// Lines end at "\n" or "\r\n"; a lone "\r" inside a line stays in it.
TEST(TextLineSplit, AtLineEndsWithoutThem) {
    // A line end closes a line without opening another, so "a\n" is one line and "\n\n" is two
    // empty ones. Only one "\r" goes with the line end, hence "a\r\r\n" keeps the other. A "\r"
    // that ends the text is dropped even without "\n".
    const std::pair<std::string_view, std::vector<std::string_view>> kCases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\n", {"a"}},
        {"a\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"\n\n", {"", ""}},
        {"\r\n\r\n", {"", ""}},
        {"a\rb\n", {"a\rb"}},
        {"a\r\r\n", {"a\r"}},
        {"\r", {""}},
    };
    for (const auto& [text, expected] : kCases) {
        std::vector<std::string_view> lines;
        // Done is asked before the first Next, so empty text yields no line at all.
        for (bet::TextLines each(text); !each.Done();) {
            lines.push_back(each.Next());
        }
        // PrintToString escapes control characters, which keeps "\r" and "\n" visible in a failure
        // message.
        EXPECT_EQ(lines, expected) << testing::PrintToString(std::string(text));
    }
}

}  // namespace
