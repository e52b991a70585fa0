/*
 * Reads the arguments from left to right into a CommandLine: options, an optional outcomes word,
 * then a form name with its numbers or the ticket word with the rest. ReadCommandLine returns at
 * the first problem with the error text filled in; its own error returns leave the status at its
 * initial value, while ReadValues sets it. The argument count must be checked before ReadValues,
 * because BoxText pairs arguments with the form's fields by index.
 */
#include "command_line.h"

#include <algorithm>

#include "arith/decimal_text.h"
#include "ticket_command.h"

namespace betcalc {
namespace {

// The box's text for the field: its argument, or the fixed text of a box the user cannot reach.
// Empty for a box that the command leaves out (the hits, for outcomes).
std::optional<std::string_view> BoxText(const Form& form, const bet::InputField& field,
                                        std::span<const std::string_view> arguments) {
    // Fields are matched by address, not by name, so the form's tables must point to the same
    // InputField objects. For outcomes only the leading arguments are given, and a later field
    // falls through to the hidden boxes.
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
            // A box left out keeps whatever line.values holds for it initially and is no error.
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
        // Values accepted before a refused box stay set, so only the kQuery status says that the
        // set is complete.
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
            // Puts the separator before each name but the first.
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
    // Text that is no number and a number out of range share one message. On either, the rules
    // keep their earlier multiple.
    if (!multiple || !bet::kMultiple.Accepts(*multiple)) {
        return "--multiple: \"" + std::string(text) + "\" is not a whole number from " +
               std::to_string(bet::kMultiple.min) + " to " + std::to_string(bet::kMultiple.max);
    }
    rules.multiple = static_cast<int32_t>(*multiple);
    return {};
}

}  // namespace

CommandLine ReadCommandLine(std::span<const std::string_view> args) {
    CommandLine line;
    size_t next = 0;
    // The first argument without leading dashes ends the options, so one placed after the form
    // name is counted as an argument of the form.
    for (; next < args.size() && args[next].starts_with("--"); ++next) {
        const std::string_view option = args[next];
        if (option == "--help") {
            line.status = CommandStatus::kHelp;
            return line;
        }
        if (option == "--json") {
            line.options.json = true;
        } else if (option == "--classes") {
            line.options.classes = true;
        } else if (option == "--addon") {
            line.options.rules.addOn = true;
        } else if (option == "--pool-high") {
            line.options.rules.poolHigh = true;
        } else if (option == "--rules" || option == "--multiple") {
            // This step moves to the value and the loop's own step moves past it: in "--multiple 5
            // name" next goes from 0 to 1, then to 2. The value is taken even if it starts with
            // dashes.
            if (++next == args.size()) {
                line.error = std::string(option) + " needs a value";
                return line;
            }
            line.error = option == "--rules" ? ReadEdition(line.options.rules, args[next])
                                             : ReadMultiple(line.options.rules, args[next]);
            if (!line.error.empty()) {
                return line;
            }
        } else {
            line.error = "unknown option " + std::string(option);
            return line;
        }
    }
    // Checked only after all options are read, so --pool-high may stand before the --rules it
    // depends on.
    if (line.options.rules.poolHigh && !bet::EditionTable(line.options.rules.edition).hasHighPool) {
        line.error = "--pool-high applies only to --rules 2026";
        return line;
    }
    if (next == args.size()) {
        line.error = "no form given";
        return line;
    }
    std::string_view formName = args[next++];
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
    // Reached with or without the outcomes word; line.outcomes, already set, tells the two apart.
    if (formName == kTicketCommand) {
        ReadTicketCommand(line, args.subspan(next));
        return line;
    }
    // Iterators from separate calls are compared and the line keeps a pointer to the element, so
    // Forms() must return the same lasting container each time.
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
