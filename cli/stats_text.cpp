/*
 * Lays out draw statistics as tab-separated lines: the range, a table of numbers per zone, the
 * chi-square and odd-count tables, single summary lines and the chart. Most rows go through Line,
 * which appends a head and the cells of the listed keys. Member feeds it nested objects.
 */
#include "cli/stats_text.h"

#include <initializer_list>

#include "cli/value_text.h"

namespace betcalc {
namespace {

// A missing key or a value that is not an object gives a shared empty object, so the caller still
// writes its row. It is static because a reference to it is returned.
const json::Object& Member(const json::Object& values, std::string_view key) {
    static const json::Object kNone;
    const json::Value* value = values.Find(key);
    const json::Object* member = value ? value->As<json::Object>() : nullptr;
    return member ? *member : kNone;
}

// Each cell brings its own leading tab, so a row has one column more than it has keys. The key
// order must match the table's header line.
void Line(std::string& text, const json::Object& values, std::string_view head,
          std::initializer_list<std::string_view> keys) {
    text += head;
    for (std::string_view key : keys) {
        text += '\t' + Cell(values, key);
    }
    text += '\n';
}

}  // namespace

std::string StatsText(const json::Object& values) {
    std::string text;
    for (std::string_view key : {"draws", "from", "to"}) {
        text += std::string(key) + '\t' + Cell(values, key) + '\n';
    }
    text += "zone\tnumber\tcount\texpected\tgap\tlongest_gap\n";
    for (std::string_view zone : {"front", "back"}) {
        for (const json::Value& item : Items(values, zone)) {
            // The zone name serves both as the key of the array and as the first column.
            Line(text, *item.As<json::Object>(), zone,
                 {"number", "count", "expected", "gap", "longest_gap"});
        }
    }
    text += "chi_square\tx2\tcorrected\tdf\tp_value\n";
    for (std::string_view zone : {"front", "back"}) {
        // Without "chi_square" the inner call gives the empty object, the outer one finds no zone
        // in it, and both rows are still written.
        Line(text, Member(Member(values, "chi_square"), zone), zone,
             {"x2", "corrected", "df", "p_value"});
    }
    text += "odd\tdraws\tshare\n";
    for (const json::Value& item : Items(values, "odd")) {
        const json::Object& each = *item.As<json::Object>();
        // Here the first column is the row's own "odd" value, not a fixed name.
        Line(text, each, Cell(each, "odd"), {"draws", "share"});
    }
    Line(text, Member(values, "consecutive"), "consecutive", {"draws", "share"});
    Line(text, Member(values, "sum"), "sum", {"mean", "expected"});
    Line(text, Member(values, "span"), "span", {"mean", "expected"});
    Line(text, Member(values, "latest"), "latest", {"draw", "date"});
    Line(text, Member(values, "next"), "next", {"draw", "expected_date", "rules", "pool_high"});
    // Chart rows have no header: the draw is followed by all the front gaps and then the back gaps
    // on the same line.
    for (const json::Value& item : Items(values, "chart")) {
        const json::Object& row = *item.As<json::Object>();
        text += "chart\t" + Cell(row, "draw");
        for (std::string_view zone : {"front_gaps", "back_gaps"}) {
            for (const json::Value& gap : Items(row, zone)) {
                text += '\t' + Cell(&gap);
            }
        }
        text += '\n';
    }
    return text;
}

}  // namespace betcalc
