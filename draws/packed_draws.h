// The draw history as a compact byte string, for a program that carries it where every byte
// counts (the web page): each field of every draw one after the other, a field's values for all
// draws together so that a compressor finds their likeness, each value a base-128 varint.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "draws/draw_record.h"

namespace bet {

// nullopt for a draw with a negative field, which the packing cannot hold (none that
// ReadDrawsCsv accepts has one).
std::optional<std::string> PackDraws(std::span<const DrawRecord> draws);

// The draws PackDraws packed; nullopt for bytes it did not write.
std::optional<std::vector<DrawRecord>> UnpackDraws(std::string_view packed);

}  // namespace bet
