# Writes data/draws.csv into a C++ source as one raw string literal, so that the program
# carries the history without reading a file; run at build time with -DCSV=... -DOUT=....
file(READ "${CSV}" text)
set(delimiter "draws_csv")
string(FIND "${text}" ")${delimiter}\"" clash)
if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${CSV} holds the literal's closing sequence )${delimiter}\"")
endif()
file(WRITE "${OUT}.tmp" "// Generated from ${CSV} by draws/embed_draws.cmake.
#include \"draws/embedded_draws.h\"

namespace bet {

std::string_view EmbeddedDrawsCsv() {
    static constexpr char kText[] = R\"${delimiter}(${text})${delimiter}\";
    return {kText, sizeof kText - 1};
}

}  // namespace bet
")
file(RENAME "${OUT}.tmp" "${OUT}")
