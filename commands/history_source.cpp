#include "commands/history_source.h"

#include <fstream>
#include <sstream>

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
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        return {std::nullopt, source + ": the file cannot be read"};
    }
    bet::DrawsRead draws = bet::ReadDrawsCsv(text.str());
    if (!draws.history) {
        return {std::nullopt, source + ": " + draws.error};
    }
    return {std::move(draws.history), {}};
}

}  // namespace betcalc
