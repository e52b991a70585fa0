/*
 * Runs a request that has been read and shapes the result, so a front end needs no knowledge of
 * single commands. AnswerInJson passes the request to AnswerRequest, which picks the command by
 * the request's type and lets Run read the draw history first where the command uses one. Refusals
 * travel as values of Outcome and end as an exit status beside the JSON.
 */
#include "commands/answer.h"

#include <type_traits>

#include "commands/draw_command.h"
#include "commands/exit_status.h"
#include "commands/form_command.h"
#include "commands/history_command.h"
#include "commands/history_source.h"
#include "commands/pick_command.h"
#include "commands/stats_command.h"
#include "commands/ticket_command.h"
#include "commands/wheel_command.h"

namespace betcalc {
namespace {

// Command::kHistory decides at compile time, so a command has to offer just the Answer overload
// that fits its use of the history.
template <class Command>
Outcome Run(const Command& request, const std::optional<std::string>& drawsFile,
            std::span<const bet::DrawRecord> carried) {
    if constexpr (Command::kHistory == HistoryUse::kNone) {
        return Answer(request);
    } else {
        const HistoryRead read = ReadHistory(drawsFile, carried);
        if constexpr (Command::kHistory == HistoryUse::kRequired) {
            if (!read.history) {
                return BadArgument(read.error);
            }
            return Answer(request, *read.history);
        } else {
            // A front end that carries no history answers without it, unless one is named.
            if (!read.history && drawsFile) {
                return BadArgument(read.error);
            }
            // The pointer leads into the local `read`, so it is good only until Answer returns.
            return Answer(request, read.history ? &*read.history : nullptr);
        }
    }
}

}  // namespace

Outcome AnswerRequest(const Request& request, const std::optional<std::string>& drawsFile,
                      std::span<const bet::DrawRecord> carried) {
    return std::visit([&](const auto& each) { return Run(each, drawsFile, carried); }, request);
}

json::Object ErrorValues(std::string_view message, const json::Object& carried) {
    json::Object values{{"error", message}};
    for (const auto& [key, value] : carried) {
        values.Add(key, value);
    }
    return values;
}

int ExitStatus(const Outcome& outcome) {
    const auto* refusal = std::get_if<Refusal>(&outcome);
    return refusal ? refusal->status : kExitComputed;
}

JsonAnswer AnswerInJson(const CommandLine& line, std::span<const bet::DrawRecord> carried) {
    if (const auto* request = std::get_if<Request>(&line.read)) {
        Outcome outcome = AnswerRequest(*request, line.options.drawsFile, carried);
        // Taken while the outcome is whole, since its values are moved out below.
        const int status = ExitStatus(outcome);
        if (auto* refusal = std::get_if<Refusal>(&outcome)) {
            return {status, ErrorValues(refusal->message, refusal->carried), refusal->kind};
        }
        // A refusal has already returned above; std::get would throw on one.
        return {status, std::move(std::get<json::Object>(outcome))};
    }
    if (const auto* usage = std::get_if<UsageError>(&line.read)) {
        return {kExitUsage, ErrorValues(usage->message), usage->kind};
    }
    if (const auto* error = std::get_if<ArgumentError>(&line.read)) {
        return {kExitUsage, ErrorValues(error->message), error->kind, error->reason};
    }
    return {kExitComputed, nullptr};
}

}  // namespace betcalc
