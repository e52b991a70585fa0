#include "shipped_history.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "draws/draws_csv.h"
#include "draws_csv_path.h"

namespace bet_test {

std::string ShippedDrawsText() {
    std::ifstream in(kDrawsCsvPath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        throw std::runtime_error(std::string("cannot read ") + kDrawsCsvPath);
    }
    return text.str();
}

const bet::DrawHistory& ShippedHistory() {
    static const bet::DrawHistory history = [] {
        bet::DrawsRead read = bet::ReadDrawsCsv(ShippedDrawsText());
        if (!read.history) {
            throw std::runtime_error("the shipped history is refused at line " +
                                     std::to_string(read.fault.line));
        }
        return std::move(*read.history);
    }();
    return history;
}

}  // namespace bet_test
