/*
 * Routes an outcomes request by its first word: the ticket and wheel words go to their own
 * readers, and any other word is left to the form reader.
 */
#include "commands/outcomes_command.h"

#include "commands/form_command.h"
#include "commands/ticket_command.h"
#include "commands/wheel_command.h"

namespace betcalc {

RequestRead ReadOutcomesRequest(std::span<const std::string_view> arguments,
                                const Options& options) {
    if (options.classes) {
        return UsageError{"--classes does not apply to outcomes"};
    }
    if (arguments.empty()) {
        return UsageError{"outcomes: no form given"};
    }
    if (arguments.front() == kTicketCommand) {
        // The word is dropped here, while the form reader below gets it too: "compound 7 3"
        // arrives there as three arguments.
        return ReadTicketOutcomesRequest(arguments.subspan(1), options);
    }
    if (arguments.front() == kWheelCommand) {
        return ReadWheelOutcomesRequest(arguments.subspan(1), options);
    }
    return ReadFormOutcomesRequest(arguments, options);
}

}  // namespace betcalc
