// An input box of a calculator form: its short name and the range its data exchange accepts.
#pragma once

#include <cstdint>

namespace bet {

struct InputField {
    const char* name;
    uint32_t min;
    uint32_t max;

    constexpr bool Accepts(uint32_t value) const { return value >= min && value <= max; }
};

}  // namespace bet
