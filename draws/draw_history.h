// Every draw of a history file, oldest first, as read and checked by ReadDrawsCsv.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "draws/draw_record.h"

namespace bet {

class DrawHistory {
  public:
    // The draws in order of their numbers, as ReadDrawsCsv has checked them; either held here
    // or in a table that outlives the history (CarriedDraws).
    explicit DrawHistory(std::vector<DrawRecord> draws) : held_(std::move(draws)), draws_(held_) {}
    explicit DrawHistory(std::span<const DrawRecord> draws) : draws_(draws) {}

    DrawHistory(DrawHistory&& other) noexcept { *this = std::move(other); }
    DrawHistory& operator=(DrawHistory&& other) noexcept {
        const bool held = other.draws_.data() == other.held_.data();
        held_ = std::move(other.held_);
        draws_ = held ? std::span<const DrawRecord>(held_) : other.draws_;
        return *this;
    }

    std::span<const DrawRecord> Draws() const { return draws_; }
    const DrawRecord& Latest() const { return draws_.back(); }

    // The draw's index, or nullopt for a number the history does not hold.
    std::optional<size_t> IndexOf(DrawNumber number) const;

    // The pool carried into the draw: the pool of the draw before it, when known.
    std::optional<int64_t> PoolBefore(size_t index) const;

  private:
    std::vector<DrawRecord> held_;
    std::span<const DrawRecord> draws_;  // never empty
};

}  // namespace bet
