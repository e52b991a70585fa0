/*
 * Turns an answer's values into text cells and lists, so that a caller needs no test of its own
 * for a missing key.
 */
#include "cli/value_text.h"

namespace betcalc {

std::string Cell(const json::Value* value) {
    if (value == nullptr || value->As<std::nullptr_t>() != nullptr) {
        return "-";
    }
    if (const auto* text = value->As<std::string>()) {
        return *text;
    }
    return json::Write(*value);
}

std::string Cell(const json::Object& values, std::string_view key) {
    return Cell(values.Find(key));
}

const json::Array& Items(const json::Object& values, std::string_view key) {
    // Static because a reference is returned, which must stay valid after the call.
    static const json::Array kNone;
    const json::Value* value = values.Find(key);
    const json::Array* items = value ? value->As<json::Array>() : nullptr;
    return items ? *items : kNone;
}

}  // namespace betcalc
