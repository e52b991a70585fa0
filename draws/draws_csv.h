// Reading a history file (data/draws.csv): every row is checked as it is read, and a file with
// one bad row is refused as a whole, with the line, the field and what is wrong with it, for a
// front end to say in its own words.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "draws/draw_history.h"

namespace bet {

// The header line every history file starts with.
inline constexpr std::string_view kDrawsCsvHeader =
    "draw,date,f1,f2,f3,f4,f5,b1,b2,sales,pool,c1,y1,c2,y2,c3,y3,c4,y4,c5,y5,c6,y6,c7,y7,c8,y8,"
    "c9,y9,ac1,ay1,ac2,ay2,ac3,ay3";

// No history comes near this size: the one of 2026, 2951 draws from 07001, is under 0.5 MB,
// and this holds some 13,000 draws. A longer text is refused before a line of it is read.
inline constexpr size_t kMaxHistoryBytes = size_t{2} << 20;

// No draw has sold or carried in its pool more yuan than this; as a single bet costs 2 yuan, no
// level has had more winners than half of it. No single bet has been paid more than a hundredth
// of the per-bet limit: a ticket's prizes over a history of kMaxHistoryBytes, times the largest
// multiple with the add-on, then still fit 64 bits (winnings/ tests it at these limits). A slip
// may hold any number of lines, so its totals are checked as they are added.
inline constexpr int64_t kMaxAnnouncedYuan = 1'000'000'000'000;
inline constexpr int64_t kMaxAnnouncedWinners = kMaxAnnouncedYuan / 2;
inline constexpr int64_t kMaxPrizeYuan = 1'000'000'000;

// What is wrong with a refused file.
enum class DrawsFault {
    kNone,
    kTooLong,  // more than kMaxHistoryBytes; `text` is the size in bytes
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
    kAmountLimit,     // above its limit: kMaxAnnouncedYuan, kMaxAnnouncedWinners, kMaxPrizeYuan
    kBeyondRules,     // a level the draw's rules do not have
    kKnownDraw,       // a draw the history already holds, with another day or numbers
};

struct DrawsFaultAt {
    DrawsFault fault = DrawsFault::kNone;
    size_t line = 0;          // from 1; 0 for the whole text
    std::string_view column;  // the header's name of the field; empty for the whole line
    std::string text;         // the field's text; for kFieldCount the number of fields
    DrawNumber number;        // the row's draw, once read
    DrawNumber previous;      // the draw the row follows, for the order faults
    DrawDate previousDate;
    std::string_view previousColumn;  // for the number order faults, the field before
    std::string previousText;
};

struct DrawsRead {
    std::optional<DrawHistory> history;
    DrawsFaultAt fault;  // when refused
};

// At most kMaxHistoryBytes, optionally after a UTF-8 byte-order mark, with Windows line ends or
// not, and blank lines at its end. The draws must follow each other without gaps or repeats, a
// new year starting at its draw 001, on ascending days of their own year (20YY for draw YY...);
// each row holds five distinct basic numbers 1-35 and two special ones 1-12, ascending, and
// counts and amounts that are whole numbers up to their limits or empty, only for the levels
// its rules have.
// With `after`, the first row must follow that draw as a row of the same file would.
DrawsRead ReadDrawsCsv(std::string_view text, const DrawRecord* after = nullptr);

}  // namespace bet
