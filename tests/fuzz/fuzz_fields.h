// The fuzz bytes read as a computation's 32-bit inputs, and the ranges its fields are valid in.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace bet_fuzz {

// Four little-endian bytes per field, in the input struct's member order; missing bytes read as
// 0, so that short inputs reach the small values the fields accept.
template <size_t Count>
constexpr std::array<uint32_t, Count> ReadFields(const uint8_t* data, size_t size) {
    std::array<uint32_t, Count> fields{};
    for (size_t at = 0; at < size && at < Count * 4; ++at) {
        fields[at / 4] |= uint32_t{data[at]} << (8 * (at % 4));
    }
    return fields;
}

struct Range {
    uint32_t min;
    uint32_t max;
};

constexpr bool AllWithin(std::span<const uint32_t> fields, std::span<const Range> ranges) {
    return std::ranges::equal(fields, ranges, [](uint32_t value, const Range& range) {
        return value >= range.min && value <= range.max;
    });
}

}  // namespace bet_fuzz
