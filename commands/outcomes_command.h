// betcalc's outcomes command: every outcome of a form's bet (`outcomes compound 7 3`) or of a
// ticket (`outcomes ticket TICKET`).
#pragma once

#include <span>
#include <string_view>

#include "commands/options.h"
#include "commands/requests.h"

namespace betcalc {

// The command word before a form, or before "ticket".
inline constexpr std::string_view kOutcomesCommand = "outcomes";

RequestRead ReadOutcomesRequest(std::span<const std::string_view> arguments,
                                const Options& options);

}  // namespace betcalc
