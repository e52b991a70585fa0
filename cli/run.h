// betcalc as a function: reads the arguments, runs the command and writes its answer as text
// or, with --json, as one line of JSON.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "commands/exit_status.h"
#include "draws/draw_record.h"
#include "json/json.h"

namespace betcalc {

// Every message on stderr starts with the program's name; a JSON error is the answer itself
// and goes without it.
inline constexpr std::string_view kMessagePrefix = "betcalc: ";

struct Answer {
    int status = kExitComputed;
    // With --json the answer, errors included, which out then holds as text.
    std::optional<json::Object> json;
    std::string out;
    std::string err;
};

// `args` excludes the program name; `carriedDraws` is the draw history the program carries
// (CarriedDraws), empty when it carries none.
Answer Respond(std::span<const std::string_view> args,
               std::span<const bet::DrawRecord> carriedDraws = {});

// Writes the answer; returns the exit status, kExitWriteFailed when `out` fails.
int Run(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
        std::span<const bet::DrawRecord> carriedDraws = {});

}  // namespace betcalc
