#include "commands/draw_command.h"

#include "commands/draw_argument.h"
#include "commands/draw_values.h"

namespace betcalc {

void ReadDrawCommand(CommandLine& line, std::span<const std::string_view> arguments,
                     HistoryAccess& history) {
    if (arguments.size() > 1) {
        line.error = std::string(kDrawCommand) + " takes at most a draw number, not " +
                     std::to_string(arguments.size()) + " arguments";
        return;
    }
    const bet::DrawHistory* draws = history.Get();
    if (draws == nullptr) {
        line.status = CommandStatus::kArgumentError;
        line.error = history.Error();
        return;
    }
    size_t index = draws->Draws().size() - 1;
    if (!arguments.empty()) {
        const FoundDraw found = FindDraw(*draws, arguments[0], "DRAW");
        if (!found.index) {
            line.status = CommandStatus::kArgumentError;
            line.error = found.error;
            return;
        }
        index = *found.index;
    }
    line.status = CommandStatus::kQuery;
    Report report;
    report.values = DrawValues(*draws, index);
    report.text = DrawText(*draws, index);
    line.ticket = std::move(report);
}

}  // namespace betcalc
