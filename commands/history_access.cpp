/*
 * Loads the draw history on the first Get and answers later calls from what that call stored. A
 * named file wins over the carried records, so ReadFrom has to come before the first Get to take
 * effect.
 */
#include "commands/history_access.h"

#include <fstream>
#include <sstream>

#include "draws/draws_csv.h"

namespace betcalc {

const bet::DrawHistory* HistoryAccess::Get() {
    if (read_) {
        return history_ ? &*history_ : nullptr;
    }
    // Set before anything is tried, so a failed load is not repeated: later calls return nullptr
    // and error_ keeps its message.
    read_ = true;
    if (!file_) {
        if (carried_.empty()) {
            error_ = "this build carries no draw history; name one with --draws FILE";
            return nullptr;
        }
        history_.emplace(carried_);
        return &*history_;
    }
    const std::string source = "--draws " + *file_;
    std::ifstream in(*file_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        error_ = source + ": the file cannot be read";
        return nullptr;
    }
    bet::DrawsRead draws = bet::ReadDrawsCsv(text.str());
    if (!draws.history) {
        error_ = source + ": " + draws.error;
        return nullptr;
    }
    history_ = std::move(draws.history);
    return &*history_;
}

}  // namespace betcalc
