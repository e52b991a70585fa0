// The C functions the page calls. Each returns JSON in a buffer that stays valid until the
// next call; lists of texts arrive joined by the unit separator (0x1F), which no box holds.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "cli/forms.h"
#include "cli/json.h"
#include "cli/run.h"
#include "exchange.h"

namespace {

std::string g_answer;

std::vector<std::string> Split(std::string_view joined) {
    std::vector<std::string> parts;
    if (joined.empty()) {
        return parts;
    }
    size_t start = 0;
    for (size_t end = joined.find('\x1F'); end != std::string_view::npos;
         end = joined.find('\x1F', start)) {
        parts.emplace_back(joined.substr(start, end - start));
        start = end + 1;
    }
    parts.emplace_back(joined.substr(start));
    return parts;
}

const char* Reply(const betcalc::json::Value& answer) {
    g_answer = betcalc::json::Write(answer);
    return g_answer.c_str();
}

}  // namespace

extern "C" {

// betcalc with these arguments: {"status": N, "answer": {...}, "out": "...", "err": "..."}, the
// answer being what --json writes (null without it, whose text is then "out").
EMSCRIPTEN_KEEPALIVE const char* bet_run(const char* joinedArguments) {
    const std::vector<std::string> arguments = Split(joinedArguments);
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    betcalc::Answer answer = betcalc::Respond(views);
    betcalc::json::Value json;
    if (answer.json) {
        json = std::move(*answer.json);
        answer.out.clear();
    }
    return Reply(betcalc::json::Object{{"status", answer.status},
                                       {"answer", std::move(json)},
                                       {"out", answer.out},
                                       {"err", answer.err}});
}

// The window's data exchange over the form's box texts: {"arguments": [...]} when every box
// was read, else {"field": NAME, "message": TEXT} for the first refused box.
EMSCRIPTEN_KEEPALIVE const char* bet_exchange(const char* formName, const char* joinedTexts) {
    const auto forms = betcalc::Forms();
    const auto form = std::find_if(forms.begin(), forms.end(), [formName](const auto& each) {
        return each.name == std::string_view(formName);
    });
    if (form == forms.end()) {
        return Reply(betcalc::json::Object{{"error", "unknown form"}});
    }
    const web::Exchange exchange = web::ReadBoxes(*form, Split(joinedTexts));
    if (!exchange.refusedField.empty()) {
        return Reply(
            betcalc::json::Object{{"field", exchange.refusedField}, {"message", exchange.message}});
    }
    return Reply(betcalc::json::Object{
        {"arguments", betcalc::json::Array(exchange.arguments.begin(), exchange.arguments.end())}});
}

// Each form's arguments with the ranges of their boxes, in betcalc's order:
// [{"form": "compound", "fields": [{"name": "N", "min": 5, "max": 35}, ...]}, ...].
EMSCRIPTEN_KEEPALIVE const char* bet_forms() {
    betcalc::json::Array list;
    for (const betcalc::Form& form : betcalc::Forms()) {
        betcalc::json::Array fields;
        for (const betcalc::Argument& argument : form.arguments) {
            fields.emplace_back(betcalc::json::Object{{"name", argument.field->name},
                                                      {"min", argument.field->min},
                                                      {"max", argument.field->max}});
        }
        list.emplace_back(
            betcalc::json::Object{{"form", form.name}, {"fields", std::move(fields)}});
    }
    return Reply(list);
}

}  // extern "C"
