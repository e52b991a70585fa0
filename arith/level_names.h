// The prize levels' names as the lottery's announcements write them: level 1 is 一等奖.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "arith/prize_editions.h"

namespace bet {

inline constexpr std::array<std::string_view, 9> kLevelNames{
    "一等奖", "二等奖", "三等奖", "四等奖", "五等奖", "六等奖", "七等奖", "八等奖", "九等奖",
};

// The most levels an edition has: every one of them has a name.
constexpr size_t MostLevels() {
    size_t most = 0;
    for (const PrizeEdition& edition : kEditions) {
        most = std::max(most, edition.levels.size());
    }
    return most;
}
static_assert(MostLevels() <= kLevelNames.size());

// `level` counts from 1 within its edition.
constexpr std::string_view LevelName(int32_t level) {
    return kLevelNames[static_cast<size_t>(level - 1)];
}

}  // namespace bet
