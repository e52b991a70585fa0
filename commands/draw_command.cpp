/*
 * Reads the draw command's words into a request, and answers that request later from the history.
 * The number is only parsed while reading; whether such a draw exists is settled when answering.
 */
#include "commands/draw_command.h"

#include <string>

#include "commands/draw_argument.h"
#include "commands/draw_values.h"

namespace betcalc {

RequestRead ReadDrawRequest(std::span<const std::string_view> arguments, const Options& options) {
    const std::string misplaced = NotForDraws(
        options, kDrawCommand, {"--rules", "--pool-high", "--addon", "--multiple", "--classes"});
    if (!misplaced.empty()) {
        return UsageError{misplaced};
    }
    if (arguments.size() > 1) {
        return UsageError{std::string(kDrawCommand) + " takes at most a draw number, not " +
                          std::to_string(arguments.size()) + " arguments"};
    }
    // No argument leaves the request's draw unset, which Answer takes as the latest draw.
    if (arguments.empty()) {
        return DrawRequest{};
    }
    const DrawNumberRead read = ReadDrawArgument(arguments[0], "DRAW");
    if (!read.number) {
        return ArgumentError{read.error, kNotADrawNumber};
    }
    return DrawRequest{read.number};
}

Outcome Answer(const DrawRequest& request, const bet::DrawHistory& history) {
    // Starts from the last draw held. The history must hold at least one, since the unsigned 0 - 1
    // would wrap round.
    size_t index = history.Draws().size() - 1;
    if (request.draw) {
        const FoundDraw found = FindDraw(history, *request.draw, "DRAW");
        if (!found.index) {
            return DrawNotHeld(found, *request.draw);
        }
        index = *found.index;
    }
    return DrawValues(history, index);
}

}  // namespace betcalc
