// The rows of the classic trend chart: per draw, for each number, 0 where the draw drew it and
// otherwise the draws since it was last drawn, this one included, counted from the stretch's
// start (遗漏). The last row's counts are the numbers' current gaps.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "draws/draw_record.h"
#include "trends/zone_shares.h"

namespace bet {

struct ChartRow {
    DrawNumber number;
    std::array<int32_t, kFrontZone.numbers> front{};
    std::array<int32_t, kBackZone.numbers> back{};
};

std::vector<ChartRow> ChartOf(std::span<const DrawRecord> draws);

}  // namespace bet
