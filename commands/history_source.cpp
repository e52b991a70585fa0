/*
 * Chooses between the named file and the carried records and returns a history or one message. A
 * file goes through ReadHistoryFile for its text, then ReadDrawsCsv for its draws; a failure in
 * either is reported under the option's name, without falling back to the carried history.
 */
#include "commands/history_source.h"

#include "commands/draws_fault_message.h"
#include "commands/history_file.h"
#include "draws/draws_csv.h"

namespace betcalc {

HistoryRead ReadHistory(const std::optional<std::string>& file,
                        std::span<const bet::DrawRecord> carried) {
    if (!file) {
        if (carried.empty()) {
            return {std::nullopt, "this build carries no draw history; name one with --draws FILE"};
        }
        return {bet::DrawHistory(carried), {}};
    }
    const std::string source = "--draws " + *file;
    const HistoryFileText read = ReadHistoryFile(*file);
    if (!read.text) {
        return {std::nullopt, source + ": " + read.error};
    }
    bet::DrawsRead draws = bet::ReadDrawsCsv(*read.text);
    if (!draws.history) {
        return {std::nullopt, source + ": " + DrawsFaultMessage(draws.fault)};
    }
    return {std::move(draws.history), {}};
}

}  // namespace betcalc
