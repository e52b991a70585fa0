/*
 * Joins newer rows to the carried draws and returns one combined list, or a fault and no list.
 * WithNewerDraws first reads the text as a continuation of the last carried draw. If its first row
 * goes back instead, the text is read again on its own, the overlapping rows are compared with the
 * carried ones, and the rest are appended. Missing values are filled in on a copy, so the caller's
 * records stay as they were.
 */
#include "draws/newer_draws.h"

#include <array>
#include <cstdint>
#include <optional>

namespace bet {
namespace {

NewerDrawsRead Refused(DrawsRead read) {
    return NewerDrawsRead{std::nullopt, std::move(read.fault), 0, 0, 0};
}

// Lines are rows after the header, one per draw.
constexpr size_t kFirstRowLine = 2;

// The carried draws, then the newer ones; a refusal copies nothing.
NewerDrawsRead Accepted(std::span<const DrawRecord> carried, std::span<const DrawRecord> newer,
                        size_t firstLine) {
    std::vector<DrawRecord> draws;
    draws.reserve(carried.size() + newer.size());
    draws.insert(draws.end(), carried.begin(), carried.end());
    draws.insert(draws.end(), newer.begin(), newer.end());
    return NewerDrawsRead{std::move(draws), {}, newer.size(), firstLine, 0};
}

// Takes the row's value where the kept announcement has none; true when it did.
bool Complete(std::optional<int64_t>& kept, const std::optional<int64_t>& row) {
    // The test is for presence, not for the value: a kept 0 is a known amount and stays, and a
    // kept 5 stays even if the row says 7.
    if (kept || !row) {
        return false;
    }
    kept = row;
    return true;
}

template <size_t N>
size_t CompleteLevels(std::array<LevelAnnouncement, N>& kept,
                      const std::array<LevelAnnouncement, N>& row) {
    size_t taken = 0;
    for (size_t i = 0; i < N; ++i) {
        taken += static_cast<size_t>(Complete(kept[i].winners, row[i].winners));
        taken += static_cast<size_t>(Complete(kept[i].yuan, row[i].yuan));
    }
    return taken;
}

// How many values the row gave the carried draw that it lacked.
size_t CompleteDraw(DrawRecord& kept, const DrawRecord& row) {
    // Adding the results makes each call run. Joining them with || would stop at the first value
    // taken and leave the later ones unfilled.
    return static_cast<size_t>(Complete(kept.sales, row.sales)) +
           static_cast<size_t>(Complete(kept.pool, row.pool)) +
           CompleteLevels(kept.levels, row.levels) + CompleteLevels(kept.addOn, row.addOn);
}

}  // namespace

NewerDrawsRead WithNewerDraws(std::span<const DrawRecord> carried, std::string_view csv) {
    if (csv.empty()) {
        return Accepted(carried, {}, 0);
    }
    // With nothing carried there is no last draw to take the address of, and the null pointer lets
    // the rows start at any draw.
    DrawsRead read = ReadDrawsCsv(csv, carried.empty() ? nullptr : &carried.back());
    if (read.history) {
        return Accepted(carried, read.history->Draws(), kFirstRowLine);
    }
    // Only a first row that goes back may be the carried history itself.
    if (read.fault.fault != DrawsFault::kDrawOrder || read.fault.line != kFirstRowLine) {
        return Refused(std::move(read));
    }
    // This read drops the link to the carried draws, but the rows must still follow one another
    // without gaps.
    read = ReadDrawsCsv(csv);
    if (!read.history) {
        return Refused(std::move(read));
    }
    const DrawHistory known(carried);
    const auto rows = read.history->Draws();
    // Kept in the order of `carried`, so that an index found in `known` fits both.
    std::vector<DrawRecord> completed(carried.begin(), carried.end());
    size_t completedDraws = 0;
    size_t row = 0;
    for (; row < rows.size() && rows[row].number <= carried.back().number; ++row) {
        const DrawRecord& draw = rows[row];
        const std::optional<size_t> index = known.IndexOf(draw.number);
        // A number absent from the carried draws, such as one older than their first, is refused
        // like a differing day.
        if (!index || carried[*index].date != draw.date || carried[*index].basic != draw.basic ||
            carried[*index].special != draw.special) {
            DrawsFaultAt fault;
            fault.fault = DrawsFault::kKnownDraw;
            fault.line = kFirstRowLine + row;
            fault.text = DrawNumberText(draw.number);
            fault.number = draw.number;
            return NewerDrawsRead{std::nullopt, std::move(fault), 0, 0, 0};
        }
        // Counts draws, not values: a row that fills three gaps adds one.
        completedDraws += static_cast<size_t>(CompleteDraw(completed[*index], draw) > 0);
    }
    NewerDrawsRead accepted = Accepted(completed, rows.subspan(row), kFirstRowLine + row);
    accepted.completed = completedDraws;
    return accepted;
}

}  // namespace bet
