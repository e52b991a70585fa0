/*
 * Describes four calculator forms as constant data and brings the core's query functions into one
 * shape: values in exchange order go in, a CoreAnswer comes out. The function behind `answer`
 * arranges the values as the core wants them, runs the query and widens the UTF-8 texts in the
 * order of resultFields. The one behind `compute` runs the same query and keeps just the outcome.
 * Values are matched to boxes by index, so boxes, opening, dearestEvaluated and largest must be
 * changed together.
 */
#include "tests/windows/support/calculator_forms.h"

#include "afx/string.h"
#include "compound/compound_bet.h"
#include "front_banker/front_banker_bet.h"
#include "mixed_banker/mixed_banker_bet.h"
#include "rear_banker/rear_banker_bet.h"

#include <stdexcept>

namespace forms {
namespace {

std::wstring Wide(std::string_view utf8) {
    return CString::FromUtf8(utf8).str();
}

// Bet type, hit type, single bets, cost, prize.
const std::vector<int> kBankerResultFields{1034, 1035, 1036, 1037, 1038};

// Shared by the three banker forms, whose results have the same type. The values are handed on
// unchanged as `kept`, whatever the outcome.
CoreAnswer BankerAnswer(const bet::BankerBetResult& result, const Values& values) {
    CoreAnswer answer;
    answer.message = Wide(result.message);
    answer.kept = values;
    switch (result.outcome) {
        case bet::QueryOutcome::kOutOfRange:
            // Callers must refuse such values themselves before asking the core, so this outcome
            // is an error in the caller and not an answer to show.
            throw std::logic_error("a value outside its box's range reached the core");
        case bet::QueryOutcome::kCheckFailed:
            answer.kind = Answer::kCheckFailed;
            // Leaves before the texts are added, so `shown` is empty after a failed check. Over
            // the cap the texts are still filled in.
            return answer;
        case bet::QueryOutcome::kOverCap:
            answer.kind = Answer::kOverCap;
            break;
        case bet::QueryOutcome::kComputed:
            answer.kind = Answer::kComputed;
            break;
    }
    const bet::BankerBetTexts& texts = result.texts;
    // The order must follow kBankerResultFields: the fourth text, the cost, belongs to 1037.
    for (const std::string* text :
         {&texts.betType, &texts.hitType, &texts.betCount, &texts.cost, &texts.prize}) {
        answer.shown.push_back(Wide(*text));
    }
    return answer;
}

// Expects the basic count first and the special count second; at() throws if either is absent.
CoreAnswer CompoundAnswer(const Values& values) {
    const bet::CompoundResult result = bet::QueryCompoundBet(values.at(0), values.at(1));
    CoreAnswer answer;
    answer.message = Wide(result.message);
    // Taken from the result and not from the arguments, so that counts the core has replaced come
    // through.
    answer.kept = {result.basicCount, result.specialCount};
    switch (result.outcome) {
        // Unlike a failed check in BankerAnswer, a reset goes on to the texts below, so all three
        // outcomes fill `shown`.
        case bet::CompoundOutcome::kReset:
            answer.kind = Answer::kReset;
            break;
        case bet::CompoundOutcome::kOverCap:
            answer.kind = Answer::kOverCap;
            break;
        case bet::CompoundOutcome::kComputed:
            answer.kind = Answer::kComputed;
            break;
    }
    // These four pair with the first four ids of Quorvane's resultFields, 1034, 1035, 1037 and
    // 1036, so the bet count goes to 1037 and the cost to 1036. The prizes then fill 1038 to 1050,
    // which takes thirteen of them.
    const bet::CompoundTexts& texts = result.texts;
    for (const std::string* text :
         {&texts.basicCount, &texts.specialCount, &texts.betCount, &texts.cost}) {
        answer.shown.push_back(Wide(*text));
    }
    for (const std::string& prize : texts.prizes) {
        answer.shown.push_back(Wide(prize));
    }
    return answer;
}

// The boxes come in exchange order (D, T, M, Dh, Mh, Th).
bet::FrontBankerInput FrontInput(const Values& v) {
    // The last two change places: the opening values 1, 5, 2, 1, 2, 4 reach the core as 1, 5, 2,
    // 1, 4, 2.
    return {v.at(0), v.at(1), v.at(2), v.at(3), v.at(5), v.at(4)};
}

// The boxes come in exchange order (d, F, t, N, T).
bet::RearBankerInput RearInput(const Values& v) {
    // The counts, last in exchange order, go first: the opening values 0, 0, 0, 5, 2 reach the
    // core as 5, 2, 0, 0, 0.
    return {v.at(3), v.at(4), v.at(1), v.at(0), v.at(2)};
}

// Here the exchange order is already the core's order, so nothing moves.
bet::MixedBankerInput MixedInput(const Values& v) {
    return {v.at(0), v.at(1), v.at(2), v.at(3), v.at(4), v.at(5), v.at(6), v.at(7)};
}

CoreAnswer FrontAnswer(const Values& v) {
    return BankerAnswer(bet::QueryFrontBankerBet(FrontInput(v)), v);
}

CoreAnswer RearAnswer(const Values& v) {
    return BankerAnswer(bet::QueryRearBankerBet(RearInput(v)), v);
}

CoreAnswer MixedAnswer(const Values& v) {
    return BankerAnswer(bet::QueryMixedBankerBet(MixedInput(v)), v);
}

// Where the benchmark's computations leave a trace of their results, so that none is dropped.
volatile int g_sink = 0;

// Leaves out the CoreAnswer and the widening of texts, so that a timing covers the core's query
// and little else.
void CompoundCompute(const Values& v) {
    g_sink = static_cast<int>(bet::QueryCompoundBet(v.at(0), v.at(1)).outcome);
}

void FrontCompute(const Values& v) {
    g_sink = static_cast<int>(bet::QueryFrontBankerBet(FrontInput(v)).outcome);
}

void RearCompute(const Values& v) {
    g_sink = static_cast<int>(bet::QueryRearBankerBet(RearInput(v)).outcome);
}

void MixedCompute(const Values& v) {
    g_sink = static_cast<int>(bet::QueryMixedBankerBet(MixedInput(v)).outcome);
}

}  // namespace

// The dearest evaluated bets were found by timing the core over every bet each form evaluates;
// the largest bets pay for the biggest single-bet count before the cap refuses them.

const Form& Quorvane() {
    // Built on the first call and kept until the process ends, so callers may hold on to the
    // reference, as SoakWindow does.
    static const Form form{
        .program = L"Quorvane",
        .caption = L"复式投注查询系统",
        .boxes = {{1000, &bet::kCompoundBasicCount}, {1001, &bet::kCompoundSpecialCount}},
        .resultFields = {1034, 1035, 1037, 1036, 1038, 1039, 1040, 1041, 1042, 1043, 1044, 1045,
                         1046, 1047, 1048, 1049, 1050},
        .computesAfterRefusal = true,
        .opening = {5, 2},
        .dearestEvaluated = {18, 2},
        .largest = {35, 12},
        .reachableChecks = {},
        .answer = &CompoundAnswer,
        .compute = &CompoundCompute,
    };
    return form;
}

// 1017 is exchanged before 1016, so in each value list the fifth number is the special hits and
// the sixth the drag hits: the opening bet has 2 and 4.
const Form& Velmarin() {
    // The first call copies kBankerResultFields, so it must not come from another file's static
    // initialiser, which might run before that vector is filled.
    static const Form form{
        .program = L"Velmarin",
        .caption = L"前区胆托投注查询系统",
        .boxes = {{1000, &bet::kFrontBankerCount},
                  {1001, &bet::kFrontDragCount},
                  {1014, &bet::kFrontSpecialCount},
                  {1015, &bet::kFrontBankerHits},
                  {1017, &bet::kFrontSpecialHits},
                  {1016, &bet::kFrontDragHits}},
        .resultFields = kBankerResultFields,
        .computesAfterRefusal = false,
        .opening = {1, 5, 2, 1, 2, 4},
        .dearestEvaluated = {1, 23, 2, 0, 0, 1},
        .largest = {1, 34, 12, 0, 0, 0},
        .reachableChecks = {Wide(bet::kFrontSelectionMessage), Wide(bet::kFrontHitMessage),
                            Wide(bet::kFrontOutcomeMessage)},
        .answer = &FrontAnswer,
        .compute = &FrontCompute,
    };
    return form;
}

// The three hit boxes are exchanged before the two counts, so the dearest bet reads as 2 drag hits
// with 16 basic and 2 drag numbers. The query soak demands every message in reachableChecks, so
// one that no bet can raise must stay off the list.
const Form& Dranwick() {
    static const Form form{
        .program = L"Dranwick",
        .caption = L"后区胆托投注查询系统",
        .boxes = {{1015, &bet::kRearBankerHits},
                  {1017, &bet::kRearBasicHits},
                  {1016, &bet::kRearDragHits},
                  {1000, &bet::kRearBasicCount},
                  {1001, &bet::kRearDragCount}},
        .resultFields = kBankerResultFields,
        .computesAfterRefusal = false,
        .opening = {0, 0, 0, 5, 2},
        .dearestEvaluated = {0, 0, 2, 16, 2},
        .largest = {0, 0, 0, 32, 12},
        .reachableChecks = {Wide(bet::kRearOutcomeMessage)},
        .answer = &RearAnswer,
        .compute = &RearCompute,
    };
    return form;
}

// The box marked false, 1014, is not typed into and takes its opening value, 1, in random bets.
// The third number is therefore 1 in opening, dearestEvaluated and largest alike.
const Form& Ostrelle() {
    // Within the ranges the front zone holds at most 4 + 31 numbers, so the selection check
    // cannot fail.
    static const Form form{
        .program = L"Ostrelle",
        .caption = L"混合胆托投注查询系统",
        .boxes = {{1000, &bet::kMixedFrontBankerCount},
                  {1001, &bet::kMixedFrontDragCount},
                  {1014, &bet::kMixedRearBankerCount, false},
                  {1015, &bet::kMixedRearDragCount},
                  {1016, &bet::kMixedFrontBankerHits},
                  {1017, &bet::kMixedFrontDragHits},
                  {1002, &bet::kMixedRearBankerHits},
                  {1003, &bet::kMixedRearDragHits}},
        .resultFields = kBankerResultFields,
        .computesAfterRefusal = false,
        .opening = {1, 5, 1, 2, 1, 4, 1, 1},
        .dearestEvaluated = {2, 31, 1, 2, 1, 1, 0, 2},
        .largest = {1, 31, 1, 12, 0, 0, 0, 0},
        .reachableChecks = {Wide(bet::kMixedHitMessage), Wide(bet::kMixedFrontOutcomeMessage),
                            Wide(bet::kMixedRearOutcomeMessage)},
        .answer = &MixedAnswer,
        .compute = &MixedCompute,
    };
    return form;
}

}  // namespace forms
