// The four forms betcalc knows: their arguments, the window's order of reading them, the
// query that turns the values into a report, and the table of every outcome of a bet.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "arith/bet_outcomes.h"
#include "arith/input_field.h"
#include "arith/prize_rules.h"
#include "commands/report.h"

namespace betcalc {

struct Argument {
    const bet::InputField* field;
    std::string_view meaning;
};

// A box the user cannot reach, whose text is fixed.
struct HiddenBox {
    const bet::InputField* field;
    std::string_view text;
};

// Values read so far, by field.
class FieldValues {
  public:
    void Set(const bet::InputField& field, uint32_t value) { values_.emplace_back(&field, value); }
    uint32_t operator[](const bet::InputField& field) const;

  private:
    std::vector<std::pair<const bet::InputField*, uint32_t>> values_;
};

// A query's answer before its classes are written, or the window's refusal.
using FormAnswer = std::variant<Report, Refusal>;

struct Form {
    std::string_view name;
    std::span<const Argument> arguments;  // in the order of the command line
    std::span<const bet::InputField* const> exchangeOrder;
    std::span<const HiddenBox> hiddenBoxes;
    FormAnswer (*query)(const FieldValues& values, const bet::PrizeRules& rules);
    // The leading arguments that give the bet alone, without the hits of a draw.
    size_t betArguments;
    bet::OutcomeTable (*outcomes)(const FieldValues& values, const bet::PrizeRules& rules);
};

std::span<const Form> Forms();

}  // namespace betcalc
