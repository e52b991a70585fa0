/*
 * Looks up draws by number with a binary search, which works only because the history is in
 * ascending order. PoolBefore takes a valid index and reads the preceding record, so the first
 * draw has no answer.
 */
#include "draws/draw_history.h"

#include <algorithm>

namespace bet {

std::optional<size_t> DrawHistory::IndexOf(DrawNumber number) const {
    const auto found =
        std::lower_bound(draws_.begin(), draws_.end(), number,
                         [](const DrawRecord& draw, DrawNumber n) { return draw.number < n; });
    // The search stops at the first number not below the one sought, which may be a later draw.
    if (found == draws_.end() || found->number != number) {
        return std::nullopt;
    }
    return static_cast<size_t>(found - draws_.begin());
}

std::optional<int64_t> DrawHistory::PoolBefore(size_t index) const {
    if (index == 0) {
        return std::nullopt;
    }
    return draws_[index - 1].pool;
}

}  // namespace bet
