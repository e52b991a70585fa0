// The draw history the commands read: the file --draws names, else the one the front end
// carries; a file is refused as a whole when any row is bad.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "draws/draw_history.h"

namespace betcalc {

struct HistoryRead {
    std::optional<bet::DrawHistory> history;
    std::string error;  // why there is none
};

// `carried` is the history the front end carries (CarriedDraws), empty when it carries none.
HistoryRead ReadHistory(const std::optional<std::string>& file,
                        std::span<const bet::DrawRecord> carried);

}  // namespace betcalc
