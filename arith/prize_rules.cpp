/*
 * Looks an edition up by its exact name in a linear scan of the table; an empty name matches none.
 */
#include "prize_rules.h"

#include <algorithm>

namespace bet {

std::optional<Edition> EditionNamed(std::string_view name) {
    const auto found =
        std::find_if(kEditions.begin(), kEditions.end(),
                     [name](const PrizeEdition& edition) { return edition.name == name; });
    if (found == kEditions.end()) {
        return std::nullopt;
    }
    return found->edition;
}

}  // namespace bet
