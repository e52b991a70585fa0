#include "draws/draw_history.h"

#include <algorithm>

namespace bet {

namespace {

// The value in `width` digits, with leading zeros.
std::string Padded(int32_t value, size_t width) {
    std::string digits = std::to_string(value);
    return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

}  // namespace

std::string DrawDateText(DrawDate date) {
    return Padded(date.year, 4) + '-' + Padded(date.month, 2) + '-' + Padded(date.day, 2);
}

std::optional<size_t> DrawHistory::IndexOf(DrawNumber number) const {
    const auto found =
        std::lower_bound(draws_.begin(), draws_.end(), number,
                         [](const DrawRecord& draw, DrawNumber n) { return draw.number < n; });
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
