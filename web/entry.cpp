// The C functions the page calls. Each returns JSON in a buffer that stays valid until the
// next call; lists of texts arrive packed (packed_texts.h) with their length in bytes.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arith/input_method_text.h"
#include "arith/level_names.h"
#include "arith/match_classes.h"
#include "arith/prize_editions.h"
#include "arith/prize_rules.h"
#include "arith/rules.h"
#include "commands/answer.h"
#include "commands/command_line.h"
#include "commands/draw_argument.h"
#include "commands/forms.h"
#include "draws/carried_draws.h"
#include "draws/draw_date.h"
#include "draws/draw_number.h"
#include "draws/draw_record.h"
#include "json/json.h"
#include "ticket/ticket_notation.h"
#include "exchange.h"
#include "packed_texts.h"
#include "page_draws.h"

namespace {

std::string g_answer;

web::PageDraws& History() {
    static web::PageDraws history(bet::CarriedDraws());
    return history;
}

const char* Reply(const betcalc::json::Value& answer) {
    g_answer = betcalc::json::Write(answer);
    return g_answer.c_str();
}

const char* ErrorAnswer(std::string_view message) {
    return Reply(betcalc::json::Object{{"error", message}});
}

std::string_view Text(const char* text, int length) {
    return std::string_view(text, static_cast<size_t>(std::max(length, 0)));
}

// What a box typed in holds, for the page's messages: "empty" for nothing but blanks, else
// `refused`.
std::string_view TypedFault(std::string_view text, std::string_view refused) {
    return bet::PlainInputValue(text).empty() ? "empty" : refused;
}

std::optional<std::vector<std::string>> Unpacked(const char* packed, int length) {
    return web::UnpackTexts(std::string_view(packed, static_cast<size_t>(std::max(length, 0))));
}

}  // namespace

extern "C" {

// betcalc with these arguments: {"status": N, "answer": {...}, "out": "", "err": "", "kind": K,
// "reason": R}, the answer being what --json writes, which the page always asks for (null for
// --help); "out" and "err" stay empty, as betcalc's are with --json. K names the kind of a
// refusal, which the page words by it (commands/refusal_kinds.h), else null; R is the reader's
// own words for an argument whose message puts the argument's name before them, else null.
EMSCRIPTEN_KEEPALIVE const char* bet_run(const char* packedArguments, int length) {
    const std::optional<std::vector<std::string>> arguments = Unpacked(packedArguments, length);
    if (!arguments) {
        return ErrorAnswer("arguments not packed");
    }
    const std::vector<std::string_view> views(arguments->begin(), arguments->end());
    betcalc::JsonAnswer answer =
        betcalc::AnswerInJson(betcalc::ReadCommandLine(views), History().Draws());
    return Reply(betcalc::json::Object{
        {"status", answer.status},
        {"answer", std::move(answer.value)},
        {"out", ""},
        {"err", ""},
        {"kind",
         answer.kind.empty() ? betcalc::json::Value(nullptr) : betcalc::json::Value(answer.kind)},
        {"reason", answer.reason.empty() ? betcalc::json::Value(nullptr)
                                         : betcalc::json::Value(std::move(answer.reason))}});
}

// The player's newer draws, in data/draws.csv's form, after the carried ones: every later
// answer sees them (page_draws.h).
EMSCRIPTEN_KEEPALIVE const char* bet_set_draws(const char* csv, int length) {
    return Reply(
        History().UseNewer(std::string_view(csv, static_cast<size_t>(std::max(length, 0)))));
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

// The rules a bet may be priced under, oldest edition first, the multiple's range, the
// compound calculator's prize cells in its order and the levels' names, level 1 first:
// {"editions": [{"name": "2007", "first_draw": "07001", "high_pool": false}, ...],
// "multiple": {"min": 1, "max": 99}, "compound_cells": ["5+2", ...], "level_names": ["一等奖",
// ...]}.
EMSCRIPTEN_KEEPALIVE const char* bet_rules() {
    betcalc::json::Array editions;
    for (const bet::PrizeEdition& edition : bet::kEditions) {
        editions.emplace_back(betcalc::json::Object{{"name", edition.name},
                                                    {"first_draw", edition.firstDraw},
                                                    {"high_pool", edition.hasHighPool}});
    }
    betcalc::json::Array cells;
    for (const bet::MatchClass& cell : bet::kPrizeTable) {
        cells.emplace_back(bet::MatchClassName(cell.basicHits, cell.specialHits));
    }
    return Reply(betcalc::json::Object{
        {"editions", std::move(editions)},
        {"multiple",
         betcalc::json::Object{{"min", bet::kMultiple.min}, {"max", bet::kMultiple.max}}},
        {"compound_cells", std::move(cells)},
        {"level_names", betcalc::json::Array(bet::kLevelNames.begin(),
                                             bet::kLevelNames.begin() + bet::MostLevels())}});
}

// The draws the history holds, latest first, for the page's list of them: {"draws": [["26133",
// "2026-11-21", "10 11 25 30 32 + 09 10"], ...]}.
EMSCRIPTEN_KEEPALIVE const char* bet_draws() {
    betcalc::json::Array list;
    const auto draws = History().Draws();
    for (auto draw = draws.rbegin(); draw != draws.rend(); ++draw) {
        list.emplace_back(betcalc::json::Array{bet::DrawNumberText(draw->number),
                                               bet::DrawDateText(draw->date),
                                               bet::DrawNotation(betcalc::DrawnNumbers(*draw))});
    }
    return Reply(betcalc::json::Object{{"draws", std::move(list)}});
}

// A draw number as a player types it (draw_number.h): {"draw": "26095"}, or {"error": KIND},
// KIND "empty" or "not_a_draw_number".
EMSCRIPTEN_KEEPALIVE const char* bet_read_draw_number(const char* text, int length) {
    const std::optional<bet::DrawNumber> number = bet::ReadDrawNumber(Text(text, length));
    if (!number) {
        return ErrorAnswer(TypedFault(Text(text, length), "not_a_draw_number"));
    }
    return Reply(betcalc::json::Object{{"draw", bet::DrawNumberText(*number)}});
}

// A draw's day as a player types it (draw_date.h): {"day": "2026-08-22"}, or {"error": KIND},
// KIND "empty" or "not_a_day".
EMSCRIPTEN_KEEPALIVE const char* bet_read_day(const char* text, int length) {
    const std::optional<bet::DrawDate> day = bet::ReadDrawDate(Text(text, length));
    if (!day) {
        return ErrorAnswer(TypedFault(Text(text, length), "not_a_day"));
    }
    return Reply(betcalc::json::Object{{"day", bet::DrawDateText(*day)}});
}

}  // extern "C"
