// Answering what was read from a command line: the history read first when the command reads
// one, then the command itself; and the answer as --json writes it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "commands/command_line.h"
#include "commands/report.h"
#include "commands/requests.h"
#include "draws/draw_record.h"
#include "json/json.h"

namespace betcalc {

// `carried` is the history the front end carries (CarriedDraws), empty when it carries none;
// `drawsFile` names one to read instead.
Outcome AnswerRequest(const Request& request, const std::optional<std::string>& drawsFile,
                      std::span<const bet::DrawRecord> carried);

// {"error": MESSAGE}, with the values a refusal still carries after it.
json::Object ErrorValues(std::string_view message, const json::Object& carried = {});

int ExitStatus(const Outcome& outcome);

// What --json writes for the command line and the exit status; null for a request for help,
// whose answer is the usage text.
struct JsonAnswer {
    int status = 0;
    json::Value value;
    std::string_view kind = {};  // a refusal's kind where it has one (requests.h)
    std::string reason = {};     // an argument's fault in the reader's words (requests.h)
};

JsonAnswer AnswerInJson(const CommandLine& line, std::span<const bet::DrawRecord> carried);

}  // namespace betcalc
