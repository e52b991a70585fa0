// A stretch of the history named by --from and --to, as `history` and `stats` take it: read from
// the options as draw numbers, then found in the history, which holds it whole by default.
#pragma once

#include <optional>
#include <variant>

#include "commands/options.h"
#include "commands/report.h"
#include "commands/requests.h"
#include "draws/draw_history.h"
#include "draws/draw_number.h"

namespace betcalc {

struct DrawRange {
    std::optional<bet::DrawNumber> from;  // none: the first draw held
    std::optional<bet::DrawNumber> to;    // none: the latest
};

// The ends as written, or the error of one that is no draw number.
std::variant<DrawRange, ArgumentError> ReadDrawRange(const Options& options);

struct FoundRange {
    size_t first = 0;  // indices in the history
    size_t last = 0;
    // An end the history does not hold, which it carries as "draw" for a front end's own words,
    // or --from after --to.
    std::optional<Refusal> refusal;
};

FoundRange FindDrawRange(const bet::DrawHistory& history, const DrawRange& range);

}  // namespace betcalc
