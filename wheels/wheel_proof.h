// The proof a wheel is given with: every p-subset of the pool is tried against the lines.
#pragma once

#include <optional>
#include <span>

#include "wheels/guarantee.h"
#include "wheels/pool_lines.h"

namespace bet {

// The first p-subset of the v positions (in colex order) that no line meets in t positions, or
// nullopt when there is none and the wheel keeps its guarantee.
std::optional<Positions> FirstUncovered(int32_t v, Guarantee g, std::span<const Positions> lines);

}  // namespace bet
