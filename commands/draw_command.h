// betcalc's draw command: one draw of the history, the latest by default.
#pragma once

#include <span>
#include <string_view>

#include "commands/options.h"
#include "commands/report.h"
#include "commands/requests.h"
#include "draws/draw_history.h"

namespace betcalc {

inline constexpr std::string_view kDrawCommand = "draw";

// [DRAW], a draw number.
RequestRead ReadDrawRequest(std::span<const std::string_view> arguments, const Options& options);

// The draw as its announcement gives it (DrawValues); a draw number the history does not hold
// is refused as an argument.
Outcome Answer(const DrawRequest& request, const bet::DrawHistory& history);

}  // namespace betcalc
