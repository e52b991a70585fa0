// Plain decimal text of 32-bit counts, as "%d" writes them, and the calculators' "%d" formats.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace bet {

std::string FormatDecimal(int32_t value);

// Replaces each "%d" of the format, in turn, with the next value.
std::string FormatDecimals(std::string_view format, std::initializer_list<int32_t> values);

}  // namespace bet
