/*
 * Reads a form's name and arguments into checked field values, and later runs the form's query or
 * its outcomes on them. ReadForm finds the form and checks the number of arguments, then
 * ReadValues takes the boxes one by one, with BoxText supplying each one's text. An unknown form
 * or a wrong count is a usage error; a box with bad text is an argument error.
 */
#include "commands/form_command.h"

#include <algorithm>
#include <optional>
#include <string>

#include "arith/decimal_text.h"
#include "commands/outcomes_values.h"

namespace betcalc {
namespace {

// The box's text for the field: its argument, or the fixed text of a box the user cannot reach.
// Empty for a box that the command leaves out (the hits, for outcomes).
std::optional<std::string_view> BoxText(const Form& form, const bet::InputField& field,
                                        std::span<const std::string_view> arguments) {
    // Only the arguments given are searched, so for outcomes the hits find no match. There must be
    // no more of them than form.arguments, which ReadForm checks beforehand. Fields are matched by
    // address, so two with equal contents stay distinct.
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

struct ValuesRead {
    FieldValues values;
    std::optional<ArgumentError> error;
};

// Reads the boxes in the window's exchange order, which stops at the first refused box.
ValuesRead ReadValues(const Form& form, std::span<const std::string_view> arguments) {
    ValuesRead read;
    // With two bad arguments, the error names the one whose box comes first in this order, which
    // need not be the first on the command line.
    for (const bet::InputField* field : form.exchangeOrder) {
        const std::optional<std::string_view> box = BoxText(form, *field, arguments);
        // A box without text stays unset, and FieldValues reads an unset field as 0.
        if (!box) {
            continue;
        }
        const std::string_view text = *box;
        const std::string name = std::string("argument ") + field->name;
        const std::optional<uint32_t> value = bet::ParseUnsignedDecimal(text);
        if (!value) {
            read.error = ArgumentError{name + ": \"" + std::string(text) +
                                       "\" is not an unsigned decimal number"};
            return read;
        }
        if (!field->Accepts(*value)) {
            read.error =
                ArgumentError{name + ": " + std::to_string(*value) + " is outside the range " +
                              std::to_string(field->min) + " to " + std::to_string(field->max)};
            return read;
        }
        // Reached only by a value that parsed and lies in the field's range, so the queries
        // receive no other.
        read.values.Set(*field, *value);
    }
    return read;
}

// `error` is about the command's shape and leaves the form null; a bad box is reported inside
// `values` instead. Callers must check both before using the form.
struct FormRead {
    const Form* form = nullptr;
    ValuesRead values;
    std::optional<UsageError> error;
};

// The outcomes of a bet take its bet part alone, the leading arguments.
FormRead ReadForm(std::span<const std::string_view> words, bool outcomes) {
    // The span must not be empty, since front() has no check of its own.
    const std::string_view name = words.front();
    const auto form = std::find_if(Forms().begin(), Forms().end(),
                                   [name](const Form& each) { return each.name == name; });
    // Separate calls of Forms() view the same static array, so their iterators can be compared.
    if (form == Forms().end()) {
        return {nullptr, {}, UsageError{"unknown form " + std::string(name)}};
    }
    const std::span<const std::string_view> arguments = words.subspan(1);
    // For example, `front` takes all 6 arguments, while `outcomes front` takes the leading 3.
    const size_t expected = outcomes ? form->betArguments : form->arguments.size();
    if (arguments.size() != expected) {
        return {nullptr,
                {},
                UsageError{std::string(outcomes ? "outcomes " : "") + std::string(name) +
                           " takes " + std::to_string(expected) + " arguments, not " +
                           std::to_string(arguments.size())}};
    }
    // The pointer leads into the static table of forms, so the request can keep it.
    return {&*form, ReadValues(*form, arguments), std::nullopt};
}

}  // namespace

RequestRead ReadFormRequest(std::span<const std::string_view> words, const Options& options) {
    FormRead read = ReadForm(words, false);
    if (read.error) {
        return *read.error;
    }
    if (read.values.error) {
        return *read.values.error;
    }
    return FormRequest{read.form, std::move(read.values.values), options.rules, options.classes};
}

RequestRead ReadFormOutcomesRequest(std::span<const std::string_view> words,
                                    const Options& options) {
    FormRead read = ReadForm(words, true);
    if (read.error) {
        return *read.error;
    }
    if (read.values.error) {
        return *read.values.error;
    }
    return FormOutcomesRequest{read.form, std::move(read.values.values), options.rules};
}

Outcome Answer(const FormRequest& request) {
    const FormAnswer answer = request.form->query(request.values, request.rules);
    // Values that are each in range can still be refused together by the form's query.
    if (const auto* refusal = std::get_if<Refusal>(&answer)) {
        return *refusal;
    }
    return AnswerValues(std::get<Report>(answer), request.classes);
}

Outcome Answer(const FormOutcomesRequest& request, const bet::DrawHistory* history) {
    // The history may be null and is passed on as it is.
    return OutcomesAnswer(request.form->outcomes(request.values, request.rules), request.rules,
                          history);
}

}  // namespace betcalc
