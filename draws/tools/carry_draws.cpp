// Build step: reads a history file with ReadDrawsCsv and writes it as the C++ table behind
// CarriedDraws; a file the reader refuses fails the build with its line and fault.
//
//   carry_draws DRAWS_CSV OUTPUT_CPP
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "draws/draws_csv.h"

namespace {

std::string Known(const std::optional<int64_t>& value) {
    return value ? std::to_string(*value) : "{}";
}

template <size_t kCount>
std::string Numbers(const std::array<int32_t, kCount>& numbers) {
    std::string text = "{";
    for (size_t i = 0; i < kCount; ++i) {
        text += (i == 0 ? "" : ", ") + std::to_string(numbers[i]);
    }
    return text + "}";
}

template <size_t kCount>
std::string Levels(const std::array<bet::LevelAnnouncement, kCount>& levels) {
    std::string text = "{{";
    for (size_t i = 0; i < kCount; ++i) {
        text +=
            (i == 0 ? "{" : ", {") + Known(levels[i].winners) + ", " + Known(levels[i].yuan) + "}";
    }
    return text + "}}";
}

std::string Row(const bet::DrawRecord& draw) {
    return "    {{" + std::to_string(draw.number.year) + ", " +
           std::to_string(draw.number.sequence) + "}, {" + std::to_string(draw.date.year) + ", " +
           std::to_string(draw.date.month) + ", " + std::to_string(draw.date.day) + "}, {" +
           Numbers(draw.basic) + "}, {" + Numbers(draw.special) + "}, " + Known(draw.sales) + ", " +
           Known(draw.pool) + ", " + Levels(draw.levels) + ", " + Levels(draw.addOn) + "},\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: carry_draws DRAWS_CSV OUTPUT_CPP\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    const bet::DrawsRead read = bet::ReadDrawsCsv(text.str());
    if (!read.history) {
        std::cerr << argv[1] << ": " << read.error << '\n';
        return 1;
    }
    std::ostringstream source;
    source << "// Generated from data/draws.csv by draws/tools/carry_draws.cpp.\n"
              "#include \"draws/carried_draws.h\"\n\nnamespace bet {\nnamespace {\n\n"
              "constexpr DrawRecord kDraws[] = {\n";
    for (const bet::DrawRecord& draw : read.history->Draws()) {
        source << Row(draw);
    }
    source << "};\n\n}  // namespace\n\nstd::span<const DrawRecord> CarriedDraws() {\n"
              "    return kDraws;\n}\n\n}  // namespace bet\n";
    std::ofstream out(argv[2], std::ios::binary);
    out << source.str();
    return out ? 0 : 1;
}
