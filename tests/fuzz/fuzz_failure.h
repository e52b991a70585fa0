// Reporting a broken property: the abort makes libFuzzer keep the input as a crash artifact.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace bet_fuzz {

// Prints what broke and the input's values (fields, or a text's code units), then aborts.
[[noreturn]] void Fail(std::string_view what, std::span<const uint32_t> values);

inline void Require(bool holds, std::string_view what, std::span<const uint32_t> values) {
    if (!holds) {
        Fail(what, values);
    }
}

}  // namespace bet_fuzz
