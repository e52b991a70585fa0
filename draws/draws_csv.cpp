#include "draws/draws_csv.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

#include "draws/draw_rules.h"

namespace bet {
namespace {

constexpr size_t kColumns = 35;
constexpr size_t kFirstNumber = 2;  // f1
constexpr size_t kSales = 9;
constexpr size_t kPool = 10;
constexpr size_t kFirstLevel = 11;  // c1, then y1, c2, ...
constexpr size_t kFirstAddOn = kFirstLevel + 2 * kMaxAnnouncedLevels;

// A field's text and, when it is 1 to 18 decimal digits (which always fit 64 bits), its value.
struct Field {
    std::string_view text;
    std::optional<int64_t> value;
};
using Fields = std::array<Field, kColumns>;

// The header's names, for the messages.
std::array<std::string_view, kColumns> ColumnNames() {
    std::array<std::string_view, kColumns> names{};
    std::string_view rest = kDrawsCsvHeader;
    for (std::string_view& name : names) {
        const size_t comma = rest.find(',');
        name = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    }
    return names;
}

// The value of a text of decimal digits alone, or nullopt; 18 digits always fit 64 bits.
std::optional<int64_t> DigitsValue(std::string_view text) {
    if (text.empty() || text.size() > 18) {
        return std::nullopt;
    }
    int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

bool IsLeapYear(int32_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int32_t DaysInMonth(int32_t year, int32_t month) {
    constexpr std::array<int32_t, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<size_t>(month - 1)];
}

std::optional<DrawDate> ReadDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const std::optional<int64_t> year = DigitsValue(text.substr(0, 4));
    const std::optional<int64_t> month = DigitsValue(text.substr(5, 2));
    const std::optional<int64_t> day = DigitsValue(text.substr(8, 2));
    if (!year || !month || !day) {
        return std::nullopt;
    }
    const DrawDate date{static_cast<int32_t>(*year), static_cast<int32_t>(*month),
                        static_cast<int32_t>(*day)};
    if (date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > DaysInMonth(date.year, date.month)) {
        return std::nullopt;
    }
    return date;
}

// Reads one row's fields into the record; an error says what is wrong, else it stays empty.
class RowReader {
  public:
    RowReader(const Fields& fields, const std::array<std::string_view, kColumns>& names)
        : fields_(fields), names_(names) {}

    // False when the row is bad, Error() then saying why.
    bool Read(DrawRecord& draw, const DrawRecord* previous) {
        return Numbering(draw, previous) && Date(draw, previous) &&
               Zone(draw.basic, kFirstNumber, kBasicZoneNumbers) &&
               Zone(draw.special, kFirstNumber + kBasicNumbersPerBet, kSpecialZoneNumbers) &&
               Amounts(draw);
    }

    const std::string& Error() const { return error_; }
    const DrawsFaultAt& Fault() const { return fault_; }

  private:
    static constexpr int32_t kSpecialZoneNumbers = 12;

    // Every check passes on almost every row, so the message is only made for a fault.
    bool Fail(DrawsFault fault, std::string message) {
        error_ = std::move(message);
        fault_.fault = fault;
        return false;
    }

    bool Fail(DrawsFault fault, size_t column, std::string_view what) {
        fault_.column = names_[column];
        fault_.text = fields_[column].text;
        return Fail(fault, std::string(names_[column]) + " \"" + std::string(fields_[column].text) +
                               "\" " + std::string(what));
    }

    bool Numbering(DrawRecord& draw, const DrawRecord* previous) {
        const std::string_view text = fields_[0].text;
        const std::optional<DrawNumber> number =
            text.size() == 5 ? ReadDrawNumber(text) : std::nullopt;
        if (!number) {
            return Fail(DrawsFault::kDrawNumber, 0,
                        "is not a draw number (two digits of the year, three of the draw)");
        }
        draw.number = *number;
        fault_.number = *number;
        if (previous == nullptr) {
            return true;
        }
        const DrawNumber last = previous->number;
        fault_.previous = last;
        fault_.previousDate = previous->date;
        const auto after = [&](DrawsFault fault, const std::string& what) {
            fault_.column = names_[0];
            fault_.text = text;
            return Fail(fault, "draw " + std::string(text) + " follows " + DrawNumberText(last) +
                                   "; " + what);
        };
        if (*number <= last) {
            return after(DrawsFault::kDrawOrder, "draws must not repeat or go back");
        }
        if (number->year == last.year && number->sequence != last.sequence + 1) {
            return after(DrawsFault::kDrawGap, "the draws between are missing");
        }
        if (number->year != last.year && (number->year != last.year + 1 || number->sequence != 1)) {
            return after(DrawsFault::kYearStart,
                         "the next draw is " + DrawNumberText({last.year, last.sequence + 1}) +
                             " or " + DrawNumberText({last.year + 1, 1}));
        }
        return true;
    }

