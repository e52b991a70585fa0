/*
 * Converts draws to a string of varints and back. The draw count comes first, then the first field
 * of every draw, then the second field of every draw, and so on. EachField alone sets the field
 * order for both directions, so any change to it changes the format, and strings packed earlier no
 * longer unpack correctly.
 */
#include "draws/packed_draws.h"

#include <cstdint>

namespace bet {
namespace {

// Every field of a draw in one order, for packing and unpacking alike; a known value v of an
// optional field is written v + 1, so that 0 stands for an unknown one.
template <typename Record, typename Visit>
void EachField(Record& draw, Visit&& visit) {
    visit(draw.number.year);
    visit(draw.number.sequence);
    visit(draw.date.year);
    visit(draw.date.month);
    visit(draw.date.day);
    for (auto& number : draw.basic) {
        visit(number);
    }
    for (auto& number : draw.special) {
        visit(number);
    }
    visit(draw.sales);
    visit(draw.pool);
    for (auto& level : draw.levels) {
        visit(level.winners);
        visit(level.yuan);
    }
    for (auto& level : draw.addOn) {
        visit(level.winners);
        visit(level.yuan);
    }
}

// Counts by visiting a blank draw, so the number follows EachField without being kept by hand.
size_t FieldCount() {
    DrawRecord draw;
    size_t count = 0;
    EachField(draw, [&count](auto&) { ++count; });
    return count;
}

// A plain field is written as it is, without the shift by one, so a negative one stays negative
// and PackDraws refuses it.
int64_t Stored(int32_t value) {
    return value;
}
// Negative for a value the packing cannot hold.
int64_t Stored(const std::optional<int64_t>& value) {
    if (!value) {
        return 0;
    }
    // Without the test, a known -1 would become 0 and be read back as unknown.
    return *value < 0 ? -1 : *value + 1;
}

void Restore(int32_t& field, uint64_t value) {
    field = static_cast<int32_t>(value);
}
void Restore(std::optional<int64_t>& field, uint64_t value) {
    field = value == 0 ? std::nullopt : std::optional<int64_t>(static_cast<int64_t>(value - 1));
}

// Writes seven bits at a time, lowest first, with the top bit set on each byte but the last: 300
// becomes 0xAC 0x02.
void PutVarint(std::string& out, uint64_t value) {
    while (value >= 0x80) {
        out += static_cast<char>((value & 0x7f) | 0x80);
        value >>= 7;
    }
    out += static_cast<char>(value);
}

// A cursor over bytes it does not own, which must outlive it.
class Reader {
  public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    std::optional<uint64_t> Varint() {
        uint64_t value = 0;
        // The bound allows ten bytes, with shifts from 0 to 63, since shifting a 64-bit value by
        // 64 or more is undefined.
        for (int shift = 0; shift < 64 && at_ < bytes_.size(); shift += 7) {
            const auto byte = static_cast<uint8_t>(bytes_[at_++]);
            value |= static_cast<uint64_t>(byte & 0x7f) << shift;
            if ((byte & 0x80) == 0) {
                return value;
            }
        }
        // Either the bytes ran out in the middle of a value or the tenth still announced another.
        return std::nullopt;
    }

    bool AtEnd() const { return at_ == bytes_.size(); }

  private:
    std::string_view bytes_;
    size_t at_ = 0;
};

}  // namespace

std::optional<std::string> PackDraws(std::span<const DrawRecord> draws) {
    const size_t fields = FieldCount();
    std::vector<int64_t> values(fields * draws.size());
    for (size_t row = 0; row < draws.size(); ++row) {
        size_t field = 0;
        EachField(draws[row],
                  [&](const auto& each) { values[field++ * draws.size() + row] = Stored(each); });
    }
    std::string packed;
    PutVarint(packed, draws.size());
    for (const int64_t value : values) {
        if (value < 0) {
            return std::nullopt;
        }
        PutVarint(packed, static_cast<uint64_t>(value));
    }
    return packed;
}

std::optional<std::vector<DrawRecord>> UnpackDraws(std::string_view packed) {
    Reader reader(packed);
    const size_t fields = FieldCount();
    const std::optional<uint64_t> count = reader.Varint();
    // Each value takes at least one byte, so a true count cannot exceed the length. Checking first
    // keeps a damaged count from asking for a huge allocation.
    if (!count || *count > packed.size()) {
        return std::nullopt;
    }
    std::vector<uint64_t> values(fields * *count);
    for (uint64_t& value : values) {
        const std::optional<uint64_t> read = reader.Varint();
        if (!read) {
            return std::nullopt;
        }
        value = *read;
    }
    // Bytes left over mean that the count and the contents do not belong together.
    if (!reader.AtEnd()) {
        return std::nullopt;
    }
    std::vector<DrawRecord> draws(*count);
    for (size_t row = 0; row < draws.size(); ++row) {
        size_t field = 0;
        EachField(draws[row],
                  [&](auto& each) { Restore(each, values[field++ * draws.size() + row]); });
    }
    return draws;
}

}  // namespace bet
