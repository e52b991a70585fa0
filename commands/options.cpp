/*
 * Looks options up by the names recorded in `given`, so one set to its default value still counts
 * as given.
 */
#include "commands/options.h"

#include <algorithm>

namespace betcalc {

bool Options::Given(std::string_view option) const {
    return std::find(given.begin(), given.end(), option) != given.end();
}

std::string NotForDraws(const Options& given, std::string_view command,
                        std::initializer_list<std::string_view> options) {
    // The order of `options`, not of the command line, decides which one is named.
    for (const std::string_view option : options) {
        if (given.Given(option)) {
            return std::string(option) + " does not apply to " + std::string(command) +
                   ": each draw is priced under its own rules";
        }
    }
    return {};
}

}  // namespace betcalc
