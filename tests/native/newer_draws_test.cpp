// The carried history with a player's newer draws: read and checked as one history, each fault
// named in the player's words, and a newer copy of the whole file taking only its newer rows.
#include "draws/newer_draws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "commands/draws_fault_message.h"
#include "draws/carried_draws.h"
#include "draws/draw_rules.h"
#include "draws/draws_fault_text.h"
#include "shipped_history.h"
#include "spoiled_row.h"

namespace {

using bet::DrawsFault;

// The draw after the carried latest (26133 of 2026-11-21), with the first two levels' winners
// and amounts, the add-on's and the pool.
constexpr std::string_view kRow26134 =
    "26134,2026-11-23,03,07,22,28,33,01,12,300000000,850000000,2,8000000,50,150000,,,,,,,,,,,,,,,"
    "1,6400000,20,120000,,";

std::string WithRows(std::vector<std::string> rows) {
    std::string text(bet::kDrawsCsvHeader);
    for (const std::string& row : rows) {
        text += '\n' + row;
    }
    return text + '\n';
}

// kRow26134 with the field at `column` (0-based) replaced.
std::string Spoiled(size_t column, std::string_view value, std::string_view row = kRow26134) {
    // Columns run 0 number, 1 date, 2 to 6 basic, 7 and 8 special, 9 sales, 10 pool; from 11 a
    // winners and amount pair for each of nine levels, from 29 the same for three add-on levels.
    // Column 23 is thus the seventh level's winners. The `row` argument lets calls nest to change
    // several fields.
    return bet_test::Spoiled(row, {{column, std::string(value)}});
}

TEST(NewerDraws, ANewerDrawFollowsTheCarriedHistory) {
    const auto carried = bet::CarriedDraws();
    const bet::NewerDrawsRead read =
        bet::WithNewerDraws(carried, WithRows({std::string(kRow26134)}));
    ASSERT_TRUE(read.draws) << betcalc::DrawsFaultMessage(read.fault);
    ASSERT_EQ(read.draws->size(), carried.size() + 1);
    EXPECT_EQ(read.added, 1u);
    EXPECT_EQ(read.firstAddedLine, 2u);
    EXPECT_TRUE(std::equal(carried.begin(), carried.end(), read.draws->begin()));
    const bet::DrawRecord& added = read.draws->back();
    EXPECT_EQ(added.number, (bet::DrawNumber{26, 134}));
    EXPECT_EQ(added.basic, (std::array<int32_t, 5>{3, 7, 22, 28, 33}));
    EXPECT_EQ(added.special, (std::array<int32_t, 2>{1, 12}));
    EXPECT_EQ(added.pool, 850000000);
    EXPECT_EQ(added.levels[1].yuan, 150000);
    EXPECT_EQ(added.addOn[0].yuan, 6400000);
}

TEST(NewerDraws, NoTextIsTheCarriedHistory) {
    const bet::NewerDrawsRead read = bet::WithNewerDraws(bet::CarriedDraws(), "");
    ASSERT_TRUE(read.draws);
    EXPECT_EQ(read.draws->size(), bet::CarriedDraws().size());
    EXPECT_EQ(read.added, 0u);
}

TEST(NewerDraws, EachFaultIsNamedWithItsLineAndField) {
    // A row that can properly follow 26134: the inner call sets the number, the outer one the
    // date.
    const std::string row26135 = Spoiled(1, "2026-11-25", Spoiled(0, "26135"));
    // The next draw due is 26134, after 26133 of 2026-11-21. 26135 leaves a gap within the year,
    // while 27002 belongs to a new year that must open with 001, so the two get different faults.
    // A repeated number is named as such, not as a wrong order: f2 set to 03 equals f1. An empty
    // column goes with a fault of the whole row, as with 2 fields instead of 35.
    const struct {
        std::vector<std::string> rows;
        DrawsFault fault;
        size_t line;
        std::string_view column;
        std::string text;
    } kCases[] = {
        {{Spoiled(0, "26135")},
         DrawsFault::kDrawGap,
         2,
         "draw",
         "第26133期之后应是第26134期，不是第26135期：中间缺了开奖"},
        {{Spoiled(0, "27002")},
         DrawsFault::kYearStart,
         2,
         "draw",
         "第26133期之后应是第26134期或第27001期，不是第27002期：中间缺了开奖"},
        {{std::string(kRow26134), std::string(kRow26134)},
         DrawsFault::kDrawOrder,
         3,
         "draw",
         "第26134期不是新的一期：上一期已是第26134期"},
        {{Spoiled(0, "2026134")},
         DrawsFault::kDrawNumber,
         2,
         "draw",
         "期号“2026134”不是五位期号（如26095）"},
        {{Spoiled(1, "2026-11-20")},
         DrawsFault::kDateOrder,
         2,
         "date",
         "开奖日期2026-11-20不在上一期（第26133期，2026-11-21）之后"},
        {{Spoiled(1, "2026-11-31")},
         DrawsFault::kDate,
         2,
         "date",
         "开奖日期“2026-11-31”不是日期（年-月-日，如2026-11-23）"},
        {{Spoiled(1, "")}, DrawsFault::kDate, 2, "date", "请填写开奖日期"},
        {{Spoiled(3, "03")}, DrawsFault::kNumberRepeated, 2, "f2", "前区号码03重复"},
        {{Spoiled(6, "36")}, DrawsFault::kNumberRange, 2, "f5", "前区第5个号码36不在01至35之间"},
        {{Spoiled(8, "13")}, DrawsFault::kNumberRange, 2, "b2", "后区第2个号码13不在01至12之间"},
        {{Spoiled(4, "02")},
         DrawsFault::kNumberOrder,
         2,
         "f3",
         "前区号码须从小到大排列（前区第3个号码为02）"},
        {{Spoiled(5, "")}, DrawsFault::kNumberDigits, 2, "f4", "缺前区第4个号码"},
        {{Spoiled(7, "1")}, DrawsFault::kNumberDigits, 2, "b1", "后区第1个号码“1”不是两位数字"},
        {{Spoiled(12, "8百万")},
         DrawsFault::kAmount,
         2,
         "y1",
         "一等奖单注奖金“8百万”不是整数（不知道可不填）"},
        {{Spoiled(10, "-5")}, DrawsFault::kAmount, 2, "pool", "奖池“-5”不是整数（不知道可不填）"},
        {{Spoiled(33, "1")},
         DrawsFault::kBeyondRules,
         2,
         "ac3",
         "第26134期按2026年版规则没有追加三等奖中奖注数，请不填"},
        {{std::string(kRow26134), Spoiled(32, "x", row26135)},
         DrawsFault::kAmount,
         3,
         "ay2",
         "追加二等奖单注奖金“x”不是整数（不知道可不填）"},
        {{"26134,2026-11-23"}, DrawsFault::kFieldCount, 2, "", "这一行有2项，开奖文件每行应有35项"},
        {{Spoiled(1, "2126-11-23")},
         DrawsFault::kDateYear,
         2,
         "date",
         "开奖日期2126-11-23不在第26134期的年份"},
        {{Spoiled(9, "1000000000001")},
         DrawsFault::kAmountLimit,
         2,
         "sales",
         "销售额“1000000000001”太大，没有一期开奖有这么多"},
        {{Spoiled(14, "1000000001")},
         DrawsFault::kAmountLimit,
         2,
         "y2",
         "二等奖单注奖金“1000000001”太大，没有一期开奖有这么多"},
    };
    for (const auto& c : kCases) {
        const bet::NewerDrawsRead read = bet::WithNewerDraws(bet::CarriedDraws(), WithRows(c.rows));
        ASSERT_FALSE(read.draws) << c.text;
        EXPECT_EQ(read.fault.fault, c.fault) << c.text;
        EXPECT_EQ(read.fault.line, c.line) << c.text;
        EXPECT_EQ(read.fault.column, c.column) << c.text;
        // These texts leave the line number out, so it is checked on its own above; the command
        // line's message begins with it.
        EXPECT_EQ(bet::DrawsFaultText(read.fault), c.text);
        // The command line's own words for the same fault.
        EXPECT_TRUE(betcalc::DrawsFaultMessage(read.fault)
                        .starts_with("line " + std::to_string(c.line) + ": "));
    }
}

// A file longer than any history is refused before a line of it is read, named by its size.
TEST(NewerDraws, AFileLongerThanAnyHistoryIsRefusedForItsSize) {
    // A good header and row come first, so that only the size can be the reason for refusal. The
    // padding alone reaches kMaxHistoryBytes, and the rest takes the text past it.
    const std::string text =
        WithRows({std::string(kRow26134)}) + std::string(bet::kMaxHistoryBytes, ' ');
    const bet::NewerDrawsRead read = bet::WithNewerDraws(bet::CarriedDraws(), text);
    ASSERT_FALSE(read.draws);
    EXPECT_EQ(read.fault.fault, DrawsFault::kTooLong);
    EXPECT_EQ(read.fault.line, 0u);
    EXPECT_EQ(bet::DrawsFaultText(read.fault),
              "文件太大（" + std::to_string(text.size()) +
                  "字节），开奖文件不会超过2 MB，请确认选的是开奖文件");
}

// Saved by an editor: a byte-order mark and blank lines after the last row.
TEST(NewerDraws, AByteOrderMarkAndBlankLastLinesAreRead) {
    // The mark sits before the header, which would not match if the mark were read as part of it.
    // One of the blank lines holds a lone carriage return, so that must count as blank too.
    const std::string text = "\xEF\xBB\xBF" + WithRows({std::string(kRow26134)}) + "\r\n\n";
    const bet::NewerDrawsRead read = bet::WithNewerDraws(bet::CarriedDraws(), text);
    ASSERT_TRUE(read.draws) << betcalc::DrawsFaultMessage(read.fault);
    EXPECT_EQ(read.added, 1u);
    EXPECT_EQ(read.firstAddedLine, 2u);
}

TEST(NewerDraws, AFileWithoutTheHeaderIsRefused) {
    const bet::NewerDrawsRead read =
        bet::WithNewerDraws(bet::CarriedDraws(), std::string(kRow26134) + "\n");
    ASSERT_FALSE(read.draws);
    EXPECT_EQ(read.fault.fault, DrawsFault::kHeader);
    EXPECT_EQ(read.fault.line, 1u);
}

TEST(NewerDraws, ANewerCopyOfTheWholeFileAddsItsNewerRows) {
    std::string text = bet_test::ShippedDrawsText();
    // Relies on the shipped text ending with a newline; without it this row would run on from the
    // last one.
    text += std::string(kRow26134) + '\n';
    const bet::NewerDrawsRead read = bet::WithNewerDraws(bet::CarriedDraws(), text);
    ASSERT_TRUE(read.draws) << betcalc::DrawsFaultMessage(read.fault);
    EXPECT_EQ(read.added, 1u);
    // One header line and one line for each carried draw come before the new row, which puts it at
    // size + 2.
    EXPECT_EQ(read.firstAddedLine, bet::CarriedDraws().size() + 2);
    EXPECT_EQ(read.draws->back().number, (bet::DrawNumber{26, 134}));
    EXPECT_EQ(read.draws->size(), bet::CarriedDraws().size() + 1);
}

TEST(NewerDraws, ACarriedDrawWithOtherNumbersIsRefused) {
    const std::string shipped = bet_test::ShippedDrawsText();
    // 26095 drew 04 06 08 10 14 + 04 05.
    const size_t at = shipped.find("\n26095,2026-08-22,04,");
    ASSERT_NE(at, std::string::npos);
    std::string text = shipped;
    // The newline, `26095,` and `2026-08-22,` take 1 + 6 + 11 = 18 characters, so this is the
    // first basic number. 03 still lies below 06 and repeats nothing, so the row stays valid in
    // itself and only differs from the carried draw.
    text.replace(at + 18, 2, "03");
    // Counts the newlines up to and including the one at `at`, then adds 1, since lines are
    // numbered from 1.
    const size_t line =
        static_cast<size_t>(
            std::count(shipped.begin(), shipped.begin() + static_cast<ptrdiff_t>(at) + 1, '\n')) +
        1;
    const bet::NewerDrawsRead read = bet::WithNewerDraws(bet::CarriedDraws(), text);
    ASSERT_FALSE(read.draws);
    EXPECT_EQ(read.fault.fault, DrawsFault::kKnownDraw);
    EXPECT_EQ(read.fault.line, line);
    EXPECT_EQ(bet::DrawsFaultText(read.fault), "第26095期的日期或号码与本页已有的开奖不同");
}

// The carried rows from `from` to the carried latest, as the shipped file holds them.
std::vector<std::string> ShippedRowsFrom(std::string_view from) {
    // The comma after `from` makes the whole first field match. Once one row is kept, every later
    // line is kept too. With no match the result is empty, so callers that take front() must name
    // a draw the shipped file holds.
    std::istringstream shipped(bet_test::ShippedDrawsText());
    std::vector<std::string> rows;
    const std::string start = std::string(from) + ",";
    for (std::string line; std::getline(shipped, line);) {
        if (!rows.empty() || line.starts_with(start)) {
            rows.push_back(line);
        }
    }
    return rows;
}

const bet::DrawRecord& DrawOf(const bet::NewerDrawsRead& read, bet::DrawNumber number) {
    // The reference points into `read` and is valid no longer than it. The number must be among
    // the draws, since the search result is dereferenced as it is.
    return *std::find_if(read.draws->begin(), read.draws->end(),
                         [number](const bet::DrawRecord& draw) { return draw.number == number; });
}

TEST(NewerDraws, RowsCompleteWhatACarriedDrawLacksAndKeepWhatItHolds) {
    // 26120 and the draws after it carry their numbers only; 26095 its whole announcement.
    const std::vector<std::string> from26120 = ShippedRowsFrom("26120");
    ASSERT_EQ(from26120.size(), 14u);
    // Pins what the cases rest on: sales and pool are blank in this row, so there is something to
    // complete.
    ASSERT_EQ(from26120.front().substr(0, 40), "26120,2026-10-21,01,06,10,15,32,03,04,,,");
    // Fills in the pool, the first level's winners and amount, and the seventh level's winners.
    // Sales stay blank, to show that completing some fields leaves the others unset.
    const std::string completed26120 =
        Spoiled(10, "900000000",
                Spoiled(11, "1", Spoiled(12, "10000000", Spoiled(23, "9000", from26120.front()))));
    std::vector<std::string> completing = from26120;
    completing.front() = completed26120;
    const std::string row26095 = ShippedRowsFrom("26095").front();
    // Kept as a copy: the read is a temporary, and a reference from DrawOf would dangle after this
    // statement.
    const bet::DrawRecord carried26095 =
        DrawOf(bet::WithNewerDraws(bet::CarriedDraws(), ""), {26, 95});

    const struct {
        std::string name;
        std::vector<std::string> rows;
        size_t completed;
        size_t added;
    } kCases[] = {
        {"one row completing 26120", {completed26120}, 1, 0},
        {"26120 to the latest, then a newer draw",
         [&] {
             // Fourteen carried draws and a newer one: only 26120 brings anything new to a carried
             // draw, so one is completed and one added.
             std::vector<std::string> rows = completing;
             rows.emplace_back(kRow26134);
             return rows;
         }(),
         1, 1},
        {"the draws as carried", from26120, 0, 0},
        {"another pool for a draw that has one", {Spoiled(10, "1", row26095)}, 0, 0},
    };
    for (const auto& c : kCases) {
        const bet::NewerDrawsRead read = bet::WithNewerDraws(bet::CarriedDraws(), WithRows(c.rows));
        ASSERT_TRUE(read.draws) << c.name << ": " << bet::DrawsFaultText(read.fault);
        EXPECT_EQ(read.completed, c.completed) << c.name;
        EXPECT_EQ(read.added, c.added) << c.name;
        EXPECT_EQ(read.draws->size(), bet::CarriedDraws().size() + c.added) << c.name;
        // 26095 has its announcement already, so even a row with another pool leaves it as it was,
        // with neither a refusal nor a completion.
        EXPECT_EQ(DrawOf(read, {26, 95}), carried26095) << c.name;
        const bet::DrawRecord& draw = DrawOf(read, {26, 120});
        if (c.completed) {
            EXPECT_EQ(draw.pool, 900000000) << c.name;
            EXPECT_EQ(draw.levels[0].winners, 1) << c.name;
            EXPECT_EQ(draw.levels[0].yuan, 10000000) << c.name;
            EXPECT_EQ(draw.levels[6].winners, 9000) << c.name;
            EXPECT_FALSE(draw.sales) << c.name;
        } else {
            EXPECT_FALSE(draw.pool) << c.name;
        }
    }
}

TEST(NewerDraws, ACompletedPoolSetsTheNextDrawsTier) {
    const std::string row = ShippedRowsFrom("26120").front();
    // A draw's tier comes from the pool of the draw before it, so the pool is set on 26120 and the
    // tier read at 26121. Without a pool the tier is unknown; 900000000 is high and 700000000 is
    // not, so the bound lies between them.
    const auto tierOf26121 = [](std::string_view pool, const std::string& from) {
        const bet::NewerDrawsRead read =
            bet::WithNewerDraws(bet::CarriedDraws(), WithRows({Spoiled(10, pool, from)}));
        const bet::DrawHistory history(*read.draws);
        return bet::PoolHighAt(history, *history.IndexOf({26, 121}));
    };
    EXPECT_EQ(tierOf26121("", row), std::nullopt);
    EXPECT_EQ(tierOf26121("900000000", row), true);
    EXPECT_EQ(tierOf26121("700000000", row), false);
}

TEST(NewerDraws, ACompletingRowIsCheckedAsANewerOneIs) {
    const std::string row = ShippedRowsFrom("26120").front();
    // The draw is already carried, so these rows could only complete it, yet their amounts and the
    // year's rules are still checked. 02 in place of 01 keeps the numbers rising below 06, which
    // leaves the difference from the carried draw as the only fault.
    const struct {
        std::string row;
        DrawsFault fault;
        std::string text;
    } kCases[] = {
        {Spoiled(12, "8百万", row), DrawsFault::kAmount,
         "一等奖单注奖金“8百万”不是整数（不知道可不填）"},
        {Spoiled(33, "1", row), DrawsFault::kBeyondRules,
         "第26120期按2026年版规则没有追加三等奖中奖注数，请不填"},
        {Spoiled(2, "02", row), DrawsFault::kKnownDraw,
         "第26120期的日期或号码与本页已有的开奖不同"},
    };
    for (const auto& c : kCases) {
        const bet::NewerDrawsRead read =
            bet::WithNewerDraws(bet::CarriedDraws(), WithRows({c.row}));
        ASSERT_FALSE(read.draws) << c.text;
        EXPECT_EQ(read.fault.fault, c.fault) << c.text;
        EXPECT_EQ(read.fault.line, 2u) << c.text;
        EXPECT_EQ(bet::DrawsFaultText(read.fault), c.text);
    }
}

TEST(DrawsColumnName, EveryColumnHasTheAnnouncementsName) {
    // Samples of each family of columns: f and b number the places of the two zones, c is a
    // level's winners and y its amount, and a leading a marks the add-on.
    const struct {
        std::string_view column;
        std::string_view name;
    } kCases[] = {{"draw", "期号"},
                  {"date", "开奖日期"},
                  {"f1", "前区第1个号码"},
                  {"b2", "后区第2个号码"},
                  {"sales", "销售额"},
                  {"pool", "奖池"},
                  {"c1", "一等奖中奖注数"},
                  {"y9", "九等奖单注奖金"},
                  {"ac2", "追加二等奖中奖注数"},
                  {"ay3", "追加三等奖单注奖金"}};
    for (const auto& c : kCases) {
        EXPECT_EQ(bet::DrawsColumnName(c.column), c.name);
    }
}

}  // namespace
