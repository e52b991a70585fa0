// The data exchange's reading of a box's text as an unsigned number, for narrow, 16-bit (the
// Windows wchar_t) and 32-bit code units, against a reading by string comparison that shares
// no arithmetic with it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "arith/decimal_text.h"
#include "fuzz_failure.h"

namespace {

// The unit's value as a code point, so that no unit compares as a digit through its sign.
template <class Char>
char32_t CodePoint(Char ch) {
    return static_cast<std::make_unsigned_t<Char>>(ch);
}

// A number is the text between leading and trailing spaces and tabs, all ASCII digits, whose
// value (leading zeros dropped) compares as a string no greater than 4294967295.
template <class Char>
std::optional<uint32_t> ExpectedValue(std::basic_string_view<Char> text) {
    const auto isBlank = [](Char ch) { return ch == Char(' ') || ch == Char('\t'); };
    const auto first = std::ranges::find_if_not(text, isBlank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isBlank).base();
    if (first >= last) {
        return std::nullopt;
    }
    std::string digits;
    for (auto at = first; at != last; ++at) {
        const char32_t code = CodePoint(*at);
        if (code < U'0' || code > U'9') {
            return std::nullopt;
        }
        if (!digits.empty() || code != U'0') {
            digits.push_back(static_cast<char>(code));
        }
    }
    constexpr std::string_view kLargest = "4294967295";
    if (digits.size() > kLargest.size() ||
        (digits.size() == kLargest.size() && digits.compare(kLargest) > 0)) {
        return std::nullopt;
    }
    return digits.empty() ? 0 : static_cast<uint32_t>(std::stoul(digits));
}

template <class Char>
void RequireReadsAsExpected(std::basic_string_view<Char> text, std::string_view units) {
    if (bet::ParseUnsignedDecimal(text) == ExpectedValue(text)) {
        return;
    }
    std::vector<uint32_t> values;
    for (const Char ch : text) {
        values.push_back(CodePoint(ch));
    }
    bet_fuzz::Fail(std::string(units) + " text read differently from the oracle", values);
}

// The bytes as code units of Char: each byte on its own (so digits and blanks stay frequent)
// and, for wide units, also the bytes joined in memory order (so units beyond 0xFF, negative
// wchar_t values and units whose low byte is a digit occur).
template <class Char>
void CheckUnits(const uint8_t* data, size_t size, std::string_view units) {
    std::basic_string<Char> text(data, data + size);
    RequireReadsAsExpected<Char>(text, units);
    if constexpr (sizeof(Char) > 1) {
        text.assign(size / sizeof(Char), Char{});
        std::memcpy(text.data(), data, text.size() * sizeof(Char));
        RequireReadsAsExpected<Char>(text, units);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckUnits<char>(data, size, "narrow");
    CheckUnits<char16_t>(data, size, "16-bit");
    CheckUnits<wchar_t>(data, size, "wchar_t");
    return 0;
}
