// A draw named by its number on the command line ("26095", or "2026095"), read as a number and
// then found in the history; and a draw's numbers as a ticket is checked against them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "commands/refusal_kinds.h"
#include "commands/report.h"
#include "draws/draw_history.h"
#include "draws/draw_number.h"
#include "ticket/ticket.h"

namespace betcalc {

// Whether the text is written as a draw number, digits alone, rather than as the draw's numbers.
bool IsDrawNumberText(std::string_view text);

struct DrawNumberRead {
    std::optional<bet::DrawNumber> number;
    std::string error;  // when the text is no draw number
};

// `what` names the argument in the error ("DRAW", "--from").
DrawNumberRead ReadDrawArgument(std::string_view text, std::string_view what);

struct FoundDraw {
    std::optional<size_t> index;  // in the history
    std::string error;            // when the history holds no such draw
};

FoundDraw FindDraw(const bet::DrawHistory& history, bet::DrawNumber number, std::string_view what);

// The refusal of a draw the history does not hold, carrying its number as "draw" for a front end
// that words the refusal itself.
Refusal DrawNotHeld(const FoundDraw& found, bet::DrawNumber number);

bet::Draw DrawnNumbers(const bet::DrawRecord& record);

}  // namespace betcalc
