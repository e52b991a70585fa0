/*
 * Builds the chart by carrying one row of gaps from draw to draw and storing a copy after each.
 */
#include "trends/trend_chart.h"

namespace bet {
namespace {

template <size_t kNumbers, size_t kDrawn>
void NextRow(std::array<int32_t, kNumbers>& row, const std::array<int32_t, kDrawn>& drawn) {
    // All gaps grow first and the drawn ones are then reset, so a drawn number shows 0, not 1.
    for (int32_t& gap : row) {
        ++gap;
    }
    for (int32_t number : drawn) {
        row[number - 1] = 0;
    }
}

}  // namespace

std::vector<ChartRow> ChartOf(std::span<const DrawRecord> draws) {
    std::vector<ChartRow> rows;
    rows.reserve(draws.size());
    ChartRow row;
    for (const DrawRecord& draw : draws) {
        row.number = draw.number;
        NextRow(row.front, draw.basic);
        NextRow(row.back, draw.special);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace bet
