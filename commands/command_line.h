// Reading betcalc's command line into a request: options wherever they stand, the command and
// its arguments, each read as what it stands for. Reading runs nothing.
#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "commands/options.h"
#include "commands/requests.h"

namespace betcalc {

struct CommandLine {
    Options options;
    std::variant<Request, HelpRequest, UsageError, ArgumentError> read;
};

// `args` excludes the program name. Options may stand before, between or after the words of
// the command; an option's value is the argument after it.
CommandLine ReadCommandLine(std::span<const std::string_view> args);

}  // namespace betcalc
