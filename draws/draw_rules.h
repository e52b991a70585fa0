// The rules in force on a draw: the edition of the prize table by the draw's number and, for an
// edition with a high-pool table, the tier by the pool carried into the draw.
#pragma once

#include <cstdint>
#include <optional>

#include "arith/prize_editions.h"
#include "draws/draw_history.h"
#include "draws/draw_number.h"

namespace bet {

// From this pool carried into a draw on, the high-pool amounts apply.
inline constexpr int64_t kHighPoolYuan = 800'000'000;

// The edition whose first draw is the latest at or before the number.
Edition EditionAt(DrawNumber number);

// Whether the draw at the index is priced at the high-pool amounts: always false under an
// edition without them, nullopt when it has them but the pool carried into the draw is unknown.
std::optional<bool> PoolHighAt(const DrawHistory& history, size_t index);

}  // namespace bet
