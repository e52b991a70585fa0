// How the page hands a list of texts to the module: each text as its length in bytes, a colon
// and the bytes themselves. A text may hold any byte, so nothing a player types can end or
// split one, as a separator character could.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace web {

// The texts of `packed`, or nothing when it is not such a list.
std::optional<std::vector<std::string>> UnpackTexts(std::string_view packed);

}  // namespace web
