#include "commands/command_line.h"

#include <algorithm>
#include <vector>

#include "arith/decimal_text.h"
#include "commands/draw_command.h"
#include "commands/history_command.h"
#include "commands/ticket_command.h"

namespace betcalc {
namespace {

// The box's text for the field: its argument, or the fixed text of a box the user cannot reach.
// Empty for a box that the command leaves out (the hits, for outcomes).
std::optional<std::string_view> BoxText(const Form& form, const bet::InputField& field,
                                        std::span<const std::string_view> arguments) {
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (form.arguments[i].field == &field) {
            return arguments[i];
        }
    }
    const auto hidden =
        std::find_if(form.hiddenBoxes.begin(), form.hiddenBoxes.end(),
                     [&field](const HiddenBox& box) { return box.field == &field; });
    if (hidden == form.hiddenBoxes.end()) {
        return std::nullopt;
    }
    return hidden->text;
}

// Reads the boxes in the window's exchange order, which stops at the first refused box.
void ReadValues(CommandLine& line, std::span<const std::string_view> arguments) {
    for (const bet::InputField* field : line.form->exchangeOrder) {
        const std::optional<std::string_view> box = BoxText(*line.form, *field, arguments);
        if (!box) {
            continue;
        }
        const std::string_view text = *box;
        const std::string name = std::string("argument ") + field->name;
        const std::optional<uint32_t> value = bet::ParseUnsignedDecimal(text);
        if (!value) {
            line.status = CommandStatus::kArgumentError;
            line.error = name + ": \"" + std::string(text) + "\" is not an unsigned decimal number";
            return;
        }
        if (!field->Accepts(*value)) {
            line.status = CommandStatus::kArgumentError;
            line.error = name + ": " + std::to_string(*value) + " is outside the range " +
                         std::to_string(field->min) + " to " + std::to_string(field->max);
            return;
        }
        line.values.Set(*field, *value);
    }
    line.status = CommandStatus::kQuery;
}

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
    std::vector<std::string_view> seen;

    void Fault(std::string message) {
        if (error.empty()) {
            error = std::move(message);
        }
    }

    // Reads the option at args[at]; returns how many arguments it took.
    size_t Read(std::span<const std::string_view> args, size_t at) {
        const std::string_view option = args[at];
        if (std::find(seen.begin(), seen.end(), option) != seen.end()) {
            Fault(std::string(option) + " is given twice");
        }
        seen.push_back(option);
        if (option == "--json") {
            options.json = true;
        } else if (option == "--classes") {
            options.classes = true;
        } else if (option == "--addon") {
            options.rules.addOn = true;
        } else if (option == "--pool-high") {
            options.rules.poolHigh = true;
        } else if (option == "--rules" || option == "--multiple" || option == "--draws" ||
                   option == "--from" || option == "--to") {
            if (at + 1 == args.size()) {
                Fault(std::string(option) + " needs a value");
                return 1;
            }
            const std::string_view value = args[at + 1];
            std::string fault;
            if (option == "--rules") {
                fault = ReadEdition(options.rules, value);
            } else if (option == "--multiple") {
                fault = ReadMultiple(options.rules, value);
            } else {
                (option == "--draws"  ? options.drawsFile
                 : option == "--from" ? options.from
                                      : options.to) = std::string(value);
            }
            if (!fault.empty()) {
                Fault(fault);
            }
            return 2;
        } else if (option != "--help") {
            Fault("unknown option " + std::string(option));
        }
        return 1;
    }
};

// What a command on real draws does not take.
std::string NotForDraws(const Options& options, std::string_view command,
                        std::initializer_list<std::string_view> options_) {
    for (const std::string_view option : options_) {
        if (options.Given(option)) {
            return std::string(option) + " does not apply to " + std::string(command) +
                   ": each draw is priced under its own rules";
        }
    }
    return {};
}

}  // namespace

bool Options::Given(std::string_view option) const {
    return std::find(given.begin(), given.end(), option) != given.end();
}

CommandLine ReadCommandLine(std::span<const std::string_view> all, HistoryAccess& history) {
    CommandLine line;
    OptionReader reader{line.options, {}, {}};
    std::vector<std::string_view> words;
    for (size_t at = 0; at < all.size();) {
        if (all[at].starts_with("--")) {
            at += reader.Read(all, at);
        } else {
            words.push_back(all[at++]);
        }
    }
    if (std::find(reader.seen.begin(), reader.seen.end(), "--help") != reader.seen.end()) {
        line.status = CommandStatus::kHelp;
        return line;
    }
    if (!reader.error.empty()) {
        line.error = reader.error;
        return line;
    }
    line.options.given.assign(reader.seen.begin(), reader.seen.end());
    if (line.options.drawsFile) {
        history.ReadFrom(*line.options.drawsFile);
    }
    if (line.options.rules.poolHigh && !bet::EditionTable(line.options.rules.edition).hasHighPool) {
        line.error = "--pool-high applies only to --rules 2026";
        return line;
    }
    const std::span<const std::string_view> args = words;
    size_t next = 0;
    if (next == args.size()) {
        line.error = "no form given";
        return line;
    }
    std::string_view formName = args[next++];
    if ((line.options.from || line.options.to) && formName != kHistoryCommand) {
        line.error = std::string(line.options.from ? "--from" : "--to") + " applies only to " +
                     std::string(kHistoryCommand);
        return line;
    }
    if (formName == kDrawCommand) {
        line.error = NotForDraws(line.options, kDrawCommand,
                                 {"--rules", "--pool-high", "--addon", "--multiple", "--classes"});
        if (line.error.empty()) {
            ReadDrawCommand(line, args.subspan(next), history);
        }
        return line;
    }
    if (formName == kHistoryCommand) {
        line.error =
            NotForDraws(line.options, kHistoryCommand, {"--rules", "--pool-high", "--classes"});
        if (line.error.empty()) {
            ReadHistoryCommand(line, args.subspan(next), history);
        }
        return line;
    }
    if (formName == kOutcomesCommand) {
        line.outcomes = true;
        if (line.options.classes) {
            line.error = "--classes does not apply to outcomes";
            return line;
        }
        if (next == args.size()) {
            line.error = "outcomes: no form given";
            return line;
        }
        formName = args[next++];
    }
    if (formName == kTicketCommand) {
        ReadTicketCommand(line, args.subspan(next), history);
        return line;
    }
    const auto form = std::find_if(Forms().begin(), Forms().end(),
                                   [formName](const Form& each) { return each.name == formName; });
    if (form == Forms().end()) {
        line.error = "unknown form " + std::string(formName);
        return line;
    }
    line.form = &*form;
    const std::span<const std::string_view> arguments = args.subspan(next);
    // The outcomes of a bet take its bet part alone, the leading arguments.
    const size_t expected = line.outcomes ? form->betArguments : form->arguments.size();
    if (arguments.size() != expected) {
        line.error = std::string(line.outcomes ? "outcomes " : "") + std::string(formName) +
                     " takes " + std::to_string(expected) + " arguments, not " +
                     std::to_string(arguments.size());
        return line;
    }
    ReadValues(line, arguments);
    return line;
}

}  // namespace betcalc
