/*
 * Turns a command's values into text by visiting the request and letting overload resolution pick
 * the Text function for its type. The request only selects the function; the words come from the
 * values alone. A plain overload beats the template on an exact match, so a command gets its own
 * layout simply by having one.
 */
#include "cli/answer_text.h"

#include "cli/draw_text.h"
#include "cli/history_text.h"
#include "cli/outcomes_text.h"
#include "cli/pick_text.h"
#include "cli/stats_text.h"
#include "cli/text_output.h"
#include "cli/wheel_text.h"

namespace betcalc {
namespace {

// The commands whose text is not their values' key<TAB>value lines.
std::string Text(const DrawRequest&, const json::Object& values) {
    return DrawText(values);
}

std::string Text(const HistoryRequest&, const json::Object& values) {
    return HistoryText(values);
}

std::string Text(const StatsRequest&, const json::Object& values) {
    return StatsText(values);
}

std::string Text(const FormOutcomesRequest&, const json::Object& values) {
    return OutcomesText(values);
}

std::string Text(const TicketOutcomesRequest&, const json::Object& values) {
    return OutcomesText(values);
}

std::string Text(const PickRequest&, const json::Object& values) {
    return PickText(values);
}

std::string Text(const WheelRequest&, const json::Object& values) {
    return WheelText(values);
}

std::string Text(const WheelOutcomesRequest&, const json::Object& values) {
    return WheelOutcomesText(values);
}

// Takes each alternative of Request without an overload above, so a new command compiles at once
// and prints plain lines.
template <class Command>
std::string Text(const Command&, const json::Object& values) {
    return TextLines(values);
}

}  // namespace

std::string AnswerText(const Request& request, const json::Object& values) {
    return std::visit([&values](const auto& each) { return Text(each, values); }, request);
}

}  // namespace betcalc
