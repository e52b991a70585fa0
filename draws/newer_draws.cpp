#include "draws/newer_draws.h"

namespace bet {
namespace {

NewerDrawsRead Refused(DrawsRead read) {
    return NewerDrawsRead{std::nullopt, std::move(read.fault), 0, 0};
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
    return NewerDrawsRead{std::move(draws), {}, newer.size(), firstLine};
}

}  // namespace

NewerDrawsRead WithNewerDraws(std::span<const DrawRecord> carried, std::string_view csv) {
    if (csv.empty()) {
        return Accepted(carried, {}, 0);
    }
    DrawsRead read = ReadDrawsCsv(csv, carried.empty() ? nullptr : &carried.back());
    if (read.history) {
        return Accepted(carried, read.history->Draws(), kFirstRowLine);
    }
    // Only a first row that goes back may be the carried history itself.
    if (read.fault.fault != DrawsFault::kDrawOrder || read.fault.line != kFirstRowLine) {
        return Refused(std::move(read));
    }
    read = ReadDrawsCsv(csv);
    if (!read.history) {
        return Refused(std::move(read));
    }
    const DrawHistory known(carried);
    const auto rows = read.history->Draws();
    size_t row = 0;
    for (; row < rows.size() && rows[row].number <= carried.back().number; ++row) {
        const DrawRecord& draw = rows[row];
        const std::optional<size_t> index = known.IndexOf(draw.number);
        if (!index || carried[*index].date != draw.date || carried[*index].basic != draw.basic ||
            carried[*index].special != draw.special) {
            DrawsFaultAt fault;
            fault.fault = DrawsFault::kKnownDraw;
            fault.line = kFirstRowLine + row;
            fault.text = DrawNumberText(draw.number);
            fault.number = draw.number;
            return NewerDrawsRead{std::nullopt, std::move(fault), 0, 0};
        }
    }
    return Accepted(carried, rows.subspan(row), kFirstRowLine + row);
}

}  // namespace bet
