// The C functions the page calls. Each returns JSON in a buffer that stays valid until the
// next call; lists of texts arrive joined by the unit separator (0x1F), which no box holds.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/forms.h"
#include "cli/json_output.h"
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

std::string JsonList(const std::vector<std::string>& texts) {
    std::string list = "[";
    for (const std::string& text : texts) {
        list += (list.size() == 1 ? "" : ", ") + betcalc::JsonString(text);
    }
    return list + "]";
}

const char* Answer(std::string answer) {
    g_answer = std::move(answer);
    return g_answer.c_str();
}

}  // namespace

extern "C" {

// betcalc with these arguments: {"status": N, "out": "...", "err": "..."}.
EMSCRIPTEN_KEEPALIVE const char* bet_run(const char* joinedArguments) {
    const std::vector<std::string> arguments = Split(joinedArguments);
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    std::ostringstream out;
    std::ostringstream err;
    const int status = betcalc::Run(views, out, err);
    return Answer("{\"status\": " + std::to_string(status) +
                  ", \"out\": " + betcalc::JsonString(out.str()) +
                  ", \"err\": " + betcalc::JsonString(err.str()) + "}");
}

// The window's data exchange over the form's box texts: {"arguments": [...]} when every box
// was read, else {"field": NAME, "message": TEXT} for the first refused box.
EMSCRIPTEN_KEEPALIVE const char* bet_exchange(const char* formName, const char* joinedTexts) {
    const auto forms = betcalc::Forms();
    const auto form = std::find_if(forms.begin(), forms.end(), [formName](const auto& each) {
        return each.name == std::string_view(formName);
    });
    if (form == forms.end()) {
        return Answer("{\"error\": " + betcalc::JsonString("unknown form") + "}");
    }
    const web::Exchange exchange = web::ReadBoxes(*form, Split(joinedTexts));
    if (!exchange.refusedField.empty()) {
        return Answer("{\"field\": " + betcalc::JsonString(exchange.refusedField) +
                      ", \"message\": " + betcalc::JsonString(exchange.message) + "}");
    }
    return Answer("{\"arguments\": " + JsonList(exchange.arguments) + "}");
}

// Each form's arguments with the ranges of their boxes, in betcalc's order:
// [{"form": "compound", "fields": [{"name": "N", "min": 5, "max": 35}, ...]}, ...].
EMSCRIPTEN_KEEPALIVE const char* bet_forms() {
    std::string list = "[";
    for (const betcalc::Form& form : betcalc::Forms()) {
        list += (list.size() == 1 ? "" : ", ");
        list += "{\"form\": " + betcalc::JsonString(form.name) + ", \"fields\": [";
        const char* separator = "";
        for (const betcalc::Argument& argument : form.arguments) {
            list += separator;
            list += "{\"name\": " + betcalc::JsonString(argument.field->name) +
                    ", \"min\": " + std::to_string(argument.field->min) +
                    ", \"max\": " + std::to_string(argument.field->max) + "}";
            separator = ", ";
        }
        list += "]}";
    }
    return Answer(list + "]");
}

}  // extern "C"