    bool Date(DrawRecord& draw, const DrawRecord* previous) {
        const std::optional<DrawDate> date = ReadDate(fields_[1].text);
        if (!date) {
            return Fail(DrawsFault::kDate, 1, "is not a day (YYYY-MM-DD)");
        }
        if (date->year % 100 != draw.number.year) {
            return Fail(DrawsFault::kDateYear, 1,
                        "is not in the year of draw " + DrawNumberText(draw.number));
        }
        if (previous != nullptr && *date <= previous->date) {
            return Fail(DrawsFault::kDateOrder, 1,
                        "is not after the previous draw's " + DrawDateText(previous->date));
        }
        draw.date = *date;
        return true;
    }

    template <size_t kCount>
    bool Zone(std::array<int32_t, kCount>& numbers, size_t first, int32_t highest) {
        for (size_t i = 0; i < kCount; ++i) {
            const size_t column = first + i;
            const Field& field = fields_[column];
            if (field.text.size() != 2 || !field.value) {
                return Fail(DrawsFault::kNumberDigits, column, "is not a number of two digits");
            }
            numbers[i] = static_cast<int32_t>(*field.value);
            if (numbers[i] < 1 || numbers[i] > highest) {
                return Fail(DrawsFault::kNumberRange, column,
                            "is outside 1 to " + std::to_string(highest));
            }
            if (i > 0 && numbers[i] <= numbers[i - 1]) {
                return Fail(numbers[i] == numbers[i - 1] ? DrawsFault::kNumberRepeated
                                                         : DrawsFault::kNumberOrder,
                            column,
                            "does not follow " + std::string(names_[column - 1]) + " " +
                                std::string(fields_[column - 1].text) +
                                " (the numbers ascend, none twice)");
            }
        }
        return true;
    }

    bool Amount(std::optional<int64_t>& value, size_t column) {
        const Field& field = fields_[column];
        if (field.text.empty()) {
            return true;
        }
        value = field.value;
        return value ||
               Fail(DrawsFault::kAmount, column, "is not a whole number of 0 or more, nor empty");
    }

    // Reads the level's winners and amount; a level beyond the rules' `levels` must be empty.
    bool Level(LevelAnnouncement& level, size_t column, size_t index, size_t levels,
               std::string_view kind) {
        if (!Amount(level.winners, column) || !Amount(level.yuan, column + 1)) {
            return false;
        }
        if (index >= levels && (level.winners || level.yuan)) {
            return Fail(DrawsFault::kBeyondRules, level.winners ? column : column + 1,
                        "is given, but the " + std::string(edition_->name) + " rules have " +
                            std::to_string(levels) + std::string(kind));
        }
        return true;
    }

    bool Amounts(DrawRecord& draw) {
        if (!Amount(draw.sales, kSales) || !Amount(draw.pool, kPool)) {
            return false;
        }
        edition_ = &EditionTable(EditionAt(draw.number));
        const size_t levels = edition_->levels.size();
        for (size_t k = 0; k < kMaxAnnouncedLevels; ++k) {
            if (!Level(draw.levels[k], kFirstLevel + 2 * k, k, levels, " levels")) {
                return false;
            }
        }
        // The add-on has amounts of its own on the floating levels alone.
        const size_t floating = static_cast<size_t>(
            std::count_if(edition_->levels.begin(), edition_->levels.end(),
                          [](const PrizeLevel& level) { return level.letter != '\0'; }));
        for (size_t k = 0; k < kMaxAnnouncedAddOnLevels; ++k) {
            if (!Level(draw.addOn[k], kFirstAddOn + 2 * k, k, floating, " floating levels")) {
                return false;
            }
        }
        return true;
    }

