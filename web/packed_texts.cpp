#include "packed_texts.h"

namespace web {

std::optional<std::vector<std::string>> UnpackTexts(std::string_view packed) {
    std::vector<std::string> texts;
    while (!packed.empty()) {
        const size_t colon = packed.find(':');
        // Lengths are plain decimal digits, short enough never to overflow.
        if (colon == 0 || colon == std::string_view::npos || colon > 9) {
            return std::nullopt;
        }
        size_t length = 0;
        for (const char digit : packed.substr(0, colon)) {
            if (digit < '0' || digit > '9') {
                return std::nullopt;
            }
            length = length * 10 + static_cast<size_t>(digit - '0');
        }
        packed.remove_prefix(colon + 1);
        if (length > packed.size()) {
            return std::nullopt;
        }
        texts.emplace_back(packed.substr(0, length));
        packed.remove_prefix(length);
    }
    return texts;
}

}  // namespace web
