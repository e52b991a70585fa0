/*
 * Computes the statistics of a stretch of draws and lays them out as JSON. StatsOf gathers them in
 * a StatsReport, and StatsValues turns that report into keys without needing the history. The
 * stretch limits the statistics and the chart, while the latest and next draws come from the whole
 * history. Fractions pass through Significant on their way out.
 */
#include "commands/stats_values.h"

#include <cmath>

#include "draws/draw_rules.h"

namespace betcalc {
namespace {

constexpr int kSignificantDigits = 6;

// A fraction written with six significant digits, exactly as rounded.
json::Decimal Significant(double value) {
    // The logarithm of zero is minus infinity, and a value that is not finite has no usable
    // exponent either; converting such a result to int is undefined, so these values are written
    // as 0.
    if (value == 0 || !std::isfinite(value)) {
        return {0, 0};
    }
    // The power of ten of the first digit: 0.0123456789 has a logarithm near -1.9, whose floor is
    // -2.
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // For 0.0123456789 places is 5 + 2 = 7, and 123456.789 then rounds to 123457, giving
    // 0.0123457. A value of 1234567.8 has exponent 6, so places stops at 0 and the seven whole
    // digits are kept as 1234568.
    const int places = std::max(0, kSignificantDigits - 1 - exponent);
    return {std::llround(value * std::pow(10.0, places)), places};
}

json::Value Tier(const std::optional<bool>& high) {
    // An unknown tier is written as null, so the key stays present and differs from false.
    return high ? json::Value(*high) : json::Value(nullptr);
}

json::Array Numbers(const std::vector<bet::NumberStats>& numbers) {
    json::Array list;
    for (const bet::NumberStats& each : numbers) {
        list.push_back(json::Object{{"number", each.number},
                                    {"count", each.count},
                                    {"expected", Significant(each.expected)},
                                    {"gap", each.gap},
                                    {"longest_gap", each.longestGap}});
    }
    return list;
}

json::Object Test(const bet::ChiSquareTest& test) {
    return {{"x2", Significant(test.x2)},
            {"corrected", Significant(test.corrected)},
            {"df", test.df},
            {"p_value", Significant(test.pValue)}};
}

template <size_t kNumbers>
json::Array Gaps(const std::array<int32_t, kNumbers>& gaps) {
    return json::Array(gaps.begin(), gaps.end());
}

}  // namespace

StatsReport StatsOf(const bet::DrawHistory& history, size_t first, size_t last, bool withChart) {
    // Both ends count, hence the + 1: first 2 and last 4 give three draws from index 2. first must
    // not exceed last and last must be a valid index, since a subspan past the end is undefined.
    const auto draws = history.Draws().subspan(first, last - first + 1);
    StatsReport report{.stats = bet::StatsOf(draws),
                       .chart = withChart ? bet::ChartOf(draws) : std::vector<bet::ChartRow>{},
                       .latest = history.Latest().number,
                       .latestDate = history.Latest().date,
                       .next = bet::NextDrawOf(history)};
    return report;
}

json::Object StatsValues(const StatsReport& report) {
    const bet::DrawStats& stats = report.stats;
    json::Array odd;
    for (const bet::OddCount& each : stats.odd) {
        odd.push_back(json::Object{
            {"odd", each.odd}, {"draws", each.draws}, {"share", Significant(each.share)}});
    }
    // The expected sum and span and the consecutive share take nothing from the report; they are
    // reference values beside the stretch's own means and counts.
    json::Object values{
        {"draws", stats.draws},
        {"from", bet::DrawNumberText(stats.from)},
        {"to", bet::DrawNumberText(stats.to)},
        {"front", Numbers(stats.front.numbers)},
        {"back", Numbers(stats.back.numbers)},
        {"chi_square",
         json::Object{{"front", Test(stats.front.test)}, {"back", Test(stats.back.test)}}},
        {"odd", std::move(odd)},
        {"consecutive", json::Object{{"draws", stats.consecutiveDraws},
                                     {"share", Significant(bet::ConsecutiveShare())}}},
        {"sum", json::Object{{"mean", Significant(stats.meanSum)},
                             {"expected", Significant(bet::kMeanFrontSum)}}},
        {"span", json::Object{{"mean", Significant(stats.meanSpan)},
                              {"expected", Significant(bet::kMeanFrontSpan)}}},
        {"latest", json::Object{{"draw", bet::DrawNumberText(report.latest)},
                                {"date", bet::DrawDateText(report.latestDate)}}},
        {"next", json::Object{{"draw", bet::DrawNumberText(report.next.draw.number)},
                              {"expected_date", bet::DrawDateText(report.next.draw.expected)},
                              {"rules", bet::EditionTable(report.next.edition).name},
                              {"pool_high", Tier(report.next.poolHigh)}}},
    };
    // Without the chart the key is left out altogether rather than written as an empty array.
    if (!report.chart.empty()) {
        json::Array rows;
        for (const bet::ChartRow& row : report.chart) {
            rows.push_back(json::Object{{"draw", bet::DrawNumberText(row.number)},
                                        {"front_gaps", Gaps(row.front)},
                                        {"back_gaps", Gaps(row.back)}});
        }
        values.Add("chart", std::move(rows));
    }
    return values;
}

}  // namespace betcalc
