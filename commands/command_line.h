// Reading betcalc's command line into a request: options wherever they stand, the command and
// its arguments, each read as what it stands for. Reading runs nothing.
#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "commands/options.h"
#include "commands/requests.h"

namespace betcalc {

// A request, or what the command line holds in its place.
using Reading = std::variant<Request, HelpRequest, UsageError, ArgumentError>;

struct CommandLine {
    Options options;
    Reading read;
};

// `args` excludes the program name. Options may stand before, between or after the words of
// the command; an option's value is the argument after it.
CommandLine ReadCommandLine(std::span<const std::string_view> args);

}  // namespace betcalc
