// betcalc as a function: reads the arguments, runs the command and gives its answer, so that
// the program and any other front end (the web page) answer alike.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "draws/draw_record.h"
#include "json/json.h"

namespace betcalc {

inline constexpr int kExitComputed = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitWriteFailed = 3;  // the answer could not be written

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

// `args` excludes the program name; `carriedDraws` is the draw history the front end carries
// (CarriedDraws), empty when it carries none.
Answer Respond(std::span<const std::string_view> args,
               std::span<const bet::DrawRecord> carriedDraws = {});

// Writes the answer; returns the exit status, kExitWriteFailed when `out` fails.
int Run(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
        std::span<const bet::DrawRecord> carriedDraws = {});

}  // namespace betcalc
