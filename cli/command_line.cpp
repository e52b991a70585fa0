#include "command_line.h"

#include <algorithm>

#include "arith/decimal_text.h"
#include "ticket_command.h"

namespace betcalc {
namespace {

// The box's text for the field: its argument, or the fixed text of a box the user cannot reach.
std::string_view BoxText(const Form& form, const bet::InputField& field,
                         std::span<const std::string_view> arguments) {
    for (size_t i = 0; i < form.arguments.size(); ++i) {
        if (form.arguments[i].field == &field) {
            return arguments[i];
        }
    }
    const auto hidden =
        std::find_if(form.hiddenBoxes.begin(), form.hiddenBoxes.end(),
                     [&field](const HiddenBox& box) { return box.field == &field; });
    return hidden->text;
}

// Reads the boxes in the window's exchange order, which stops at the first refused box.
void ReadValues(CommandLine& line, std::span<const std::string_view> arguments) {
    for (const bet::InputField* field : line.form->exchangeOrder) {
        const std::string_view text = BoxText(*line.form, *field, arguments);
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

}  // namespace

CommandLine ReadCommandLine(std::span<const std::string_view> args) {
    CommandLine line;
    size_t next = 0;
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
        } else {
            line.error = "unknown option " + std::string(option);
            return line;
        }
    }
    if (next == args.size()) {
        line.error = "no form given";
        return line;
    }
    const std::string_view formName = args[next++];
    if (formName == kTicketCommand) {
        ReadTicketCommand(line, args.subspan(next));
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
    if (arguments.size() != form->arguments.size()) {
        line.error = std::string(formName) + " takes " + std::to_string(form->arguments.size()) +
                     " arguments, not " + std::to_string(arguments.size());
        return line;
    }
    ReadValues(line, arguments);
    return line;
}

}  // namespace betcalc
