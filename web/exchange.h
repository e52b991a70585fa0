// The windows' data exchange for the page: reads a form's box texts in its window's order and
// stops at the first box the window would refuse, with the message the window shows.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commands/forms.h"

namespace web {

struct Exchange {
    // The box texts as betcalc arguments (what an input method types made plain), when all were
    // read.
    std::vector<std::string> arguments;
    // The first refused box and its message, otherwise empty.
    std::string refusedField;
    std::string message;
};

// `texts` are in the form's argument order.
Exchange ReadBoxes(const betcalc::Form& form, std::span<const std::string> texts);

}  // namespace web
