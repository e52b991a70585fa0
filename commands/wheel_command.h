// betcalc's wheel command (旋转矩阵): the fewest lines of five of the pool's basic numbers,
// each with all its special numbers, that keep a guarantee 中p保t, proven before they are
// given, and what they are worth.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "commands/options.h"
#include "commands/report.h"
#include "commands/requests.h"
#include "draws/draw_history.h"

namespace betcalc {

inline constexpr std::string_view kWheelCommand = "wheel";
inline constexpr std::string_view kGuaranteeOption = "--guarantee";

// "4:3" is p = 4, t = 3; any two digits read, whether they make a guarantee or not.
std::optional<bet::Guarantee> ReadGuarantee(std::string_view text);

// POOL, a ticket without bankers in the ticket notation, and --guarantee P:T.
RequestRead ReadWheelRequest(std::span<const std::string_view> arguments, const Options& options);

// The lines, bets, cost, the proof's count of p-subsets, the bounds, the chance the guarantee
// applies, the lines as a slip, the outcome table over every draw with each level's chance and,
// with a history, the expected return. A pool of the wrong size, a repeated number, bankers or
// a wheel over the cap is refused.
Outcome Answer(const WheelRequest& request, const bet::DrawHistory* history);

}  // namespace betcalc
