#include "draws/draws_csv.h"

#include <algorithm>
#include <array>
#include <vector>

#include "draws/draw_rules.h"

namespace bet {
namespace {

constexpr size_t kColumns = 35;
// 18 digits always fit 64 bits; a longer field is no count or amount of the file anyway.
constexpr size_t kLongestNumber = 18;
constexpr size_t kFirstNumber = 2;  // f1
constexpr size_t kSales = 9;
constexpr size_t kPool = 10;
constexpr size_t kFirstLevel = 11;  // c1, then y1, c2, ...
constexpr size_t kFirstAddOn = kFirstLevel + 2 * kMaxAnnouncedLevels;

// A field's text and, when it is 1 to kLongestNumber decimal digits, its value.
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

// The value of a text of decimal digits alone, or nullopt.
std::optional<int64_t> DigitsValue(std::string_view text) {
    if (text.empty() || text.size() > kLongestNumber) {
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

// Splits the line at its commas, reading each field's digits on the way; false when it has
// another number of fields than kColumns.
bool Split(std::string_view line, Fields& fields, size_t& count) {
    count = 0;
    size_t start = 0;
    int64_t value = 0;
    bool digits = true;
    for (size_t at = 0; at <= line.size(); ++at) {
        const char c = at == line.size() ? ',' : line[at];
        if (c >= '0' && c <= '9') {
            if (at - start < kLongestNumber) {
                value = value * 10 + (c - '0');
            }
            continue;
        }
        if (c != ',') {
            digits = false;
            continue;
        }
        if (count < kColumns) {
            const size_t length = at - start;
            fields[count].text = line.substr(start, length);
            fields[count].value = digits && length > 0 && length <= kLongestNumber
                                      ? std::optional<int64_t>(value)
                                      : std::nullopt;
        }
        ++count;
        start = at + 1;
        value = 0;
        digits = true;
    }
    return count == kColumns;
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
        if (!Split(line, fields, count)) {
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
