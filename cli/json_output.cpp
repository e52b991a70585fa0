/*
 * Writes a report, or an error with its values, as one line of JSON built by hand. Keys and values
 * pass through JsonString and come out as strings; only the class counts are bare numbers. Classes
 * come last, and only on request.
 */
#include "json_output.h"

#include <array>

#include "class_keys.h"

namespace betcalc {
namespace {

std::string ClassObject(const bet::ClassCounts& counts) {
    std::string object = "{";
    ForEachClass(counts, [&object](const std::string& name, int32_t count) {
        // A size of 1 means that only the opening brace is there, so the first member gets no
        // comma.
        object += object.size() == 1 ? "" : ", ";
        object += JsonString(name) + ": " + std::to_string(count);
    });
    return object + "}";
}

// One table with an empty cell name becomes a flat object of counts. Otherwise each table is
// nested under its cell name, and a report without tables gives {}.
std::string ClassesValue(const Report& report) {
    if (report.classes.size() == 1 && report.classes.front().cell.empty()) {
        return ClassObject(report.classes.front().counts);
    }
    std::string object = "{";
    for (const ClassTable& table : report.classes) {
        object += object.size() == 1 ? "" : ", ";
        object += JsonString(table.cell) + ": " + ClassObject(table.counts);
    }
    return object + "}";
}

}  // namespace

std::string JsonString(std::string_view text) {
    constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7',
                                        '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    std::string quoted = "\"";
    for (const char ch : text) {
        // Where char is signed, the bytes of non-ASCII UTF-8 are negative and would pass the test
        // for control characters below; the cast keeps them at 0x80 and above.
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            quoted += '\\';
            quoted += ch;
        } else if (byte < 0x20) {
            quoted += "\\u00";
            quoted += kHex[byte >> 4];
            quoted += kHex[byte & 0xF];
        } else {
            quoted += ch;
        }
    }
    return quoted + '"';
}

void WriteJson(std::ostream& out, const Report& report, bool withClasses) {
    out << '{';
    // Stays empty until a value is written, so "classes" has no leading comma when there are no
    // values.
    const char* separator = "";
    for (const auto& [key, value] : report.values) {
        out << separator << JsonString(key) << ": " << JsonString(value);
        separator = ", ";
    }
    if (withClasses) {
        out << separator << "\"classes\": " << ClassesValue(report);
    }
    out << "}\n";
}

void WriteJsonError(std::ostream& out, std::string_view message,
                    const std::vector<std::pair<std::string, std::string>>& values) {
    out << "{\"error\": " << JsonString(message);
    for (const auto& [key, value] : values) {
        out << ", " << JsonString(key) << ": " << JsonString(value);
    }
    out << "}\n";
}

}  // namespace betcalc
