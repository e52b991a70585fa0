// The history the programs carry: data/draws.csv as it was at build time, read and checked by
// ReadDrawsCsv while building (a bad file fails the build) and written into a table, so that a
// program has it at no cost when it starts.
#pragma once

#include <span>

#include "draws/draw_record.h"

namespace bet {

std::span<const DrawRecord> CarriedDraws();

}  // namespace bet
