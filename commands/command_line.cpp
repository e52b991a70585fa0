/*
 * Turns the words of a command line into a request, a request for help or an error, together with
 * the options. ReadCommandLine makes one pass that parts the options from the other words;
 * ReadWords then checks the options against each other, and ReadRequest checks them against the
 * command, whose own reader gets the remaining words. The options must all be read before they are
 * judged together, since they may stand anywhere. Faults are returned as values, and the first one
 * found is reported.
 */
#include "commands/command_line.h"

#include <algorithm>
#include <vector>

#include "arith/decimal_text.h"
#include "commands/draw_command.h"
#include "commands/form_command.h"
#include "commands/history_command.h"
#include "commands/outcomes_command.h"
#include "commands/pick_command.h"
#include "commands/stats_command.h"
#include "commands/ticket_command.h"
#include "commands/wheel_command.h"

namespace betcalc {
namespace {

// The error for a name no edition has, else empty.
std::string ReadEdition(bet::PrizeRules& rules, std::string_view name) {
    const std::optional<bet::Edition> edition = bet::EditionNamed(name);
    if (!edition) {
        std::string names;
        for (const bet::PrizeEdition& each : bet::kEditions) {
            names += names.empty() ? "" : ", ";
            names += each.name;
        }
        return "--rules: no edition \"" + std::string(name) + "\"; the editions are " + names;
    }
    rules.edition = *edition;
    return {};
}

// A text that is no number and a number out of range give the same message. Past the range check
// the cast to int32_t loses nothing, and after a refusal rules stays as it was.
std::string ReadMultiple(bet::PrizeRules& rules, std::string_view text) {
    const std::optional<uint32_t> multiple = bet::ParseUnsignedDecimal(text);
    if (!multiple || !bet::kMultiple.Accepts(*multiple)) {
        return "--multiple: \"" + std::string(text) + "\" is not a whole number from " +
               std::to_string(bet::kMultiple.min) + " to " + std::to_string(bet::kMultiple.max);
    }
    rules.multiple = static_cast<int32_t>(*multiple);
    return {};
}

// The options of the command line, each read once; the first fault is kept, and the reading
// goes on so that --json is known also when an option before it is wrong.
struct OptionReader {
    Options& options;
    std::string error;
    std::string_view kind;
    std::vector<std::string_view> seen;

    void Fault(std::string message, std::string_view ofKind = {}) {
        if (error.empty()) {
            error = std::move(message);
            kind = ofKind;
        }
    }

