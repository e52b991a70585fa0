/*
 * Turns a draw's JSON values into tab-separated text. The two number arrays become a bet::Draw so
 * that DrawNotation can write them on one line. Single facts go out as key and value, the levels
 * as a table in between.
 */
#include "cli/draw_text.h"

#include <vector>

#include "cli/value_text.h"
#include "ticket/ticket_notation.h"

namespace betcalc {
namespace {

// Each item must hold an int64_t that fits 32 bits: the pointer from As is dereferenced and the
// value narrowed without a check.
std::vector<int32_t> Numbers(const json::Array& items) {
    std::vector<int32_t> numbers;
    for (const json::Value& item : items) {
        numbers.push_back(static_cast<int32_t>(*item.As<int64_t>()));
    }
    return numbers;
}

}  // namespace

std::string DrawText(const json::Object& values) {
    const bet::Draw numbers{Numbers(Items(values, "basic")), Numbers(Items(values, "special"))};
    std::string text = "draw\t" + Cell(values, "draw") + "\ndate\t" + Cell(values, "date") +
                       "\nnumbers\t" + bet::DrawNotation(numbers) + "\nrules\t" +
                       Cell(values, "rules") + "\npool_high\t" + Cell(values, "pool_high") +
                       "\nlevel\twinners\tyuan\taddon_winners\taddon_yuan\n";
    // The cells follow the column names in the header line above, so a new column has to be added
    // in both places.
    for (const json::Value& item : Items(values, "levels")) {
        const json::Object& level = *item.As<json::Object>();
        text += Cell(level, "level") + '\t' + Cell(level, "winners") + '\t' + Cell(level, "yuan") +
                '\t' + Cell(level, "addon_winners") + '\t' + Cell(level, "addon_yuan") + '\n';
    }
    return text + "sales\t" + Cell(values, "sales") + "\npool\t" + Cell(values, "pool") + '\n';
}

}  // namespace betcalc