    const Fields& fields_;
    const std::array<std::string_view, kColumns>& names_;
    const PrizeEdition* edition_ = nullptr;
    std::string error_;
    DrawsFaultAt fault_;
};

// The leading decimal digits at `p`, eight bytes at a time, and their value: the history is
// mostly short numbers between commas, and reading each byte alone costs a mispredicted branch
// at every field's end. Bytes are read up to 8 ahead of the digits, never at or past `textEnd`.
struct DigitRun {
    size_t length = 0;
    uint64_t value = 0;
};

DigitRun LeadingDigits(const char* p, const char* textEnd) {
    // Beyond 18 digits a field is no number of the file anyway.
    constexpr size_t kLongest = 19;
    constexpr std::array<uint64_t, 9> kPowers{1,      10,      100,      1000,     10000,
                                              100000, 1000000, 10000000, 100000000};
    DigitRun run;
    while (run.length < kLongest) {
        const char* at = p + run.length;
        if (textEnd - at < 8) {
            for (; at < textEnd && *at >= '0' && *at <= '9' && run.length < kLongest; ++at) {
                run.value = run.value * 10 + static_cast<uint64_t>(*at - '0');
                ++run.length;
            }
            return run;
        }
        uint64_t chunk = 0;
        std::memcpy(&chunk, at, sizeof chunk);
        // Digits become the bytes 0-9; any other byte is 10 or more, so adding 0x76 sets its top
        // bit (or it was set). A carry only runs upwards, past the first such byte.
        const uint64_t bytes = chunk ^ 0x3030303030303030;
        const uint64_t nonDigits = ((bytes + 0x7676767676767676) | bytes) & 0x8080808080808080;
        const size_t digits =
            nonDigits == 0 ? 8 : static_cast<size_t>(std::countr_zero(nonDigits)) / 8;
        if (digits == 0) {
            return run;
        }
        // The first byte is the highest digit and the lowest byte: shift the digits to the top,
        // leaving leading zeros below, and combine pairs, fours and eights.
        uint64_t value = bytes << (8 * (8 - digits));
        value = ((value * 2561) >> 8) & 0x00FF00FF00FF00FF;
        value = ((value * 6553601) >> 16) & 0x0000FFFF0000FFFF;
        value = (value * 42949672960001) >> 32;
        run.value = run.value * kPowers[digits] + value;
        run.length += digits;
        if (digits < 8) {
            return run;
        }
    }
    return run;
}

// Splits the line at its commas, reading each field's digits on the way; false when it has
// another number of fields than kColumns. The line ends at a line break or at `textEnd`.
bool Split(std::string_view line, const char* textEnd, Fields& fields, size_t& count) {
    count = 0;
    const char* p = line.data();
    const char* const end = p + line.size();
    while (true) {
        const char* const start = p;
        const DigitRun run = LeadingDigits(p, textEnd);
        p += std::min(run.length, static_cast<size_t>(end - p));
        bool digits =
            run.length > 0 && run.length <= 18 && p - start == static_cast<ptrdiff_t>(run.length);
        if (p < end && *p != ',') {
            digits = false;
            p = std::find(p, end, ',');
        }
        if (count < kColumns) {
            fields[count].text = std::string_view(start, static_cast<size_t>(p - start));
            fields[count].value =
                digits ? std::optional<int64_t>(static_cast<int64_t>(run.value)) : std::nullopt;
        }
        ++count;
        if (p == end) {
            return count == kColumns;
        }
        ++p;  // the comma
    }
}

// A fault of the whole line.
DrawsFaultAt LineFault(DrawsFault fault, std::string text = {}) {
    DrawsFaultAt at;
    at.fault = fault;
    at.text = std::move(text);
    return at;
}

}  // namespace

DrawsRead ReadDrawsCsv(std::string_view text, const DrawRecord* after) {
    const auto names = ColumnNames();
    std::vector<DrawRecord> draws;
    draws.reserve(text.size() / 100);
    size_t lineNumber = 0;
    const auto refuse = [&lineNumber](DrawsFaultAt fault, const std::string& what) {
        fault.line = lineNumber;
        return DrawsRead{std::nullopt, "line " + std::to_string(lineNumber) + ": " + what,
                         std::move(fault)};
    };
    Fields fields{};
    const char* const textEnd = text.data() + text.size();
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        // A file saved with Windows line ends holds the same rows.
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        if (lineNumber == 1) {
            if (line != kDrawsCsvHeader) {
                return refuse(LineFault(DrawsFault::kHeader),
                              "the header is not " + std::string(kDrawsCsvHeader));
            }
            continue;
        }
        size_t count = 0;
        if (!Split(line, textEnd, fields, count)) {
            return refuse(
                LineFault(DrawsFault::kFieldCount, std::to_string(count)),
                std::to_string(count) + " fields, where a row has " + std::to_string(kColumns));
        }
        DrawRecord& draw = draws.emplace_back();
        const DrawRecord* previous = draws.size() > 1 ? &draws[draws.size() - 2] : after;
        RowReader row(fields, names);
        if (!row.Read(draw, previous)) {
            return refuse(row.Fault(), row.Error());
        }
    }
    if (draws.empty()) {
        ++lineNumber;
        return refuse(LineFault(DrawsFault::kEmpty),
                      lineNumber == 1 ? "the file is empty" : "no draws after the header");
    }
    return DrawsRead{DrawHistory(std::move(draws)), {}, {}};
}

}  // namespace bet
