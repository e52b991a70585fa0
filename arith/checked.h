// Sums of counts and amounts that must not wrap: a total that passes its type is no answer, so
// the adding says so instead of giving a wrong number.
#pragma once

#include <concepts>
#include <limits>

namespace bet {

// Adds `amount` to `total` when the sum fits the type and says whether it did; a sum that would
// not fit leaves `total` as it was.
template <std::signed_integral T>
[[nodiscard]] constexpr bool AddChecked(T& total, T amount) {
    const bool fits = amount >= 0 ? total <= std::numeric_limits<T>::max() - amount
                                  : total >= std::numeric_limits<T>::min() - amount;
    if (fits) {
        total = static_cast<T>(total + amount);
    }
    return fits;
}

}  // namespace bet
