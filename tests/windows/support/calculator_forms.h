// The four calculator forms as their soak, bad-input and benchmark drivers work them: the input
// boxes in the order the form's data exchange reads them, with the range each accepts, the
// result fields, a few bets worth measuring, and what the core answers for the values read.
#pragma once

#include "arith/input_field.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

// One value per input box, in exchange order.
using Values = std::vector<uint32_t>;

struct InputBox {
    int id;
    const bet::InputField* field;
    // False for the box a player cannot type into (Ostrelle's hidden rear-banker count).
    bool typed = true;
};

enum class Answer {
    kComputed,     // every result field freshly written
    kOverCap,      // the over-cap message, then every result field empty
    kCheckFailed,  // one of the form's own checks refused the bet: its message, fields kept
    kReset,        // Quorvane's counts out of range: back to the defaults, every field empty
};

struct CoreAnswer {
    Answer kind = Answer::kComputed;
    std::wstring message;             // the form's own message box, if it shows one
    std::vector<std::wstring> shown;  // the result fields, unless a check failed
    Values kept;                      // what the boxes read once the form writes them back
};

struct Form {
    std::wstring_view program;  // the executable's name, which captions its message boxes
    std::wstring_view caption;  // the calculator window's caption
    std::vector<InputBox> boxes;
    std::vector<int> resultFields;  // in the order of CoreAnswer::shown
    // After the exchange refused a box, Quorvane computes with the counts it keeps; the
    // banker-drag forms stop the query there.
    bool computesAfterRefusal;
    Values opening;           // what the boxes read when the form opens
    Values dearestEvaluated;  // the evaluated bet whose query costs most
    Values largest;           // the largest bet the form takes, refused over the cap
    std::vector<std::wstring> reachableChecks;  // the form's own messages values in range can bring
    // Quorvane's answer takes any counts; a banker-drag form's only values its boxes accept.
    CoreAnswer (*answer)(const Values& values);
    // The core's query alone, as the window runs it, without turning its texts into ours.
    void (*compute)(const Values& values);
};

const Form& Quorvane();
const Form& Velmarin();
const Form& Dranwick();
const Form& Ostrelle();

}  // namespace forms
