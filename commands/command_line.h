// Reading betcalc's command line: options wherever they stand, the form, and each argument
// read as the form's window reads its box.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "arith/prize_rules.h"
#include "commands/forms.h"
#include "commands/history_access.h"

namespace betcalc {

// The command word before a form that asks for every outcome of its bet.
inline constexpr std::string_view kOutcomesCommand = "outcomes";

struct Options {
    bool json = false;
    bool classes = false;
    bet::PrizeRules rules;
    std::optional<std::string> drawsFile;  // --draws: the history to read instead of the carried
    std::optional<std::string> from;       // --from and --to: history's range, as written
    std::optional<std::string> to;
    std::vector<std::string> given;  // the options given, by name

    bool Given(std::string_view option) const;
};

enum class CommandStatus {
    kQuery,          // form and values ready
    kHelp,           // --help
    kUsageError,     // unknown or repeated option, unknown form, wrong argument count
    kArgumentError,  // an argument the window's data exchange would refuse
};

struct CommandLine {
    CommandStatus status = CommandStatus::kUsageError;
    Options options;
    const Form* form = nullptr;
    FieldValues values;
    std::string error;             // for the two error statuses
    bool outcomes = false;         // every outcome of the form's bet, in place of one query
    std::optional<Report> ticket;  // the ticket command's answer, in place of a form's query
    std::optional<bet::OutcomeTable> ticketTable;  // a ticket's outcomes, in place of a form's
};

// `args` excludes the program name. Options may stand before, between or after the words of
// the command; an option's value is the argument after it. The commands on real draws read
// the history through `history`.
CommandLine ReadCommandLine(std::span<const std::string_view> args, HistoryAccess& history);

}  // namespace betcalc
