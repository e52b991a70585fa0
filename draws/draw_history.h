// Every draw of a history file, oldest first, as read and checked by ReadDrawsCsv.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "draws/draw_record.h"

namespace bet {

class DrawHistory {
  public:
    // The draws in order of their numbers, as ReadDrawsCsv has checked them.
    explicit DrawHistory(std::vector<DrawRecord> draws) : draws_(std::move(draws)) {}

    std::span<const DrawRecord> Draws() const { return draws_; }
    const DrawRecord& Latest() const { return draws_.back(); }

    // The draw's index, or nullopt for a number the history does not hold.
    std::optional<size_t> IndexOf(DrawNumber number) const;

    // The pool carried into the draw: the pool of the draw before it, when known.
    std::optional<int64_t> PoolBefore(size_t index) const;

  private:
    std::vector<DrawRecord> draws_;  // never empty
};

}  // namespace bet