    // Reads the option at args[at]; returns how many arguments it took.
    size_t Read(std::span<const std::string_view> args, size_t at) {
        const std::string_view option = args[at];
        if (std::find(seen.begin(), seen.end(), option) != seen.end()) {
            Fault(std::string(option) + " is given twice");
        }
        // Recorded even for a repeated or unknown option; ReadCommandLine looks here for --help.
        seen.push_back(option);
        if (option == "--json") {
            options.json = true;
        } else if (option == "--classes") {
            options.classes = true;
        } else if (option == "--chart") {
            options.chart = true;
        } else if (option == "--addon") {
            options.rules.addOn = true;
        } else if (option == "--pool-high") {
            options.rules.poolHigh = true;
        } else if (option == "--rules" || option == "--multiple" || option == "--draws" ||
                   option == "--from" || option == "--to" || option == "--include" ||
                   option == "--exclude" || option == "--shape" || option == kGuaranteeOption) {
            // Only the end of the line counts as a missing value: a next word that starts with
            // "--" is taken as the value. Returning 1 keeps the position within the arguments.
            if (at + 1 == args.size()) {
                Fault(std::string(option) + " needs a value");
                return 1;
            }
            const std::string_view value = args[at + 1];
            std::string fault;
            std::string_view faultKind;
            if (option == "--rules") {
                fault = ReadEdition(options.rules, value);
                faultKind = kNoEdition;
            } else if (option == "--multiple") {
                fault = ReadMultiple(options.rules, value);
                faultKind = kBadMultiple;
            } else {
                (option == "--draws"          ? options.drawsFile
                 : option == "--from"         ? options.from
                 : option == "--to"           ? options.to
                 : option == "--include"      ? options.include
                 : option == "--exclude"      ? options.exclude
                 : option == kGuaranteeOption ? options.guarantee
                                              : options.shape) = std::string(value);
            }
            if (!fault.empty()) {
                Fault(fault, faultKind);
            }
            return 2;
        } else if (option != "--help") {
            Fault("unknown option " + std::string(option));
        }
        return 1;
    }
};

// The command's own reader, by the word that names it; the forms' names come after these.
struct Command {
    std::string_view word;
    RequestRead (*read)(std::span<const std::string_view> arguments, const Options& options);
};

// Matched before the forms, so a form with one of these words as its name could not be reached.
constexpr Command kCommands[] = {
    {kDrawCommand, ReadDrawRequest},         {kHistoryCommand, ReadHistoryRequest},
    {kOutcomesCommand, ReadOutcomesRequest}, {kStatsCommand, ReadStatsRequest},
    {kPickCommand, ReadPickRequest},         {kTicketCommand, ReadTicketRequest},
    {kWheelCommand, ReadWheelRequest},
};

RequestRead ReadRequest(std::span<const std::string_view> args, const Options& options) {
    if (args.empty()) {
        return UsageError{"no form given"};
    }
    const std::string_view name = args.front();
    if ((options.from || options.to) && name != kHistoryCommand && name != kStatsCommand) {
        return UsageError{std::string(options.from ? "--from" : "--to") + " applies only to " +
                          std::string(kHistoryCommand) + " and " + std::string(kStatsCommand)};
    }
    if (options.chart && name != kStatsCommand) {
        return UsageError{"--chart applies only to " + std::string(kStatsCommand)};
    }
    if ((options.include || options.exclude || options.shape) && name != kPickCommand) {
        return UsageError{"--include, --exclude and --shape apply only to " +
                          std::string(kPickCommand)};
    }
    // The wheel is also reached as "outcomes wheel", so the second word counts too, looked at only
    // when there is one.
    const bool wheel = name == kWheelCommand ||
                       (name == kOutcomesCommand && args.size() > 1 && args[1] == kWheelCommand);
    if (options.guarantee && !wheel) {
        return UsageError{std::string(kGuaranteeOption) + " applies only to " +
                          std::string(kWheelCommand)};
    }
    for (const Command& command : kCommands) {
        if (command.word == name) {
            // The command's word is cut off here, whereas ReadFormRequest below gets it as well,
            // since there it names the form.
            return command.read(args.subspan(1), options);
        }
    }
    return ReadFormRequest(args, options);
}

Reading Widened(RequestRead read) {
    // The visit rebuilds whichever alternative is held as a Reading. `each` is a named reference,
    // so it needs std::move to be moved rather than copied.
    return std::visit([](auto&& each) -> Reading { return std::move(each); }, std::move(read));
}

Reading ReadWords(Options& options, const OptionReader& reader,
                  std::span<const std::string_view> words) {
    if (!reader.error.empty()) {
        return UsageError{reader.error, reader.kind};
    }
    options.given.assign(reader.seen.begin(), reader.seen.end());
    // Possible only now that all options are read: --pool-high may come before the --rules that
    // allows it.
    if (options.rules.poolHigh && !bet::EditionTable(options.rules.edition).hasHighPool) {
        return UsageError{"--pool-high applies only to --rules 2026"};
    }
    RequestRead read = ReadRequest(words, options);
    const Request* request = std::get_if<Request>(&read);
    // Whether a request uses the history is asked once it has been read, so a fault in its
    // arguments is reported ahead of this one.
    if (request && options.drawsFile && HistoryUseOf(*request) == HistoryUse::kNone) {
        return UsageError{"--draws does not apply: the command reads no draw history"};
    }
    return Widened(std::move(read));
}

}  // namespace

CommandLine ReadCommandLine(std::span<const std::string_view> all) {
    CommandLine line{{}, UsageError{}};
    // The reader writes straight into line.options, so --json and the rest are there for the
    // caller also when line.read ends as an error.
    OptionReader reader{line.options, {}, {}, {}};
    std::vector<std::string_view> words;
    // Read returns 1, or 2 for an option with its value, so the loop always moves on. With
    // "--rules 2026 ticket", `at` goes 0, 2, 3 and words holds just "ticket".
    for (size_t at = 0; at < all.size();) {
        if (all[at].starts_with("--")) {
            at += reader.Read(all, at);
        } else {
            words.push_back(all[at++]);
        }
    }
    // Looked for ahead of the reader's error, so --help wins over an unknown or repeated option
    // elsewhere on the line.
    if (std::find(reader.seen.begin(), reader.seen.end(), "--help") != reader.seen.end()) {
        line.read = HelpRequest{};
        return line;
    }
    line.read = ReadWords(line.options, reader, words);
    return line;
}

}  // namespace betcalc
