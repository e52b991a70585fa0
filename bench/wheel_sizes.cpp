// The shipped wheels' sizes against the plain greedy wheel, the lower bound and the best size
// the literature gives, one row per guarantee and pool: a Markdown section for bench/results.md.
#include <cstdio>
#include <string>

#include "wheels/shipped_wheels.h"
#include "wheels/wheel_bounds.h"
#include "wheels/wheel_records.h"

// Each wheel becomes one table row as soon as it is judged, while the counters gather what the
// closing sentence needs.
int main() {
    std::printf(
        "## Wheels\n\n"
        "The wheels the programs ship (data/wheels.txt, found by wheels/tools/wheel_search as\n"
        "data/WHEELS.md says), each proven against every p-subset of its pool by the tests: lines\n"
        "against the plain greedy wheel the search started from, the lower bound (Schönheim's\n"
        "for p = t, else the counting bound, for t = 2 with Turán's) and the best size the\n"
        "literature gives, where known. 中5保5 is every line of the pool, C(v, 5), and is not\n"
        "listed.\n\n"
        "| guarantee | v | lines | greedy | lower bound | best known | reached |\n"
        "|---|---|---|---|---|---|---|\n");
    int atRecord = 0;
    int records = 0;
    int atBound = 0;
    int belowGreedy = 0;
    int rows = 0;
    for (const bet::ShippedWheel& w : bet::ShippedWheels()) {
        // Widened so that the size compares with the bound and matches %lld below.
        const auto lines = static_cast<long long>(w.lines);
        const long long bound = bet::LowerBound(w.v, w.g);
        const auto record = bet::BestKnownLines(w.v, w.g);
        std::string reached;
        // The bound is tested before the record because it says more: no wheel can have fewer
        // lines than a lower bound. Greedy is the yardstick only where no record is known.
        if (lines == bound) {
            reached = "the bound (optimal)";
            ++atBound;
        } else if (record && lines == *record) {
            reached = "the record";
        } else if (record) {
            reached = "**" + std::to_string(lines - *record) + " over the record**";
        } else if (lines < w.greedyLines) {
            reached = std::to_string(w.greedyLines - lines) + " under greedy";
        } else {
            reached = "greedy";
        }
        // Counted apart from the chain above, since a row can meet both: with 10 lines, a bound of
        // 10 and a record of 10, the column names the bound, yet atBound and atRecord both rise.
        if (record) {
            ++records;
            atRecord += lines == *record ? 1 : 0;
        }
        // Counts every row under greedy, whatever its last column says.
        belowGreedy += lines < w.greedyLines ? 1 : 0;
        ++rows;
        // The temporary string behind c_str() lives until the whole printf call has ended, so the
        // pointer stays valid while it prints.
        std::printf("| 中%d保%d | %d | %lld | %d | %lld | %s | %s |\n", w.g.p, w.g.t, w.v, lines,
                    w.greedyLines, bound, record ? std::to_string(*record).c_str() : "—",
                    reached.c_str());
    }
    std::printf(
        "\n%d wheels: %d at their lower bound, %d of the %d with a known size at it, %d smaller "
        "than the greedy wheel.\n",
        rows, atBound, atRecord, records, belowGreedy);
    return 0;
}
