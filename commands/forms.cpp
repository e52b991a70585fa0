/*
 * Sets up the table that lets the command code treat the four forms alike. Each row joins a form's
 * name, arguments, exchange order and hidden boxes to one function that answers a query and one
 * that lists the outcomes. Those functions pick their fields out of FieldValues, call the bet's
 * own calculation and, for a query, turn the result into a report or a refusal. Fields are
 * recognized by address, so the arguments, the boxes and the functions must all refer to the same
 * field constants.
 */
#include "commands/forms.h"

#include <algorithm>
#include <array>

#include "compound/compound_bet.h"
#include "compound/compound_outcomes.h"
#include "front_banker/front_banker_bet.h"
#include "front_banker/front_banker_outcomes.h"
#include "mixed_banker/mixed_banker_bet.h"
#include "mixed_banker/mixed_banker_outcomes.h"
#include "rear_banker/rear_banker_bet.h"
#include "rear_banker/rear_banker_outcomes.h"

namespace betcalc {

uint32_t FieldValues::operator[](const bet::InputField& field) const {
    // Searches by the field's address. A field that was never set reads as 0, so a caller cannot
    // tell it from one set to 0.
    const auto found = std::find_if(values_.begin(), values_.end(),
                                    [&field](const auto& entry) { return entry.first == &field; });
    return found == values_.end() ? 0 : found->second;
}

namespace {

using namespace bet;

FormAnswer CompoundReport(const FieldValues& values, const PrizeRules& rules) {
    const CompoundResult result =
        QueryCompoundBet(values[kCompoundBasicCount], values[kCompoundSpecialCount], rules);
    // For a refused bet only the message is used; the counts and texts are left unread.
    if (result.outcome != CompoundOutcome::kComputed) {
        return betcalc::Refused(std::string(result.message));
    }
    Report report;
    report.values = {{"bets", result.bets}, {"cost", result.costYuan}};
    // One index runs through kPrizeTable, the prize texts and the cell classes, so the three must
    // keep the same order and length.
    for (size_t cell = 0; cell < kPrizeTable.size(); ++cell) {
        std::string name =
            MatchClassName(kPrizeTable[cell].basicHits, kPrizeTable[cell].specialHits);
        // The name must be added here before the next statement moves it away; in the other order
        // the value would lose its key.
        report.values.Add(name, result.texts.prizes[cell]);
        report.classes.push_back({std::move(name), result.cellClasses[cell]});
    }
    return report;
}

// Shared by the three banker forms, whose queries return the same result type, so their reports
// have the same keys in the same order.
FormAnswer BankerReport(const BankerBetResult& result) {
    if (result.outcome != QueryOutcome::kComputed) {
        return betcalc::Refused(std::string(result.message));
    }
    Report report;
    report.values = {{"bet_type", result.texts.betType},
                     {"hit_type", result.texts.hitType},
                     {"bets", result.bets},
                     {"cost", result.costYuan},
                     {"prize", result.texts.prize}};
    // A banker query is about one set of hits, so its classes form a single entry that needs no
    // name, where the compound report names one for each cell.
    report.classes.push_back({"", result.classes});
    return report;
}

FormAnswer FrontReport(const FieldValues& values, const PrizeRules& rules) {
    // The members are named because they are all plain counts, and two swapped by position would
    // still compile. Designated initializers must keep the order in which the struct declares its
    // members.
    return BankerReport(QueryFrontBankerBet(
        {
            .bankerCount = values[kFrontBankerCount],
            .dragCount = values[kFrontDragCount],
            .specialCount = values[kFrontSpecialCount],
            .bankerHits = values[kFrontBankerHits],
            .dragHits = values[kFrontDragHits],
            .specialHits = values[kFrontSpecialHits],
        },
        rules));
}

// No count of bankers is passed, since this form has exactly one special banker; only whether it
// was drawn is asked.
FormAnswer RearReport(const FieldValues& values, const PrizeRules& rules) {
    return BankerReport(QueryRearBankerBet(
        {
            .basicCount = values[kRearBasicCount],
            .dragCount = values[kRearDragCount],
            .basicHits = values[kRearBasicHits],
            .bankerHits = values[kRearBankerHits],
            .dragHits = values[kRearDragHits],
        },
        rules));
}

FormAnswer MixedReport(const FieldValues& values, const PrizeRules& rules) {
    return BankerReport(QueryMixedBankerBet(
        {
            .frontBankerCount = values[kMixedFrontBankerCount],
            .frontDragCount = values[kMixedFrontDragCount],
            .rearBankerCount = values[kMixedRearBankerCount],
            .rearDragCount = values[kMixedRearDragCount],
            .frontBankerHits = values[kMixedFrontBankerHits],
            .frontDragHits = values[kMixedFrontDragHits],
            .rearBankerHits = values[kMixedRearBankerHits],
            .rearDragHits = values[kMixedRearDragHits],
        },
        rules));
}

// The outcome functions read only the fields of the bet. The hits are unset for this command and
// would read as 0.
OutcomeTable CompoundTable(const FieldValues& values, const PrizeRules& rules) {
    return CompoundOutcomes(values[kCompoundBasicCount], values[kCompoundSpecialCount], rules);
}

OutcomeTable FrontTable(const FieldValues& values, const PrizeRules& rules) {
    return FrontBankerOutcomes(values[kFrontBankerCount], values[kFrontDragCount],
                               values[kFrontSpecialCount], rules);
}

OutcomeTable RearTable(const FieldValues& values, const PrizeRules& rules) {
    return RearBankerOutcomes(values[kRearBasicCount], values[kRearDragCount], rules);
}

OutcomeTable MixedTable(const FieldValues& values, const PrizeRules& rules) {
    // Four counts are read though the user gives three, as the rear banker's comes from the hidden
    // box here too.
    return MixedBankerOutcomes(values[kMixedFrontBankerCount], values[kMixedFrontDragCount],
                               values[kMixedRearBankerCount], values[kMixedRearDragCount], rules);
}

// The order is that of the command line, and the fields of the bet must come before any hits,
// because the outcomes command takes the leading arguments alone.
constexpr std::array kCompoundArguments{
    Argument{&kCompoundBasicCount, "basic numbers chosen"},
    Argument{&kCompoundSpecialCount, "special numbers chosen"},
};

// The first three describe the bet and the last three the hits, which is why the form's row below
// says 3.
constexpr std::array kFrontArguments{
    Argument{&kFrontBankerCount, "basic bankers"},
    Argument{&kFrontDragCount, "basic drags"},
    Argument{&kFrontSpecialCount, "special numbers"},
    Argument{&kFrontBankerHits, "drawn numbers among the bankers"},
    Argument{&kFrontDragHits, "drawn numbers among the drags"},
    Argument{&kFrontSpecialHits, "drawn special numbers"},
};

// Two for the bet, then three for the hits.
constexpr std::array kRearArguments{
    Argument{&kRearBasicCount, "basic numbers"},
    Argument{&kRearDragCount, "special drags (besides the one special banker)"},
    Argument{&kRearBasicHits, "drawn basic numbers"},
    Argument{&kRearBankerHits, "1 when the special banker is drawn"},
    Argument{&kRearDragHits, "drawn numbers among the special drags"},
};

// The rear banker count is left out here and supplied by the hidden box, so the bet part is three
// arguments long.
constexpr std::array kMixedArguments{
    Argument{&kMixedFrontBankerCount, "front bankers"},
    Argument{&kMixedFrontDragCount, "front drags"},
    Argument{&kMixedRearDragCount, "rear drags (besides the one rear banker)"},
    Argument{&kMixedFrontBankerHits, "drawn numbers among the front bankers"},
    Argument{&kMixedFrontDragHits, "drawn numbers among the front drags"},
    Argument{&kMixedRearBankerHits, "1 when the rear banker is drawn"},
    Argument{&kMixedRearDragHits, "drawn numbers among the rear drags"},
};

// Kept as text, not as a number, so that it goes through the same parsing and range check as a
// typed argument.
constexpr std::array kMixedHiddenBoxes{HiddenBox{&kMixedRearBankerCount, "1"}};

// The number in each row is how many leading arguments make up the bet, and must change with the
// argument list: `mixed` takes 7 arguments for a query and 3 for its outcomes. The rows refer to
// the arrays above, which are static and so outlast any request.
constexpr std::array kForms{
    Form{"compound",
         kCompoundArguments,
         kCompoundExchangeOrder,
         {},
         CompoundReport,
         2,
         CompoundTable},
    Form{"front", kFrontArguments, kFrontExchangeOrder, {}, FrontReport, 3, FrontTable},
    Form{"rear", kRearArguments, kRearExchangeOrder, {}, RearReport, 2, RearTable},
    Form{"mixed", kMixedArguments, kMixedExchangeOrder, kMixedHiddenBoxes, MixedReport, 3,
         MixedTable},
};

}  // namespace

// The span views a static array, so pointers to its forms stay valid for the whole run.
std::span<const Form> Forms() {
    return kForms;
}

}  // namespace betcalc
