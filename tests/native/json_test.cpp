// betcalc's one JSON writer and the text lines drawn from the same values: exact output,
// escapes, and bytes that are not UTF-8 written as U+FFFD, each broken sequence once.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "cli/text_output.h"
#include "json/json.h"

namespace {

using namespace betcalc;

constexpr char kFffd[] = "\xEF\xBF\xBD";

TEST(JsonWriter, TextsAreEscapedAndBrokenUtf8Replaced) {
    const struct {
        std::string text;
        std::string written;  // between the quotes
    } kCases[] = {
        {"a+2b+42200", "a+2b+42200"},
        {"\"\\", "\\\"\\\\"},
        {"\x01\n\t\x1f\x7f", "\\u0001\\u000a\\u0009\\u001f\x7f"},
        {"5基+1胆 € \xF0\x9F\x8E\xB0", "5基+1胆 € \xF0\x9F\x8E\xB0"},  // 2-, 3- and 4-byte
        {"\xff", kFffd},
        {"1 \xfe\xff 2", std::string("1 ") + kFffd + kFffd + " 2"},
        {"\xe4\xb8", kFffd},                       // cut short: one for the sequence
        {"\xe4\xb8x", std::string(kFffd) + "x"},   // cut by a plain byte, which stays
        {"\xc0\xaf", std::string(kFffd) + kFffd},  // overlong lead, then a lone trail
        {"\xe0\x80\x80", std::string(kFffd) + kFffd + kFffd},
        {"\xed\xa0\x80", std::string(kFffd) + kFffd + kFffd},              // a surrogate
        {"\xf4\x90\x80\x80", std::string(kFffd) + kFffd + kFffd + kFffd},  // above U+10FFFF
        {"\xf0\x9f\x8e", kFffd},
        {"\x80", kFffd},
        {std::string("a\0b", 3), "a\\u0000b"},
    };
    for (const auto& expected : kCases) {
        SCOPED_TRACE(expected.text);
        const std::string written = json::Write(expected.text);
        EXPECT_EQ(written, "\"" + expected.written + "\"");
        // A second parser confirms that the output is valid JSON, whatever the expected text says.
        EXPECT_TRUE(nlohmann::json::accept(written));
    }
}

TEST(JsonWriter, CentsAreWrittenExactly) {
    // Cents below ten need the padding zero, 5 being 0.05, and trailing zeros go, 50 being 0.5.
    // INT64_MIN is the case whose magnitude does not fit in int64_t, so negating it would
    // overflow.
    const struct {
        int64_t cents;
        std::string written;
    } kCases[] = {
        {0, "0"},       {5, "0.05"},        {50, "0.5"},
        {100, "1"},     {800040, "8000.4"}, {1234567, "12345.67"},
        {-150, "-1.5"}, {-5, "-0.05"},      {INT64_MIN, "-92233720368547758.08"},
    };
    for (const auto& expected : kCases) {
        EXPECT_EQ(json::Write(json::Cents{expected.cents}), expected.written) << expected.cents;
    }
}

TEST(JsonWriter, DecimalsAreWrittenExactlyWithoutTrailingZeros) {
    // The second member is the number of decimal places: {5200, 4} is 5200 / 10^4, written 0.52.
    const struct {
        json::Decimal number;
        std::string written;
    } kCases[] = {
        {{5227, 4}, "0.5227"}, {{50000, 4}, "5"},
        {{5200, 4}, "0.52"},   {{7, 4}, "0.0007"},
        {{-125, 2}, "-1.25"},  {{42, 0}, "42"},
        {{0, 4}, "0"},         {{INT64_MIN, 4}, "-922337203685477.5808"},
    };
    for (const auto& expected : kCases) {
        EXPECT_EQ(json::Write(expected.number), expected.written) << expected.written;
        EXPECT_TRUE(nlohmann::json::accept(expected.written));
    }
}

TEST(JsonWriter, ValuesNestInTheOrderTheyWereAdded) {
    // "z" goes in before "a", so a writer that sorted its keys would fail. 4000000000 is beyond
    // int32_t and shows that unsigned values do not turn negative.
    json::Object answer{{"z", 1}, {"a", "x"}};
    answer.Add("list", json::Array{json::Value(), true, false, int64_t{-7}, json::Array{}})
        .Add("inner", json::Object{{"n", uint32_t{4000000000}}})
        .Add("empty", json::Object{});
    EXPECT_EQ(json::Write(answer),
              "{\"z\": 1, \"a\": \"x\", \"list\": [null, true, false, -7, []], "
              "\"inner\": {\"n\": 4000000000}, \"empty\": {}}");
    // Must hold before the next line dereferences the result.
    ASSERT_NE(answer.Find("inner"), nullptr);
    EXPECT_NE(answer.Find("inner")->As<json::Object>(), nullptr);
    EXPECT_EQ(answer.Find("missing"), nullptr);
    // A key is a text like any other.
    EXPECT_EQ(json::Write(json::Object{{"\xff\"", 0}}), "{\"\xEF\xBF\xBD\\\"\": 0}");
}

TEST(TextLines, NestedValuesTakeTheirParentsKey) {
    // Nested keys are joined by dots, and objects in an array are numbered from 1. An array of
    // plain values becomes one line with spaces between them, and null leaves nothing after the
    // tab. The broken byte \xff passes through unchanged here, unlike in the JSON.
    const json::Object answer{
        {"lines", json::Array{json::Object{{"bets", 1}, {"prize", "a"}},
                              json::Object{{"bets", 5}, {"classes", json::Object{{"5+2", 1}}}}}},
        {"basic", json::Array{3, 15, 22}},
        {"yuan", json::Cents{1250}},
        {"unknown", nullptr},
        {"high", false},
        {"text", "\xff as given"},
    };
    EXPECT_EQ(TextLines(answer),
              "lines.1.bets\t1\nlines.1.prize\ta\nlines.2.bets\t5\nlines.2.classes.5+2\t1\n"
              "basic\t3 15 22\nyuan\t12.5\nunknown\t\nhigh\tfalse\ntext\t\xff as given\n");
}

}  // namespace
