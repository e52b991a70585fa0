// Reading a history file (data/draws.csv): every row is checked as it is read, and a file with
// one bad row is refused as a whole, naming the line and what is wrong with it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "draws/draw_history.h"

namespace bet {

// The header line every history file starts with.
inline constexpr std::string_view kDrawsCsvHeader =
    "draw,date,f1,f2,f3,f4,f5,b1,b2,sales,pool,c1,y1,c2,y2,c3,y3,c4,y4,c5,y5,c6,y6,c7,y7,c8,y8,"
    "c9,y9,ac1,ay1,ac2,ay2,ac3,ay3";

// What is wrong with a refused file, for a front end that says it in its own words.
enum class DrawsFault {
    kNone,
    kHeader,
    kEmpty,
    kFieldCount,
    kDrawNumber,    // not a draw number
    kDrawOrder,     // repeats the draw before or goes back
    kDrawGap,       // draws missing between
    kYearStart,     // neither the next draw of the year nor the next year's first
    kDate,          // not a day
    kDateYear,      // a day outside the draw's year
    kDateOrder,     // not after the draw before
    kNumberDigits,  // not two digits
    kNumberRange,
    kNumberRepeated,  // the number before once more
    kNumberOrder,     // below the number before
    kAmount,          // neither a whole number nor empty
    kBeyondRules,     // a level the draw's rules do not have
    kKnownDraw,       // a draw the history already holds, with another day or numbers
};

struct DrawsFaultAt {
    DrawsFault fault = DrawsFault::kNone;
    size_t line = 0;
    std::string_view column;  // the header's name of the field; empty for the whole line
    std::string text;         // the field's text; for kFieldCount the number of fields
    DrawNumber number;        // the row's draw, once read
    DrawNumber previous;      // the draw the row follows, for the order faults
    DrawDate previousDate;
};

struct DrawsRead {
    std::optional<DrawHistory> history;
    std::string error;  // "line 12: ...", when refused
    DrawsFaultAt fault;
};

// The draws must follow each other without gaps or repeats, a new year starting at its draw
// 001, on ascending days of their own year; each row holds five distinct basic numbers 1-35 and
// two special ones 1-12, ascending, and counts and amounts that are whole yuan or empty, only
// for the levels its rules have.
// With `after`, the first row must follow that draw as a row of the same file would.
DrawsRead ReadDrawsCsv(std::string_view text, const DrawRecord* after = nullptr);

}  // namespace bet
