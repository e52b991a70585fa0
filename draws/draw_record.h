// One draw as its announcement gives it: number, day, numbers drawn, sales, pool and, per
// prize level, the winners and the per-bet amount. A field the announcement lacks is nullopt.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "arith/rules.h"
#include "draws/draw_date.h"
#include "draws/draw_number.h"

namespace bet {

// Levels are numbered as in the rules in force on the draw: index 0 is level 1.
inline constexpr size_t kMaxAnnouncedLevels = 9;
// Only the first levels announce add-on winners and amounts of their own.
inline constexpr size_t kMaxAnnouncedAddOnLevels = 3;

struct LevelAnnouncement {
    std::optional<int64_t> winners;  // single bets that won the level
    std::optional<int64_t> yuan;     // what each was paid; none when nobody won a floating level

    friend bool operator==(const LevelAnnouncement&, const LevelAnnouncement&) = default;
};

struct DrawRecord {
    DrawNumber number;
    DrawDate date;
    std::array<int32_t, kBasicNumbersPerBet> basic{};      // ascending
    std::array<int32_t, kSpecialNumbersPerBet> special{};  // ascending
    std::optional<int64_t> sales;
    std::optional<int64_t> pool;  // the first-prize pool carried into the next draw
    std::array<LevelAnnouncement, kMaxAnnouncedLevels> levels{};
    std::array<LevelAnnouncement, kMaxAnnouncedAddOnLevels> addOn{};

    friend bool operator==(const DrawRecord&, const DrawRecord&) = default;
};

}  // namespace bet
