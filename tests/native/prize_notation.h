// Reading a prize text back into its counts while checking every rule of the notation, so that
// tests can compare a shown prize with counts worked out another way.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace bet_test {

struct PrizeParts {
    int64_t a = 0;
    int64_t b = 0;
    int64_t c = 0;
    int64_t fixedYuan = 0;

    friend bool operator==(const PrizeParts&, const PrizeParts&) = default;
};

// nullopt when the text breaks the notation: a leading, trailing or doubled "+", a space, a
// leading zero, an explicit count of 0 or 1 before a letter, letters out of order, a fixed part
// that is 0 after a letter or missing when there is no letter.
std::optional<PrizeParts> ReadPrizeText(std::string_view text);

}  // namespace bet_test
