#include "commands/history_access.h"

#include "draws/draws_csv.h"
#include "commands/draws_fault_message.h"
#include "commands/history_file.h"

namespace betcalc {

const bet::DrawHistory* HistoryAccess::Get() {
    if (read_) {
        return history_ ? &*history_ : nullptr;
    }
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
    const HistoryFileText file = ReadHistoryFile(*file_);
    if (!file.text) {
        error_ = source + ": " + file.error;
        return nullptr;
    }
    bet::DrawsRead draws = bet::ReadDrawsCsv(*file.text);
    if (!draws.history) {
        error_ = source + ": " + DrawsFaultMessage(draws.fault);
        return nullptr;
    }
    history_ = std::move(draws.history);
    return &*history_;
}

}  // namespace betcalc
