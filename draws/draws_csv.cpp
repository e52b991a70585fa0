/*
 * Reads a draw history from CSV text and refuses it at the first fault, naming the line and, for a
 * fault in a field, its column and text. ReadDrawsCsv checks the size and header, splits each line
 * and hands its fields to a RowReader, which fills a record and compares it with the one before.
 * Number and date come first in a row, since later checks depend on them: the year of the date,
 * and the prize edition that limits the levels.
 */
#include "draws/draws_csv.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "arith/decimal_text.h"
#include "arith/text_lines.h"
#include "draws/draw_rules.h"

namespace bet {
namespace {

// Number and date take 2 columns, the drawn numbers 7, sales and pool 2, nine levels 18 and three
// add-on levels 6, which makes 35.
constexpr size_t kColumns = 35;
// A longer field of digits is no count or amount of the file; 18 digits always fit 64 bits.
constexpr size_t kLongestNumber = 18;
constexpr size_t kFirstNumber = 2;  // f1
constexpr size_t kSales = 9;
constexpr size_t kPool = 10;
constexpr size_t kFirstLevel = 11;  // c1, then y1, c2, ...
// Each level takes two columns, winners and amount, so the add-on starts at 11 + 18 = 29.
constexpr size_t kFirstAddOn = kFirstLevel + 2 * kMaxAnnouncedLevels;

// What Notepad, Excel and WPS write before the header.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

using Fields = std::array<std::string_view, kColumns>;

// The header's names, for the faults.
std::array<std::string_view, kColumns> ColumnNames() {
    std::array<std::string_view, kColumns> names{};
    std::string_view rest = kDrawsCsvHeader;
    for (std::string_view& name : names) {
        const size_t comma = rest.find(',');
        name = rest.substr(0, comma);
        // After the last comma the rest becomes empty, so a header with too few names would leave
        // the remaining ones empty.
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    }
    return names;
}

// Reads one row's fields into the record; Fault() says what is wrong when it fails.
class RowReader {
  public:
    // Keeps references only, so the fields and names must outlive the reader.
    RowReader(const Fields& fields, const std::array<std::string_view, kColumns>& names)
        : fields_(fields), names_(names) {}

    // Expects a freshly made record, because empty amount fields leave their values untouched. A
    // null previous skips the checks against an earlier draw. The chain stops at the first
    // failure, so Fault() describes the leftmost one found.
    bool Read(DrawRecord& draw, const DrawRecord* previous) {
        return Numbering(draw, previous) && Date(draw, previous) &&
               Zone(draw.basic, kFirstNumber, kBasicZoneNumbers) &&
               Zone(draw.special, kFirstNumber + kBasicNumbersPerBet, kSpecialZoneNumbers) &&
               Amounts(draw);
    }

    const DrawsFaultAt& Fault() const { return fault_; }

  private:
    static constexpr int32_t kSpecialZoneNumbers = 12;

    bool Fail(DrawsFault fault, size_t column) {
        fault_.fault = fault;
        fault_.column = names_[column];
        fault_.text = fields_[column];
        return false;
    }

    bool Numbering(DrawRecord& draw, const DrawRecord* previous) {
        const std::optional<DrawNumber> number = ReadDrawNumber(fields_[0], TextForm::kFile);
        if (!number) {
            return Fail(DrawsFault::kDrawNumber, 0);
        }
        draw.number = *number;
        // Stored before the remaining checks, so that any later fault in the row can name its
        // draw.
        fault_.number = *number;
        if (previous == nullptr) {
            return true;
        }
        const DrawNumber last = previous->number;
        fault_.previous = last;
        fault_.previousDate = previous->date;
        if (*number <= last) {
            return Fail(DrawsFault::kDrawOrder, 0);
        }
        // Within a year the sequence grows by exactly one. After 25150, 25151 passes and 25152 is
        // a gap; 26001 also passes, while 26002 and 27001 fail the check below as wrong year
        // starts.
        if (number->year == last.year && number->sequence != last.sequence + 1) {
            return Fail(DrawsFault::kDrawGap, 0);
        }
        if (number->year != last.year && (number->year != last.year + 1 || number->sequence != 1)) {
            return Fail(DrawsFault::kYearStart, 0);
        }
        return true;
    }

