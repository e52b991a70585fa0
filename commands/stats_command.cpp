/*
 * Reads and answers the stats command. Reading rejects misplaced options and stray words first and
 * then reads the two ends of the stretch; answering looks the ends up in the history and computes
 * over the draws between them.
 */
#include "commands/stats_command.h"

#include <string>

#include "commands/draw_range.h"
#include "commands/stats_values.h"

namespace betcalc {

RequestRead ReadStatsRequest(std::span<const std::string_view> arguments, const Options& options) {
    const std::string misplaced = NotForDraws(
        options, kStatsCommand, {"--rules", "--pool-high", "--addon", "--multiple", "--classes"});
    // An empty text means that none of the listed options was given.
    if (!misplaced.empty()) {
        return UsageError{misplaced};
    }
    if (!arguments.empty()) {
        return UsageError{std::string(kStatsCommand) + " takes no arguments, not " +
                          std::to_string(arguments.size())};
    }
    const std::variant<DrawRange, ArgumentError> range = ReadDrawRange(options);
    if (const auto* error = std::get_if<ArgumentError>(&range)) {
        return *error;
    }
    const auto& [from, to] = std::get<DrawRange>(range);
    return StatsRequest{from, to, options.chart};
}

Outcome Answer(const StatsRequest& request, const bet::DrawHistory& history) {
    const FoundRange range = FindDrawRange(history, {request.from, request.to});
    // range.first and range.last are used as indices only once a refusal is ruled out.
    if (range.refusal) {
        return *range.refusal;
    }
    return StatsValues(StatsOf(history, range.first, range.last, request.chart));
}

}  // namespace betcalc
