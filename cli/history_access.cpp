/*
 * Reads the draw history on the first Get and keeps the result in history_ or error_. A named file
 * takes the place of the carried text, and both go through ReadDrawsCsv.
 */
#include "history_access.h"

#include <fstream>
#include <sstream>

#include "draws/draws_csv.h"

namespace betcalc {

const bet::DrawHistory* HistoryAccess::Get() {
    if (read_) {
        return history_ ? &*history_ : nullptr;
    }
    // Set before reading, so a failure is remembered too: later calls return null without opening
    // the file again.
    read_ = true;
    // Declared out here because text becomes a view into it, which must still hold when
    // ReadDrawsCsv runs.
    std::string fileText;
    std::string_view text = carried_;
    std::string source = "the draw history betcalc carries";
    if (file_) {
        source = "--draws " + *file_;
        std::ifstream in(*file_, std::ios::binary);
        std::ostringstream read;
        read << in.rdbuf();
        // An empty file sets the fail bit on read, not on in, so it passes on to the parser.
        if (!in) {
            error_ = source + ": the file cannot be read";
            return nullptr;
        }
        fileText = std::move(read).str();
        text = fileText;
    } else if (carried_.empty()) {
        error_ = "this build carries no draw history; name one with --draws FILE";
        return nullptr;
    }
    bet::DrawsRead draws = bet::ReadDrawsCsv(text);
    if (!draws.history) {
        error_ = source + ": " + draws.error;
        return nullptr;
    }
    history_ = std::move(draws.history);
    return &*history_;
}

}  // namespace betcalc