    bool Date(DrawRecord& draw, const DrawRecord* previous) {
        const std::optional<DrawDate> date = ReadDrawDate(fields_[1], TextForm::kFile);
        if (!date) {
            return Fail(DrawsFault::kDate, 1);
        }
        // The game began in 2007: draw 07001 is of 2007, never of 2107 or of the year 7.
        if (date->year != 2000 + draw.number.year) {
            return Fail(DrawsFault::kDateYear, 1);
        }
        // Equal dates are refused as well: two draws cannot share a day.
        if (previous != nullptr && *date <= previous->date) {
            return Fail(DrawsFault::kDateOrder, 1);
        }
        draw.date = *date;
        return true;
    }

    // Reads kCount neighbouring columns as two-character numbers from 1 to highest, strictly
    // ascending. "7" fails for its digits where "07" passes; after 12, another 12 is reported as
    // repeated and 09 as out of order.
    template <size_t kCount>
    bool Zone(std::array<int32_t, kCount>& numbers, size_t first, int32_t highest) {
        for (size_t i = 0; i < kCount; ++i) {
            const size_t column = first + i;
            const std::string_view text = fields_[column];
            const std::optional<uint64_t> value =
                text.size() == 2 ? DecimalDigitsValue(text, 99) : std::nullopt;
            if (!value) {
                return Fail(DrawsFault::kNumberDigits, column);
            }
            numbers[i] = static_cast<int32_t>(*value);
            if (numbers[i] < 1 || numbers[i] > highest) {
                return Fail(DrawsFault::kNumberRange, column);
            }
            if (i > 0 && numbers[i] <= numbers[i - 1]) {
                // The neighbour's column and text go into the fault too, since an ordering fault
                // takes two fields to explain.
                fault_.previousColumn = names_[column - 1];
                fault_.previousText = fields_[column - 1];
                return Fail(numbers[i] == numbers[i - 1] ? DrawsFault::kNumberRepeated
                                                         : DrawsFault::kNumberOrder,
                            column);
            }
        }
        return true;
    }

    // An empty field is unknown; digits beyond `most` are no draw's.
    bool Amount(std::optional<int64_t>& value, size_t column, int64_t most) {
        const std::string_view text = fields_[column];
        if (text.empty()) {
            return true;
        }
        const std::optional<uint64_t> digits =
            text.size() <= kLongestNumber
                ? DecimalDigitsValue(text, std::numeric_limits<int64_t>::max())
                : std::nullopt;
        if (!digits) {
            return Fail(DrawsFault::kAmount, column);
        }
        // Compared as unsigned, before the cast below. Text that is not a plain number and a
        // number that is too large are separate faults.
        if (*digits > static_cast<uint64_t>(most)) {
            return Fail(DrawsFault::kAmountLimit, column);
        }
        value = static_cast<int64_t>(*digits);
        return true;
    }

    // Reads the level's winners and amount; a level beyond the rules' `levels` must be empty.
    bool Level(LevelAnnouncement& level, size_t column, size_t index, size_t levels) {
        if (!Amount(level.winners, column, kMaxAnnouncedWinners) ||
            !Amount(level.yuan, column + 1, kMaxPrizeYuan)) {
            return false;
        }
        // An edition with fewer levels than the file has columns must leave the surplus empty. The
        // fault points at the winners if they are filled, otherwise at the amount beside them.
        if (index >= levels && (level.winners || level.yuan)) {
            return Fail(DrawsFault::kBeyondRules, level.winners ? column : column + 1);
        }
        return true;
    }

