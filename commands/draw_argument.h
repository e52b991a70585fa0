// A draw named by its number on the command line ("26095", or "2026095"), found in the history.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "draws/draw_history.h"

namespace betcalc {

// Whether the text is written as a draw number, digits alone, rather than as the draw's numbers.
bool IsDrawNumberText(std::string_view text);

struct FoundDraw {
    std::optional<size_t> index;  // in the history
    std::string error;            // when the text is no draw number or names none it holds
};

// `what` names the argument in the error ("DRAW", "--from").
FoundDraw FindDraw(const bet::DrawHistory& history, std::string_view text, std::string_view what);

}  // namespace betcalc
