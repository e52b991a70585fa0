/*
 * Formats the values of a history query in three parts: the ticket with its range, one row per
 * win, and the totals followed by a table of levels. HitTypes fills the third column of a win's
 * row, for single tickets and slips alike.
 */
#include "cli/history_text.h"

#include "cli/value_text.h"

namespace betcalc {
namespace {

// A ticket's hit type, or a slip's winning lines: "第2行 5+1; 第4行 2+2".
std::string HitTypes(const json::Object& win) {
    if (win.Find("lines") == nullptr) {
        return Cell(win, "hit_type");
    }
    std::string text;
    for (const json::Value& item : Items(win, "lines")) {
        const json::Object& line = *item.As<json::Object>();
        // The separator goes before each line but the first, which is told by text still being
        // empty. A win whose "lines" array is empty gives an empty column.
        text +=
            (text.empty() ? "第" : "; 第") + Cell(line, "line") + "行 " + Cell(line, "hit_type");
    }
    return text;
}

}  // namespace

std::string HistoryText(const json::Object& values) {
    std::string text = "ticket\t" + Cell(values, "ticket") + "\nfrom\t" + Cell(values, "from") +
                       "\nto\t" + Cell(values, "to") + '\n';
    for (const json::Value& item : Items(values, "wins")) {
        const json::Object& win = *item.As<json::Object>();
        text += Cell(win, "draw") + '\t' + Cell(win, "date") + '\t' + HitTypes(win) + '\t' +
                Cell(win, "prize_yuan") + '\n';
    }
    std::string best = "-";
    // The key "best" must be present, since the result of Find is used unchecked. A value that is
    // not an object, such as null, leaves the dash.
    if (const auto* draw = values.Find("best")->As<json::Object>()) {
        best = Cell(*draw, "draw") + ' ' + Cell(*draw, "yuan");
    }
    // The last line appended here is the header of the table below, so its column names must stay
    // in step with the cells of the loop.
    text += "draws\t" + Cell(values, "draws") + "\ncost\t" + Cell(values, "cost") + "\nwon\t" +
            Cell(values, "won") + "\nnet\t" + Cell(values, "net") + "\nwinning_draws\t" +
            Cell(values, "winning_draws") + "\nbest\t" + best + "\nrules\tlevel\tdraws\tbets\n";
    for (const json::Value& item : Items(values, "levels")) {
        const json::Object& level = *item.As<json::Object>();
        text += Cell(level, "rules") + '\t' + Cell(level, "level") + '\t' + Cell(level, "draws") +
                '\t' + Cell(level, "bets") + '\n';
    }
    return text + "unknown_wins\t" + Cell(values, "unknown_wins") + '\n';
}

}  // namespace betcalc
