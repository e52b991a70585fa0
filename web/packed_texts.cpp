/*
 * Cuts one length, colon and body off the front per turn, so "2:ab1:c" gives "ab" and "c", and
 * empty input gives an empty list, not nullopt.
 */
#include "packed_texts.h"

#include "arith/decimal_text.h"

namespace web {

std::optional<std::vector<std::string>> UnpackTexts(std::string_view packed) {
    std::vector<std::string> texts;
    while (!packed.empty()) {
        const size_t colon = packed.find(':');
        // Lengths are plain decimal digits, short enough never to overflow.
        if (colon == 0 || colon == std::string_view::npos || colon > 9) {
            return std::nullopt;
        }
        const std::optional<uint64_t> digits =
            bet::DecimalDigitsValue(packed.substr(0, colon), 999'999'999);
        if (!digits) {
            return std::nullopt;
        }
        const auto length = static_cast<size_t>(*digits);
        packed.remove_prefix(colon + 1);
        // Needed because substr would quietly shorten a body running past the end; "5:abc" is
        // refused instead, along with the texts before it.
        if (length > packed.size()) {
            return std::nullopt;
        }
        texts.emplace_back(packed.substr(0, length));
        packed.remove_prefix(length);
    }
    return texts;
}

}  // namespace web