    bool Amounts(DrawRecord& draw) {
        if (!Amount(draw.sales, kSales, kMaxAnnouncedYuan) ||
            !Amount(draw.pool, kPool, kMaxAnnouncedYuan)) {
            return false;
        }
        // Uses draw.number, which Numbering has already set.
        const PrizeEdition& edition = EditionTable(EditionAt(draw.number));
        const size_t levels = edition.levels.size();
        for (size_t k = 0; k < kMaxAnnouncedLevels; ++k) {
            if (!Level(draw.levels[k], kFirstLevel + 2 * k, k, levels)) {
                return false;
            }
        }
        // The add-on has amounts of its own on the floating levels alone.
        const size_t floating = static_cast<size_t>(
            std::count_if(edition.levels.begin(), edition.levels.end(),
                          [](const PrizeLevel& level) { return level.letter != '\0'; }));
        for (size_t k = 0; k < kMaxAnnouncedAddOnLevels; ++k) {
            if (!Level(draw.addOn[k], kFirstAddOn + 2 * k, k, floating)) {
                return false;
            }
        }
        return true;
    }

    const Fields& fields_;
    const std::array<std::string_view, kColumns>& names_;
    DrawsFaultAt fault_;
};

// Splits the line at its commas; the number of its fields, which only a row of kColumns fills.
size_t Split(std::string_view line, Fields& fields) {
    size_t count = 0;
    size_t start = 0;
    // Runs one step past the last character so that the final field is closed as well: "a,b," has
    // three fields, the last one empty, and an empty line has one.
    for (size_t at = 0; at <= line.size(); ++at) {
        if (at < line.size() && line[at] != ',') {
            continue;
        }
        if (count < kColumns) {
            fields[count] = line.substr(start, at - start);
        }
        ++count;
        start = at + 1;
    }
    return count;
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// Whether only blank lines are left, as editors leave them at a file's end.
bool OnlyBlankLines(TextLines lines) {
    while (!lines.Done()) {
        if (!IsBlank(lines.Next())) {
            return false;
        }
    }
    return true;
}

DrawsRead Refused(DrawsFaultAt fault, size_t line) {
    fault.line = line;
    return DrawsRead{std::nullopt, std::move(fault)};
}

// A fault of the whole line.
DrawsRead Refused(DrawsFault fault, size_t line, std::string text = {}) {
    DrawsFaultAt at;
    at.fault = fault;
    at.text = std::move(text);
    return Refused(std::move(at), line);
}

}  // namespace

// The first row is checked against after, when given, so a file can be required to follow on from
// a known draw; with null it may start anywhere.
DrawsRead ReadDrawsCsv(std::string_view text, const DrawRecord* after) {
    if (text.size() > kMaxHistoryBytes) {
        return Refused(DrawsFault::kTooLong, 0, std::to_string(text.size()));
    }
    // Removed before the test for emptiness, so a file holding only the mark counts as empty, and
    // before the header comparison, which is exact.
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    if (text.empty()) {
        return Refused(DrawsFault::kEmpty, 1);
    }
    const auto names = ColumnNames();
    TextLines lines(text);
    if (lines.Next() != kDrawsCsvHeader) {
        return Refused(DrawsFault::kHeader, 1);
    }
    std::vector<DrawRecord> draws;
    Fields fields{};
    for (size_t lineNumber = 2; !lines.Done(); ++lineNumber) {
        // The position before the line is kept so that the blank test covers this line and
        // everything after it. A blank line between rows does not end the file: it is split like
        // any other and refused for its field count.
        const TextLines before = lines;
        const std::string_view line = lines.Next();
        if (IsBlank(line) && OnlyBlankLines(before)) {
            break;
        }
        const size_t count = Split(line, fields);
        if (count != kColumns) {
            return Refused(DrawsFault::kFieldCount, lineNumber, std::to_string(count));
        }
        DrawRecord& draw = draws.emplace_back();
        // The pointer is taken after emplace_back, which may move the records to new storage. It
        // serves this row only.
        const DrawRecord* previous = draws.size() > 1 ? &draws[draws.size() - 2] : after;
        RowReader row(fields, names);
        if (!row.Read(draw, previous)) {
            return Refused(row.Fault(), lineNumber);
        }
    }
    // A header without rows is refused here, which keeps the promise that a DrawHistory is never
    // empty and lets Latest() read the last record unchecked.
    if (draws.empty()) {
        return Refused(DrawsFault::kEmpty, 2);
    }
    return DrawsRead{DrawHistory(std::move(draws)), {}};
}

}  // namespace bet
