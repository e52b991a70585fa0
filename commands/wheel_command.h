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

// POOL, a ticket without bankers in the ticket notation, and --guarantee P:T; after
// "outcomes", the same for the wheel's outcomes.
RequestRead ReadWheelRequest(std::span<const std::string_view> arguments, const Options& options);
RequestRead ReadWheelOutcomesRequest(std::span<const std::string_view> arguments,
                                     const Options& options);

// The lines, bets, cost, the proof's count of p-subsets, the bounds, the chance the guarantee
// applies, the guarantees the pool allows and the lines as a slip. A pool of the wrong size, a
// repeated number, bankers or a wheel over the cap is refused, naming the guarantees allowed.
Outcome Answer(const WheelRequest& request);

// The outcome table of all the wheel's lines together over every draw, as outcomes gives one
// (hits: the most basic numbers a line holds, and the special numbers drawn), each level's
// draws and, with a history, the expected return.
Outcome Answer(const WheelOutcomesRequest& request, const bet::DrawHistory* history);

}  // namespace betcalc
