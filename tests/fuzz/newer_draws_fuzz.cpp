// Newer draws from any bytes after the header, read after the carried history: refused with a
// fault of its own kind on a line of the text, said in Chinese, or taken as the carried draws,
// which may only gain announced values they lacked, and then the newer ones, which follow each
// other and the carried latest.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "draws/draws_fault_text.h"
#include "draws/newer_draws.h"
#include "fuzz_failure.h"

namespace {

// The carried history's last draws, in place of the whole table: the joining is what is tried.
const std::vector<bet::DrawRecord>& Carried() {
    static const std::vector<bet::DrawRecord> draws = [] {
        const std::string text =
            std::string(bet::kDrawsCsvHeader) +
            "\n26132,2026-11-18,02,09,16,26,35,06,11,,,,,,,,,,,,,,,,,,,,,,,,,,"
            "\n26133,2026-11-21,10,11,25,30,32,09,10,,,,,,,,,,,,,,,,,,,,,,,,,,\n";
        const bet::DrawsRead read = bet::ReadDrawsCsv(text);
        return std::vector<bet::DrawRecord>(read.history->Draws().begin(),
                                            read.history->Draws().end());
    }();
    return draws;
}

// Every value `kept` holds is in `read` as it was; `read` may hold more.
bool Keeps(const std::optional<int64_t>& kept, const std::optional<int64_t>& read) {
    return !kept || kept == read;
}

template <size_t N>
bool KeepsLevels(const std::array<bet::LevelAnnouncement, N>& kept,
                 const std::array<bet::LevelAnnouncement, N>& read) {
    return std::equal(kept.begin(), kept.end(), read.begin(),
                      [](const bet::LevelAnnouncement& was, const bet::LevelAnnouncement& is) {
                          return Keeps(was.winners, is.winners) && Keeps(was.yuan, is.yuan);
                      });
}

bool OnlyCompleted(const bet::DrawRecord& kept, const bet::DrawRecord& read) {
    return kept.number == read.number && kept.date == read.date && kept.basic == read.basic &&
           kept.special == read.special && Keeps(kept.sales, read.sales) &&
           Keeps(kept.pool, read.pool) && KeepsLevels(kept.levels, read.levels) &&
           KeepsLevels(kept.addOn, read.addOn);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string header = std::string(bet::kDrawsCsvHeader) + '\n';
    std::vector<char> text(header.begin(), header.end());
    text.insert(text.end(), data, data + size);
    const std::vector<uint32_t> units(text.begin(), text.end());
    const std::vector<bet::DrawRecord>& carried = Carried();
    const bet::NewerDrawsRead read = bet::WithNewerDraws(carried, {text.data(), text.size()});
    if (!read.draws) {
        bet_fuzz::Require(read.fault.fault != bet::DrawsFault::kNone, "a refusal without its fault",
                          units);
        const size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
        bet_fuzz::Require(read.fault.line <= lines + 1, "a fault beyond the text's lines", units);
        bet_fuzz::Require(read.fault.line >= 2 || read.fault.fault == bet::DrawsFault::kEmpty,
                          "a fault before the first row", units);
        bet_fuzz::Require(!bet::DrawsFaultText(read.fault).empty(), "a fault not said", units);
        return 0;
    }
    const std::vector<bet::DrawRecord>& draws = *read.draws;
    bet_fuzz::Require(draws.size() == carried.size() + read.added, "draws lost or made up", units);
    size_t completed = 0;
    for (size_t i = 0; i < carried.size(); ++i) {
        bet_fuzz::Require(OnlyCompleted(carried[i], draws[i]), "a carried value changed", units);
        completed += static_cast<size_t>(draws[i] != carried[i]);
    }
    bet_fuzz::Require(completed == read.completed, "completed draws miscounted", units);
    for (size_t i = carried.size(); i < draws.size(); ++i) {
        const bet::DrawNumber before = draws[i - 1].number;
        const bet::DrawNumber number = draws[i].number;
        const bool next = (number.year == before.year && number.sequence == before.sequence + 1) ||
                          (number.year == before.year + 1 && number.sequence == 1);
        bet_fuzz::Require(next, "a newer draw that does not follow", units);
        bet_fuzz::Require(draws[i - 1].date < draws[i].date, "days not ascending", units);
    }
    return 0;
}
