// The history that ships with the program: data/draws.csv as it was at build time.
#pragma once

#include <string_view>

namespace bet {

std::string_view EmbeddedDrawsCsv();

}  // namespace bet
