// betcalc's wheel command (旋转矩阵): the fewest lines of five of the pool's basic numbers,
// each with all its special numbers, that keep a guarantee 中p保t, proven before they are
// given, and what they are worth.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "arith/prize_rules.h"
#include "commands/command_line.h"
#include "commands/report.h"
#include "draws/draw_history.h"
#include "ticket/ticket.h"
#include "wheels/guarantee.h"

namespace betcalc {

inline constexpr std::string_view kWheelCommand = "wheel";
inline constexpr std::string_view kGuaranteeOption = "--guarantee";

// "4:3" is p = 4, t = 3; any two digits read, whether they make a guarantee or not.
std::optional<bet::Guarantee> ReadGuarantee(std::string_view text);

// The wheel of the pool (a ticket without bankers, in the ticket notation) for the guarantee:
// the lines, bets, cost, the proof's count of p-subsets, the bounds, the chance the guarantee
// applies, the outcome table over every draw and, with a history, the expected return. A
// pool of the wrong size, a repeated number or a wheel over the cap is refused.
Report WheelReport(const bet::Ticket& pool, bet::Guarantee guarantee, const bet::PrizeRules& rules,
                   const bet::DrawHistory* history);

// Reads POOL and --guarantee and answers them into `line`.
void ReadWheelCommand(CommandLine& line, std::span<const std::string_view> arguments,
                      HistoryAccess& history);

}  // namespace betcalc
