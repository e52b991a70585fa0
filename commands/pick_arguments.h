// Reading the words of `pick COUNT [--include NUMBERS] [--exclude NUMBERS] [--shape N+M]`: the
// numbers in the ticket notation's zones ("03 08 + 05", "+ 11 12", or "20 21 22" for the front
// zone alone), the shape as the compound bet's counts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace betcalc {

struct PickNumbers {
    std::vector<int32_t> basic;
    std::vector<int32_t> special;
};

// The numbers, or the error that names what cannot be read (the ticket notation's own words; a
// number outside its zone is named as a ticket's is).
struct PickNumbersRead {
    std::optional<PickNumbers> numbers;
    std::string error;
};
PickNumbersRead ReadPickNumbers(std::string_view option, std::string_view text);

struct PickShape {
    int32_t basic = 5;
    int32_t special = 2;
};

// "7+3", full-width or with blanks around the sign; nullopt for any other text.
std::optional<PickShape> ReadPickShape(std::string_view text);

// COUNT's digits; nullopt for text that is no count (a count beyond 32 bits is no count either,
// as no choice allows that many lines).
std::optional<int64_t> ReadPickCount(std::string_view text);

}  // namespace betcalc
