// A row of a draw history file with some of its fields, by column index, replaced: how the
// tests make a bad row out of a good one.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bet_test {

inline std::string Spoiled(std::string_view row,
                           std::vector<std::pair<size_t, std::string>> changes) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t comma; (comma = row.find(',', start)) != std::string_view::npos;
         start = comma + 1) {
        fields.emplace_back(row.substr(start, comma - start));
    }
    fields.emplace_back(row.substr(start));
    for (auto& [column, value] : changes) {
        fields.at(column) = std::move(value);
    }
    std::string spoiled;
    for (const std::string& field : fields) {
        spoiled += (spoiled.empty() ? "" : ",") + field;
    }
    return spoiled;
}

}  // namespace bet_test
