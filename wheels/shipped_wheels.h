// The wheels that ship with the programs: data/wheels.txt, found ahead of time by
// wheels/tools/wheel_search and written into a table while building.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "wheels/guarantee.h"
#include "wheels/pool_lines.h"

namespace bet {

struct ShippedWheel {
    int32_t v = 0;
    Guarantee g;
    int32_t greedyLines = 0;  // what the plain greedy wheel needs, the search's starting point
    int32_t lines = 0;
    // The lines' colex ranks (pool_lines.h), ascending, as the gaps between them: seven bits
    // to a byte, the high bit set on all but a gap's last byte.
    std::span<const uint8_t> packed;
};

// Every guarantee and pool size the search covered, in the order of data/wheels.txt.
std::span<const ShippedWheel> ShippedWheels();

// How many lines WheelLines gives, without making them; nullopt when none ships.
std::optional<int64_t> WheelSize(int32_t v, Guarantee g);

// The lines over pool positions for the guarantee on v numbers: the shipped table, or for
// 中5保5 every line of the pool, the only wheel there is. nullopt when none ships.
std::optional<std::vector<Positions>> WheelLines(int32_t v, Guarantee g);

}  // namespace bet
