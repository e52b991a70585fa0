// Build step: reads a history file with ReadDrawsCsv and writes it as the C++ table behind
// CarriedDraws; a file the reader refuses fails the build with its line and fault. With
// --packed the table is the history packed (packed_draws.h), unpacked when first asked for: the
// page carries it so, at a fraction of the size.
//
//   carry_draws [--packed] DRAWS_CSV OUTPUT_CPP
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "draws/draws_csv.h"
#include "draws/draws_fault_text.h"
#include "draws/packed_draws.h"

namespace {

// In the generated initializer, {} leaves the optional empty, while a known zero is written as 0.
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

// The doubled braces are for std::array and the built-in array inside it. With a single pair, the
// braces of the first level would be taken for the inner array. A level of 5 winners and 100 yuan
// followed by an unknown one gives "{{{5, 100}, {{}, {}}}}".
template <size_t kCount>
std::string Levels(const std::array<bet::LevelAnnouncement, kCount>& levels) {
    std::string text = "{{";
    for (size_t i = 0; i < kCount; ++i) {
        text +=
            (i == 0 ? "{" : ", {") + Known(levels[i].winners) + ", " + Known(levels[i].yuan) + "}";
    }
    return text + "}}";
}

// The generated table initializes by position, so this order must match the declaration order of
// DrawRecord's members. Swapping two of one type, such as sales and pool, would still compile and
// carry wrong data.
std::string Row(const bet::DrawRecord& draw) {
    return "    {{" + std::to_string(draw.number.year) + ", " +
           std::to_string(draw.number.sequence) + "}, {" + std::to_string(draw.date.year) + ", " +
           std::to_string(draw.date.month) + ", " + std::to_string(draw.date.day) + "}, {" +
           Numbers(draw.basic) + "}, {" + Numbers(draw.special) + "}, " + Known(draw.sales) + ", " +
           Known(draw.pool) + ", " + Levels(draw.levels) + ", " + Levels(draw.addOn) + "},\n";
}

// The text closes the unnamed namespace that main opened, so kDraws stays local to the generated
// file while CarriedDraws can be linked from outside. PackedTable ends in the same way.
std::string Table(std::span<const bet::DrawRecord> draws) {
    std::string source = "constexpr DrawRecord kDraws[] = {\n";
    for (const bet::DrawRecord& draw : draws) {
        source += Row(draw);
    }
    return source +
           "};\n\n}  // namespace\n\nstd::span<const DrawRecord> CarriedDraws() {\n"
           "    return kDraws;\n}\n";
}

std::string PackedTable(const std::string& packed) {
    std::string source = "constexpr unsigned char kPacked[] = {";
    for (size_t i = 0; i < packed.size(); ++i) {
        // The cast matters where char is signed: byte 0xAC would print as -84, which a braced
        // unsigned char initializer rejects.
        source +=
            (i % 24 == 0 ? "\n    " : " ") + std::to_string(static_cast<uint8_t>(packed[i])) + ",";
    }
    return source +
           "\n};\n\n}  // namespace\n\nstd::span<const DrawRecord> CarriedDraws() {\n"
           "    static const std::vector<DrawRecord> draws =\n"
           "        *UnpackDraws({reinterpret_cast<const char*>(kPacked), sizeof kPacked});\n"
           "    return draws;\n}\n";
}

}  // namespace

int main(int argc, char** argv) {
    // argc includes the program's name, so four means a flag and two paths. Four with any other
    // first argument falls through to the usage message.
    const bool packed = argc == 4 && std::string_view(argv[1]) == "--packed";
    if (argc != 3 && !packed) {
        std::cerr << "usage: carry_draws [--packed] DRAWS_CSV OUTPUT_CPP\n";
        return 2;
    }
    // Counting from the end finds the paths alike with and without the flag.
    const char* const csvPath = argv[argc - 2];
    // Binary mode hands the reader the file's own line ends and byte count.
    std::ifstream in(csvPath, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that could not be opened fails here. An empty one does not, because inserting nothing
    // marks only `text` as failed, and it goes on to the reader.
    if (!in) {
        std::cerr << csvPath << ": cannot be read\n";
        return 1;
    }
    const bet::DrawsRead read = bet::ReadDrawsCsv(text.str());
    // Returning before the output is opened leaves an earlier output file as it was.
    if (!read.history) {
        std::cerr << csvPath << ": line " << read.fault.line << ": "
                  << bet::DrawsFaultText(read.fault) << '\n';
        return 1;
    }
    std::string source =
        "// Generated from data/draws.csv by draws/tools/carry_draws.cpp.\n"
        "#include \"draws/carried_draws.h\"\n";
    if (packed) {
        const std::optional<std::string> bytes = bet::PackDraws(read.history->Draws());
        if (!bytes) {
            std::cerr << csvPath << ": a field cannot be packed\n";
            return 1;
        }
        // Only the packed form needs these two includes, as its table is unpacked at run time.
        source +=
            "\n#include <vector>\n\n#include \"draws/packed_draws.h\"\n\nnamespace bet {\n"
            "namespace {\n\n" +
            PackedTable(*bytes);
    } else {
        source += "\nnamespace bet {\nnamespace {\n\n" + Table(read.history->Draws());
    }
    source += "\n}  // namespace bet\n";
    std::ofstream out(argv[argc - 1], std::ios::binary);
    out << source;
    // A failed open or write shows in the stream's state and becomes a failing exit code for the
    // build.
    return out ? 0 : 1;
}
