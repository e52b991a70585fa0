/*
 * Turns box texts into arguments first and validates them in a second pass, since the check
 * follows the window's order, not the order of the arguments. The first refusal ends the work, so
 * a caller gets either the arguments or one refused field with its message.
 */
#include "exchange.h"

#include <algorithm>

#include "arith/decimal_text.h"
#include "arith/exchange_messages.h"
#include "arith/input_method_text.h"

namespace web {

Exchange ReadBoxes(const betcalc::Form& form, std::span<const std::string> texts) {
    Exchange exchange;
    for (size_t i = 0; i < form.arguments.size(); ++i) {
        // A box beyond the end of `texts` counts as empty: two texts for three arguments leave the
        // third "".
        exchange.arguments.push_back(bet::PlainInputText(i < texts.size() ? texts[i] : ""));
    }
    const auto textOf = [&](const bet::InputField* field) -> std::string_view {
        for (size_t i = 0; i < form.arguments.size(); ++i) {
            if (form.arguments[i].field == field) {
                return exchange.arguments[i];
            }
        }
        const auto hidden =
            std::find_if(form.hiddenBoxes.begin(), form.hiddenBoxes.end(),
                         [field](const betcalc::HiddenBox& box) { return box.field == field; });
        return hidden->text;
    };
    for (const bet::InputField* field : form.exchangeOrder) {
        const std::optional<uint32_t> value = bet::ParseUnsignedDecimal(textOf(field));
        if (!value) {
            exchange.message = bet::NotAnUnsignedNumberMessage();
        } else if (!field->Accepts(*value)) {
            exchange.message = bet::UnsignedOutOfRangeMessage(field->min, field->max);
        } else {
            continue;
        }
        exchange.refusedField = field->name;
        // Drops the texts already read, so a refusal never carries a partly checked argument list.
        exchange.arguments.clear();
        return exchange;
    }
    return exchange;
}

}  // namespace web
