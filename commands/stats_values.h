// betcalc's answer about a stretch of draws (stats): how often and how lately each number was
// drawn, the test of fair draws per zone, the odd counts, 连号, the front sum and span, the last
// draw held and the next draw expected, and with the chart its rows.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "draws/draw_history.h"
#include "json/json.h"
#include "trends/draw_stats.h"
#include "trends/next_draw.h"
#include "trends/trend_chart.h"

namespace betcalc {

struct StatsReport {
    bet::DrawStats stats;
    std::vector<bet::ChartRow> chart;  // empty unless asked for
    bet::DrawNumber latest;
    bet::DrawDate latestDate;
    bet::NextDrawRules next;
};

// Over the draws from index `first` to `last` of the history, both included.
StatsReport StatsOf(const bet::DrawHistory& history, size_t first, size_t last, bool withChart);

// {"draws", "from", "to", "front": [{"number", "count", "expected", "gap", "longest_gap"}, ...],
//  "back": [...], "chi_square": {"front": {"x2", "corrected", "df", "p_value"}, "back": {...}},
//  "odd": [{"odd", "draws", "share"}, ...], "consecutive": {"draws", "share"},
//  "sum": {"mean", "expected"}, "span": {"mean", "expected"}, "latest": {"draw", "date"},
//  "next": {"draw", "expected_date", "rules", "pool_high"}, and with the chart
//  "chart": [{"draw", "front_gaps", "back_gaps"}, ...]}; fractions to six significant digits.
json::Object StatsValues(const StatsReport& report);

}  // namespace betcalc
