// The history a program carries with a player's newer draws after it, read and checked as one
// history: the rows follow the carried latest draw as its next rows would in the same file.
// Rows may also complete carried draws whose announcement the history lacks in part.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "draws/draws_csv.h"

namespace bet {

struct NewerDrawsRead {
    // The carried draws and then the newer ones; nullopt when refused, `fault` then saying why.
    std::optional<std::vector<DrawRecord>> draws;
    DrawsFaultAt fault;
    size_t added = 0;           // the newer draws
    size_t firstAddedLine = 0;  // the line of the first of them in `csv`
    size_t completed = 0;       // the carried draws a row gave announced values they lacked
};

// `csv` is in the form of data/draws.csv, header first; empty for no newer draws. Its rows may
// start within the carried history (a newer copy of the whole file, or rows that complete
// draws): a draw the carried history holds must have its day and numbers; each value its
// carried announcement holds is kept, and each it lacks (sales, pool, a level's winners or
// amount) is taken from the row, checked as a newer draw's are.
NewerDrawsRead WithNewerDraws(std::span<const DrawRecord> carried, std::string_view csv);

}  // namespace bet
