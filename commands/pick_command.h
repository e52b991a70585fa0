// betcalc's pick command: `pick COUNT [--include NUMBERS] [--exclude NUMBERS] [--shape N+M]`,
// COUNT different random lines of the shape (5+2 by default), each holding every included
// number and no excluded one.
#pragma once

#include <span>
#include <string_view>

#include "commands/options.h"
#include "commands/report.h"
#include "commands/requests.h"

namespace betcalc {

inline constexpr std::string_view kPickCommand = "pick";

// COUNT, with the choice from --include, --exclude and --shape.
RequestRead ReadPickRequest(std::span<const std::string_view> arguments, const Options& options);

// The lines drawn from the operating system's randomness: no seed is taken from outside.
Outcome Answer(const PickRequest& request);

}  // namespace betcalc
