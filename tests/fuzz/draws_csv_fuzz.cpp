// History files from any bytes after the header: the reader either refuses the file, naming a
// line of it, or holds draws that keep every rule it checks, and those draws written back as a
// file read as the same draws. The text lies in a buffer of its exact size, so that reading
// ahead past its end is caught.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "draws/draws_csv.h"
#include "fuzz_failure.h"

namespace {

// Where char is signed, a byte from 0x80 up widens through its sign, so 0xFF is reported as
// 4294967295 and not as 255.
std::vector<uint32_t> Units(const std::vector<char>& text) {
    return {text.begin(), text.end()};
}

// An absent value becomes an empty field, not "0": the reread draw must equal the first one, and
// an announced zero differs from no announcement.
std::string Known(const std::optional<int64_t>& value) {
    return value ? std::to_string(*value) : "";
}

// Pads to two digits: 7 gives "07" and 35 gives "35". It holds for 0 to 99 only, which CheckDraws
// has made sure of before Written runs.
std::string TwoDigits(int32_t number) {
    return std::string(1, static_cast<char>('0' + number / 10)) +
           static_cast<char>('0' + number % 10);
}

// Rebuilds the file from the parsed records alone, so a value the reader dropped or changed cannot
// slip back in from the input. The columns run number, date, basic, special, sales, pool, then
// winners before yuan for each level and each add-on level; another order would make the reread
// draws differ.
std::string Written(const bet::DrawHistory& history) {
    std::string text(bet::kDrawsCsvHeader);
    text += '\n';
    for (const bet::DrawRecord& draw : history.Draws()) {
        text += bet::DrawNumberText(draw.number) + ',' + bet::DrawDateText(draw.date);
        for (const int32_t number : draw.basic) {
            text += ',' + TwoDigits(number);
        }
        for (const int32_t number : draw.special) {
            text += ',' + TwoDigits(number);
        }
        text += ',' + Known(draw.sales) + ',' + Known(draw.pool);
        for (const bet::LevelAnnouncement& level : draw.levels) {
            text += ',' + Known(level.winners) + ',' + Known(level.yuan);
        }
        for (const bet::LevelAnnouncement& level : draw.addOn) {
            text += ',' + Known(level.winners) + ',' + Known(level.yuan);
        }
        text += '\n';
    }
    return text;
}

// Checks each draw by itself and then against the one before it. Its ranges are also what Written
// relies on, so it has to run first.
void CheckDraws(const bet::DrawHistory& history, const std::vector<char>& text) {
    const auto draws = history.Draws();
    bet_fuzz::Require(!draws.empty(), "a history without draws", Units(text));
    for (size_t i = 0; i < draws.size(); ++i) {
        const bet::DrawRecord& draw = draws[i];
        // The test for n == 0 comes first because the first number has no predecessor to index.
        // The strict comparison refuses repeats as well as disorder.
        for (size_t n = 0; n < draw.basic.size(); ++n) {
            bet_fuzz::Require(draw.basic[n] >= 1 && draw.basic[n] <= 35 &&
                                  (n == 0 || draw.basic[n] > draw.basic[n - 1]),
                              "basic numbers not ascending within 1-35", Units(text));
        }
        // Since the two must ascend strictly, a lower bound on the first and an upper bound on the
        // second keep both within 1-12.
        bet_fuzz::Require(
            draw.special[0] >= 1 && draw.special[0] < draw.special[1] && draw.special[1] <= 12,
            "special numbers not ascending within 1-12", Units(text));
        // The draw number holds the year without its century: year 26 must go with a date in 2026.
        bet_fuzz::Require(draw.date.year == 2000 + draw.number.year, "a day of another year",
                          Units(text));
        // An absent value passes, and zero and the limit itself are both allowed.
        const auto within = [](const std::optional<int64_t>& value, int64_t most) {
            return !value || (*value >= 0 && *value <= most);
        };
        bool amounts =
            within(draw.sales, bet::kMaxAnnouncedYuan) && within(draw.pool, bet::kMaxAnnouncedYuan);
        for (const bet::LevelAnnouncement& level : draw.levels) {
            amounts = amounts && within(level.winners, bet::kMaxAnnouncedWinners) &&
                      within(level.yuan, bet::kMaxPrizeYuan);
        }
        for (const bet::LevelAnnouncement& level : draw.addOn) {
            amounts = amounts && within(level.winners, bet::kMaxAnnouncedWinners) &&
                      within(level.yuan, bet::kMaxPrizeYuan);
        }
        bet_fuzz::Require(amounts, "an amount or a count beyond its limit", Units(text));
        // The first draw has no predecessor, so a history may start at any number. After it, year
        // 26 sequence 132 may be followed by year 26 sequence 133, or by year 27 sequence 1
        // whatever the last sequence of year 26 was.
        if (i > 0) {
            const bet::DrawRecord& before = draws[i - 1];
            const bool next =
                draw.number.year == before.number.year
                    ? draw.number.sequence == before.number.sequence + 1
                    : draw.number.year == before.number.year + 1 && draw.number.sequence == 1;
            bet_fuzz::Require(next, "a gap or a repeat in the numbering", Units(text));
            bet_fuzz::Require(before.date < draw.date, "days not ascending", Units(text));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The header is put in front of the fuzz bytes so that they reach the reading of rows.
    const std::string header = std::string(bet::kDrawsCsvHeader) + '\n';
    std::vector<char> text(header.begin(), header.end());
    text.insert(text.end(), data, data + size);
    // Now and then the same text made longer than any history: refused whole, before a line.
    if (size % 16 == 1) {
        std::string longer(text.begin(), text.end());
        longer.resize(bet::kMaxHistoryBytes + 1, '\n');
        const bet::DrawsRead read = bet::ReadDrawsCsv(longer);
        bet_fuzz::Require(
            !read.history && read.fault.fault == bet::DrawsFault::kTooLong && read.fault.line == 0,
            "a text longer than any history is not refused for its length", Units(text));
    }
    const bet::DrawsRead read = bet::ReadDrawsCsv({text.data(), text.size()});
    if (!read.history) {
        const size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
        bet_fuzz::Require(read.fault.fault != bet::DrawsFault::kNone && read.fault.line >= 1 &&
                              read.fault.line <= lines + 1,
                          "a refusal without a fault on a line of the text", Units(text));
        return 0;
    }
    // From here on the history is present; a refused text has returned above.
    CheckDraws(*read.history, text);
    const std::string again = Written(*read.history);
    const bet::DrawsRead reread = bet::ReadDrawsCsv(again);
    // The sizes are compared before the loop, which indexes both histories by the first one's
    // count. Require does not return on failure, so the loop never runs past the end of the reread
    // draws.
    bet_fuzz::Require(
        reread.history && reread.history->Draws().size() == read.history->Draws().size(),
        "the draws written back are refused", Units(text));
    for (size_t i = 0; i < read.history->Draws().size(); ++i) {
        bet_fuzz::Require(reread.history->Draws()[i] == read.history->Draws()[i],
                          "the draws written back read differently", Units(text));
    }
    return 0;
}
