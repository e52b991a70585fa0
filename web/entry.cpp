// The C functions the page calls. Each returns JSON in a buffer that stays valid until the
// next call; lists of texts arrive packed (packed_texts.h) with their length in bytes.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "arith/match_classes.h"
#include "arith/prize_editions.h"
#include "arith/prize_rules.h"
#include "arith/rules.h"
#include "cli/forms.h"
#include "cli/json_output.h"
#include "cli/run.h"
#include "exchange.h"
#include "packed_texts.h"

namespace {

std::string g_answer;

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

const char* ErrorAnswer(std::string_view message) {
    return Answer("{\"error\": " + betcalc::JsonString(message) + "}");
}

std::optional<std::vector<std::string>> Unpacked(const char* packed, int length) {
    return web::UnpackTexts(std::string_view(packed, static_cast<size_t>(std::max(length, 0))));
}

}  // namespace

extern "C" {

// betcalc with these arguments: {"status": N, "out": "...", "err": "..."}.
EMSCRIPTEN_KEEPALIVE const char* bet_run(const char* packedArguments, int length) {
    const std::optional<std::vector<std::string>> arguments = Unpacked(packedArguments, length);
    if (!arguments) {
        return ErrorAnswer("arguments not packed");
    }
    const std::vector<std::string_view> views(arguments->begin(), arguments->end());
    std::ostringstream out;
    std::ostringstream err;
    const int status = betcalc::Run(views, out, err);
    return Answer("{\"status\": " + std::to_string(status) +
                  ", \"out\": " + betcalc::JsonString(out.str()) +
                  ", \"err\": " + betcalc::JsonString(err.str()) + "}");
}

// The window's data exchange over the form's box texts: {"arguments": [...]} when every box
// was read, else {"field": NAME, "message": TEXT} for the first refused box; {"error": ...}
// for a form or a list the page should never send.
EMSCRIPTEN_KEEPALIVE const char* bet_exchange(const char* formName, const char* packedTexts,
                                              int length) {
    const auto forms = betcalc::Forms();
    const auto form = std::find_if(forms.begin(), forms.end(), [formName](const auto& each) {
        return each.name == std::string_view(formName);
    });
    if (form == forms.end()) {
        return ErrorAnswer("unknown form");
    }
    const std::optional<std::vector<std::string>> texts = Unpacked(packedTexts, length);
    if (!texts) {
        return ErrorAnswer("texts not packed");
    }
    const web::Exchange exchange = web::ReadBoxes(*form, *texts);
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

// The rules a bet may be priced under, oldest edition first, the multiple's range and the
// compound calculator's prize cells in its order: {"editions": [{"name": "2007",
// "first_draw": "07001", "high_pool": false}, ...], "multiple": {"min": 1, "max": 99},
// "compound_cells": ["5+2", ...]}.
EMSCRIPTEN_KEEPALIVE const char* bet_rules() {
    std::string editions = "[";
    for (const bet::PrizeEdition& edition : bet::kEditions) {
        editions += (editions.size() == 1 ? "" : ", ");
        editions += "{\"name\": " + betcalc::JsonString(edition.name) +
                    ", \"first_draw\": " + betcalc::JsonString(edition.firstDraw) +
                    ", \"high_pool\": " + (edition.hasHighPool ? "true" : "false") + "}";
    }
    std::vector<std::string> cells;
    for (const bet::MatchClass& cell : bet::kPrizeTable) {
        cells.push_back(bet::MatchClassName(cell.basicHits, cell.specialHits));
    }
    return Answer("{\"editions\": " + editions +
                  "], \"multiple\": {\"min\": " + std::to_string(bet::kMultiple.min) +
                  ", \"max\": " + std::to_string(bet::kMultiple.max) +
                  "}, \"compound_cells\": " + JsonList(cells) + "}");
}

}  // extern "C"
