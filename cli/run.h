// betcalc as a function: reads the arguments, runs the command and writes its output, so that
// the program and any other front end (the web page) answer alike.
#pragma once

#include <ostream>
#include <span>
#include <string_view>

namespace betcalc {

inline constexpr int kExitComputed = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitUsage = 2;

// `args` excludes the program name; returns the exit status.
int Run(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace betcalc
