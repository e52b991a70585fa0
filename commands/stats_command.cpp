#include "commands/stats_command.h"

#include <string>

#include "commands/draw_argument.h"
#include "commands/stats_values.h"

namespace betcalc {

RequestRead ReadStatsRequest(std::span<const std::string_view> arguments, const Options& options) {
    const std::string misplaced = NotForDraws(
        options, kStatsCommand, {"--rules", "--pool-high", "--addon", "--multiple", "--classes"});
    if (!misplaced.empty()) {
        return UsageError{misplaced};
    }
    if (!arguments.empty()) {
        return UsageError{std::string(kStatsCommand) + " takes no arguments, not " +
                          std::to_string(arguments.size())};
    }
    const DrawNumberRead from =
        options.from ? ReadDrawArgument(*options.from, "--from") : DrawNumberRead{};
    if (options.from && !from.number) {
        return ArgumentError{from.error};
    }
    const DrawNumberRead to = options.to ? ReadDrawArgument(*options.to, "--to") : DrawNumberRead{};
    if (options.to && !to.number) {
        return ArgumentError{to.error};
    }
    return StatsRequest{from.number, to.number, options.chart};
}

Outcome Answer(const StatsRequest& request, const bet::DrawHistory& history) {
    const FoundDraw from =
        request.from ? FindDraw(history, *request.from, "--from") : FoundDraw{0, {}};
    if (!from.index) {
        return BadArgument(from.error);
    }
    const FoundDraw to = request.to ? FindDraw(history, *request.to, "--to")
                                    : FoundDraw{history.Draws().size() - 1, {}};
    if (!to.index) {
        return BadArgument(to.error);
    }
    if (*from.index > *to.index) {
        return BadArgument("--from " + bet::DrawNumberText(history.Draws()[*from.index].number) +
                           " comes after --to " +
                           bet::DrawNumberText(history.Draws()[*to.index].number));
    }
    return StatsValues(StatsOf(history, *from.index, *to.index, request.chart));
}

}  // namespace betcalc
