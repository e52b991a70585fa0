/*
 * Builds the outcomes answer as text from its JSON values: a row per outcome, the totals, and the
 * estimate's lines if there are any.
 */
#include "cli/outcomes_text.h"

#include "cli/value_text.h"

namespace betcalc {

std::string OutcomesText(const json::Object& values) {
    std::string text;
    for (const json::Value& item : Items(values, "outcomes")) {
        const json::Object& outcome = *item.As<json::Object>();
        text += Cell(outcome, "hit_type") + '\t' + Cell(outcome, "draws") + '\t' +
                Cell(outcome, "odds") + '\t' + Cell(outcome, "prize") + '\n';
    }
    text += "draws\t" + Cell(values, "draws") + "\nwinning_draws\t" +
            Cell(values, "winning_draws") + "\nwinning_odds\t" + Cell(values, "winning_odds") +
            '\n';
    // Three cases: without the key the text ends at the totals; a value that is not an object,
    // such as null, keeps the three estimate lines with a dash for the range; an object gives
    // "first last".
    const json::Value* from = values.Find("estimated_from");
    if (from == nullptr) {
        return text;
    }
    std::string drawn = "-";
    if (const auto* range = from->As<json::Object>()) {
        drawn = Cell(*range, "first") + ' ' + Cell(*range, "last");
    }
    return text + "expected_yuan\t" + Cell(values, "expected_yuan") + "\nreturn_rate\t" +
           Cell(values, "return_rate") + "\nestimated_from\t" + drawn + '\n';
}

}  // namespace betcalc
