/*
 * Holds the draw history in force: the carried span, or an owned merged copy once a CSV has added
 * or completed draws. UseNewer merges with the carried draws each time, not with its previous
 * result, so an accepted text replaces the earlier one's effect. The carried records are only
 * viewed and must outlive the object.
 */
#include "web/page_draws.h"

#include "arith/text_lines.h"
#include "commands/draw_argument.h"
#include "draws/draw_number.h"
#include "draws/draws_fault_text.h"
#include "draws/newer_draws.h"
#include "ticket/ticket_notation.h"

namespace web {
namespace {

// `count` lines of `text` from the 1-based `first` on, without their line ends.
betcalc::json::Array LinesFrom(std::string_view text, size_t first, size_t count) {
    betcalc::json::Array lines;
    bet::TextLines all(text);
    for (size_t line = 1; !all.Done() && lines.size() < count; ++line) {
        const std::string_view row = all.Next();
        if (line >= first) {
            lines.emplace_back(std::string(row));
        }
    }
    return lines;
}

}  // namespace

PageDraws::PageDraws(std::span<const bet::DrawRecord> carried) : carried_(carried) {}

std::span<const bet::DrawRecord> PageDraws::Draws() const {
    // The span may point into draws_, so fetch it again after UseNewer.
    return draws_.empty() ? carried_ : std::span<const bet::DrawRecord>(draws_);
}

betcalc::json::Object PageDraws::UseNewer(std::string_view csv) {
    // No newer draws, as on every start without any: the carried ones need no copy.
    bet::NewerDrawsRead read =
        csv.empty() ? bet::NewerDrawsRead{std::vector<bet::DrawRecord>{}, {}, 0, 0, 0}
                    : bet::WithNewerDraws(carried_, csv);
    // Returns before draws_ is assigned, which is what keeps the earlier history on a refusal.
    if (!read.draws) {
        return betcalc::json::Object{{"error", bet::DrawsFaultText(read.fault)},
                                     {"line", static_cast<int64_t>(read.fault.line)},
                                     {"column", std::string(read.fault.column)}};
    }
    betcalc::json::Array added;
    // Relies on the added draws being the tail of the merged list: 100 draws with 3 added means
    // indexes 97 to 99.
    for (size_t i = read.draws->size() - read.added; i < read.draws->size(); ++i) {
        const bet::DrawRecord& draw = (*read.draws)[i];
        added.emplace_back(
            betcalc::json::Object{{"draw", bet::DrawNumberText(draw.number)},
                                  {"date", bet::DrawDateText(draw.date)},
                                  {"numbers", bet::DrawNotation(betcalc::DrawnNumbers(draw))}});
    }
    const betcalc::json::Array rows =
        read.added == 0 ? betcalc::json::Array{} : LinesFrom(csv, read.firstAddedLine, read.added);
    // A completed draw changes the history without lengthening it, so both counts matter.
    const bool changed = read.added > 0 || read.completed > 0;
    // Moves the records out of `read`, so `added` has to be built before this.
    draws_ = changed ? std::move(*read.draws) : std::vector<bet::DrawRecord>{};
    betcalc::json::Object answer{
        {"ok", true},
        {"header", std::string(bet::kDrawsCsvHeader)},
        {"carried", carried_.empty() ? std::string() : bet::DrawNumberText(carried_.back().number)},
        {"rows", rows},
        {"draws", std::move(added)}};
    if (read.completed > 0) {
        answer.Add("completed", static_cast<int64_t>(read.completed));
    }
    return answer;
}

}  // namespace web
