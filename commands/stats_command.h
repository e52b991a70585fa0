// betcalc's stats command: what a stretch of the history says about its numbers, every draw by
// default, and the draw after the last one held.
#pragma once

#include <span>
#include <string_view>

#include "commands/options.h"
#include "commands/report.h"
#include "commands/requests.h"
#include "draws/draw_history.h"

namespace betcalc {

inline constexpr std::string_view kStatsCommand = "stats";

// No words; --from, --to and --chart.
RequestRead ReadStatsRequest(std::span<const std::string_view> arguments, const Options& options);

// StatsValues over the stretch; an end the history does not hold, or the ends the wrong way
// round, is refused as an argument.
Outcome Answer(const StatsRequest& request, const bet::DrawHistory& history);

}  // namespace betcalc
