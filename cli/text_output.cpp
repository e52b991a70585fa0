/*
 * Flattens a JSON object into key and value lines. WriteMembers and WriteLines call each other,
 * lengthening the key at each level and appending to one shared string.
 */
#include "cli/text_output.h"

#include <algorithm>

namespace betcalc {
namespace {

bool IsPlain(const json::Value& value) {
    return value.As<json::Array>() == nullptr && value.As<json::Object>() == nullptr;
}

std::string PlainText(const json::Value& value) {
    if (const auto* text = value.As<std::string>()) {
        return *text;
    }
    if (value.As<std::nullptr_t>() != nullptr) {
        return {};
    }
    return json::Write(value);
}

// Declared ahead because WriteMembers calls it and is called by it.
void WriteLines(std::string& out, const std::string& key, const json::Value& value);

void WriteMembers(std::string& out, const std::string& prefix, const json::Object& object) {
    for (const auto& [key, value] : object) {
        WriteLines(out, prefix + key, value);
    }
}

void WriteLines(std::string& out, const std::string& key, const json::Value& value) {
    if (const auto* object = value.As<json::Object>()) {
        // The dot is added here, not in WriteMembers, so that top-level keys, which have an empty
        // prefix, start without one. An empty object writes no line at all.
        WriteMembers(out, key + '.', *object);
        return;
    }
    const auto* items = value.As<json::Array>();
    // all_of is true for an empty list, which therefore gives one line with nothing after the tab.
    // A single nested item sends the whole list to the numbered form, plain items included.
    if (items == nullptr || std::all_of(items->begin(), items->end(), IsPlain)) {
        std::string text;
        if (items == nullptr) {
            text = PlainText(value);
        } else {
            for (size_t i = 0; i < items->size(); ++i) {
                text += i == 0 ? "" : " ";
                text += PlainText((*items)[i]);
            }
        }
        out += key + '\t' + text + '\n';
        return;
    }
    for (size_t i = 0; i < items->size(); ++i) {
        WriteLines(out, key + '.' + std::to_string(i + 1), (*items)[i]);
    }
}

}  // namespace

std::string TextLines(const json::Object& values) {
    std::string out;
    WriteMembers(out, "", values);
    return out;
}

}  // namespace betcalc
