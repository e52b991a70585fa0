// Reading a history file: the shipped one reads whole, and a file with one bad row is refused
// as a whole, naming the row's line and what is wrong with it.
#include "draws/draws_csv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/draws_fault_message.h"
#include "draws/carried_draws.h"
#include "shipped_history.h"
#include "spoiled_row.h"

namespace {

using bet::DrawNumber;
using bet::ReadDrawsCsv;

// Two real rows, the second to be spoiled field by field; and the year's turn.
constexpr std::string_view kHeader = bet::kDrawsCsvHeader;
// The 35 fields in order: the draw and its date, seven numbers, sales and pool, then winners and
// yuan in pairs. The two empty fields in a row are c9 and y9, which the 2007 rules lack; a value
// there is refused. The row ends in ac3 and ay3, here 1 and 14679.
constexpr std::string_view kRow07001 =
    "07001,2007-05-30,22,24,29,31,35,04,11,17086781,89168335,2,5000000,8,136558,9,24466,50,3000,"
    "682,500,2847,200,39943,10,443014,5,,,1,3000000,1,81934,1,14679";
// It ends in a comma because nobody won the third add-on level: ac3 is 0 and ay3 is empty. That
// empty last field still counts towards the 35.
constexpr std::string_view kRow07002 =
    "07002,2007-06-02,15,22,31,34,35,05,12,16832903,84592975,1,5000000,3,339746,2,122308,31,3000,"
    "662,500,2455,200,35975,10,416206,5,,,1,3000000,1,203847,0,";

using bet_test::Spoiled;

std::string File(const std::vector<std::string>& rows) {
    std::string text(kHeader);
    text += '\n';
    for (const std::string& row : rows) {
        text += row + '\n';
    }
    return text;
}

// The count, the latest draw and the first number not found belong to the history as shipped, so
// they change together when draws are added to it.
TEST(DrawsCsv, TheShippedHistoryReadsWhole) {
    const bet::DrawsRead read = ReadDrawsCsv(bet_test::ShippedDrawsText());
    ASSERT_TRUE(read.history) << betcalc::DrawsFaultMessage(read.fault);
    const auto draws = read.history->Draws();
    ASSERT_EQ(draws.size(), 2951u);
    EXPECT_EQ(draws.front().number, (DrawNumber{7, 1}));
    EXPECT_EQ(read.history->Latest().number, (DrawNumber{26, 133}));

    // IndexOf gives no index for a draw the history lacks, hence the assertion before the index is
    // used.
    const std::optional<size_t> index = read.history->IndexOf({26, 95});
    ASSERT_TRUE(index);
    const bet::DrawRecord& draw = draws[*index];
    EXPECT_EQ(bet::DrawDateText(draw.date), "2026-08-22");
    EXPECT_EQ(draw.basic, (std::array<int32_t, 5>{4, 6, 8, 10, 14}));
    EXPECT_EQ(draw.special, (std::array<int32_t, 2>{4, 5}));
    EXPECT_EQ(draw.sales, 323275140);
    EXPECT_EQ(draw.pool, 801693149);
    EXPECT_EQ(draw.levels[0].winners, 6);
    EXPECT_EQ(draw.levels[0].yuan, 7103866);
    EXPECT_EQ(draw.levels[6].yuan, 5);
    // Index 7 is the eighth level. Its fields are empty in this row, which must read as no value
    // and not as 0; the add-on level below shows the other case, a given 0.
    EXPECT_FALSE(draw.levels[7].winners);
    EXPECT_EQ(draw.addOn[0].winners, 0);
    EXPECT_FALSE(draw.addOn[0].yuan);  // nobody won it, so no amount
    EXPECT_EQ(draw.addOn[1].yuan, 48550);
    // The pool before the draw is not the draw's own pool field: here 795085879 against 801693149.
    // The two lie on either side of the 800 million at which edition_prices.cpp turns to its
    // higher 2026 prices, so mixing them up would misprice this draw.
    EXPECT_EQ(read.history->PoolBefore(*index), 795085879);
    // One draw past the last, and one before the first.
    EXPECT_FALSE(read.history->IndexOf({26, 134}));
    EXPECT_FALSE(read.history->IndexOf({7, 0}));
}

TEST(DrawsCsv, TheProgramsCarryTheShippedHistoryAsRead) {
    // The draws built into the programs must equal those read from the text, record by record. The
    // sizes are asserted first because the loop indexes both lists with one counter.
    const auto carried = bet::CarriedDraws();
    const auto shipped = bet_test::ShippedHistory().Draws();
    ASSERT_EQ(carried.size(), shipped.size());
    for (size_t i = 0; i < carried.size(); ++i) {
        EXPECT_EQ(carried[i], shipped[i]) << bet::DrawNumberText(shipped[i].number);
    }
}

TEST(DrawsCsv, WindowsLineEndsAndAMissingLastLineEndReadAlike) {
    // The first row ends in 14679 and a carriage return. Were that character left on the field,
    // ay3 would no longer be a whole number and the file would be refused.
    const std::string text =
        std::string(kHeader) + "\r\n" + std::string(kRow07001) + "\r\n" + std::string(kRow07002);
    const bet::DrawsRead read = ReadDrawsCsv(text);
    ASSERT_TRUE(read.history) << betcalc::DrawsFaultMessage(read.fault);
    EXPECT_EQ(read.history->Draws().size(), 2u);
    // This 0 stands just before the comma that ends the text, so the last row has been read to its
    // end without a line end after it.
    EXPECT_EQ(read.history->Latest().addOn[2].winners, 0);
}

// As editors save it: a byte-order mark, blank lines at the end, amounts at their limits.
TEST(DrawsCsv, FilesAsEditorsWriteThemAreRead) {
    // Sales, pool, c1, y1, ac1 and ay1 each at the largest value accepted. BadFiles holds the same
    // fields, or their neighbours of the same kind, beyond these limits, so a changed limit has to
    // be changed in both places.
    const std::string atLimits = Spoiled(kRow07002, {{9, "1000000000000"},
                                                     {10, "1000000000000"},
                                                     {11, "500000000000"},
                                                     {12, "1000000000"},
                                                     {29, "500000000000"},
                                                     {30, "1000000000"}});
    const std::string rows = std::string(kRow07001) + "\n" + atLimits;
    const std::string header(kHeader);
    // The last text is filled up with line feeds to exactly kMaxHistoryBytes: header and rows, the
    // two line ends between and after them, and the rest as padding. One byte more is refused, as
    // the last case of BadFiles shows. The fourth text has lines of a space or a tab, which count
    // as blank too.
    const std::string kTexts[] = {
        "\xEF\xBB\xBF" + header + "\n" + rows + "\n",
        "\xEF\xBB\xBF" + header + "\r\n" + rows + "\r\n\r\n",
        header + "\n" + rows + "\n\n\n",
        header + "\n" + rows + "\n \n\t\r\n",
        header + "\n" + rows + "\n" +
            std::string(bet::kMaxHistoryBytes - header.size() - rows.size() - 2, '\n'),
    };
    // Each text must give the same two draws, so neither the mark nor the blank lines may turn
    // into a row or a fault.
    for (const std::string& text : kTexts) {
        const bet::DrawsRead read = ReadDrawsCsv(text);
        ASSERT_TRUE(read.history) << betcalc::DrawsFaultMessage(read.fault);
        ASSERT_EQ(read.history->Draws().size(), 2u);
        const bet::DrawRecord& draw = read.history->Latest();
        EXPECT_EQ(draw.sales, 1'000'000'000'000);
        EXPECT_EQ(draw.pool, 1'000'000'000'000);
        EXPECT_EQ(draw.levels[0].winners, 500'000'000'000);
        EXPECT_EQ(draw.levels[0].yuan, 1'000'000'000);
        EXPECT_EQ(draw.addOn[0].winners, 500'000'000'000);
        EXPECT_EQ(draw.addOn[0].yuan, 1'000'000'000);
    }
}

// One file to refuse and the message it must give. The message is compared word for word, so a new
// wording in DrawsFaultMessage has to be repeated here.
struct BadFile {
    std::string text;
    std::string error;  // the whole message, line included
};

// Column indices: 0 draw, 1 date, 2-6 f1-f5, 7-8 b1-b2, 9 sales, 10 pool, 11 c1, 12 y1, ...,
// 27 c9, 28 y9, 29 ac1, ... 34 ay3.
std::vector<BadFile> BadFiles() {
    const std::string first(kRow07001);
    // Spoils row 07002 by column index: {4, "36"} turns its f3 from 31 into 36. The other fields
    // stay right, so the message can only be about the changed ones.
    const auto second = [](std::vector<std::pair<size_t, std::string>> changes) {
        return Spoiled(kRow07002, std::move(changes));
    };
    // For the turn of the year. As the first row it may carry any valid number, here 07153; after
    // it only 07154 or 08001 is accepted, so both 08002 and 09001 fail.
    const std::string lastOf2007 = Spoiled(kRow07001, {{0, "07153"}, {1, "2007-12-31"}});
    // This row keeps the c7 and c8 of 07001 and passes, while 14052 with the same fields is
    // refused: the 2014 rules begin between the two. The pair 19018 and 19019 does the same for
    // the 2019 rules, with c7 to y8 emptied first because the 2014 rules have 6 levels.
    const std::string row14051 = Spoiled(kRow07001, {{0, "14051"}, {1, "2014-05-05"}});
    // Amounts fail in two ways. Nineteen digits are not taken as a number at all, while eighteen
    // nines are read and found too large. Leading zeros do not count towards the size:
    // 001000000001 is refused for its value, 1000000001. The last text is one byte over the limit,
    // and its message names no line.
    return {
        {"", "line 1: the file is empty"},
        {std::string(kHeader) + "\n", "line 2: no draws after the header"},
        {"draw,date\n" + first + "\n", "line 1: the header is not " + std::string(kHeader)},
        {File({first, std::string(kRow07002) + ","}), "line 3: 36 fields, where a row has 35"},
        {File({first, "", std::string(kRow07002)}), "line 3: 1 fields, where a row has 35"},
        {File({second({{0, "7002"}})}),
         "line 2: draw \"7002\" is not a draw number (two digits of the year, three of the draw)"},
        {File({first, second({{0, "07003"}})}),
         "line 3: draw 07003 follows 07001; the draws between are missing"},
        {File({first, second({{0, "07001"}})}),
         "line 3: draw 07001 follows 07001; draws must not repeat or go back"},
        {File({lastOf2007, second({{0, "08002"}, {1, "2008-01-02"}})}),
         "line 3: draw 08002 follows 07153; the next draw is 07154 or 08001"},
        {File({lastOf2007, second({{0, "09001"}, {1, "2009-01-02"}})}),
         "line 3: draw 09001 follows 07153; the next draw is 07154 or 08001"},
        {File({first, second({{1, "2007-05-30"}})}),
         "line 3: date \"2007-05-30\" is not after the previous draw's 2007-05-30"},
        {File({first, second({{1, "2008-06-02"}})}),
         "line 3: date \"2008-06-02\" is not in the year of draw 07002"},
        {File({first, second({{1, "2007-06-31"}})}),
         "line 3: date \"2007-06-31\" is not a day (YYYY-MM-DD)"},
        {File({first, second({{1, "2007/06/02"}})}),
         "line 3: date \"2007/06/02\" is not a day (YYYY-MM-DD)"},
        {File({first, second({{4, "36"}})}), "line 3: f3 \"36\" is outside 1 to 35"},
        {File({first, second({{2, "00"}})}), "line 3: f1 \"00\" is outside 1 to 35"},
        {File({first, second({{3, "15"}})}),
         "line 3: f2 \"15\" does not follow f1 15 (the numbers ascend, none twice)"},
        {File({first, second({{6, "34"}})}),
         "line 3: f5 \"34\" does not follow f4 34 (the numbers ascend, none twice)"},
        {File({first, second({{4, "7"}})}), "line 3: f3 \"7\" is not a number of two digits"},
        {File({first, second({{8, "13"}})}), "line 3: b2 \"13\" is outside 1 to 12"},
        {File({first, second({{7, "12"}})}),
         "line 3: b2 \"12\" does not follow b1 12 (the numbers ascend, none twice)"},
        {File({first, second({{9, "-5"}})}),
         "line 3: sales \"-5\" is not a whole number of 0 or more, nor empty"},
        {File({first, second({{10, "1.5"}})}),
         "line 3: pool \"1.5\" is not a whole number of 0 or more, nor empty"},
        {File({first, second({{16, "12e3"}})}),
         "line 3: y3 \"12e3\" is not a whole number of 0 or more, nor empty"},
        {File({first, second({{33, " 1"}})}),
         "line 3: ac3 \" 1\" is not a whole number of 0 or more, nor empty"},
        {File({first, second({{34, "1234567890123456789"}})}),
         "line 3: ay3 \"1234567890123456789\" is not a whole number of 0 or more, nor empty"},
        {File({first, second({{27, "1"}})}),
         "line 3: c9 \"1\" is given, but the 2007 rules have 8 levels"},
        {File({row14051, Spoiled(kRow07002, {{0, "14052"}, {1, "2014-05-07"}})}),
         "line 3: c7 \"35975\" is given, but the 2014 rules have 6 levels"},
        {File({Spoiled(kRow07001,
                       {{0, "19018"}, {1, "2019-02-18"}, {23, ""}, {24, ""}, {25, ""}, {26, ""}}),
               Spoiled(kRow07002, {{0, "19019"}, {1, "2019-02-20"}, {27, "0"}, {28, "5"}})}),
         "line 3: ac3 \"0\" is given, but the 2019 rules have 2 floating levels"},
        // Beyond what any draw has had: sales and pool, winners, yuan per bet.
        {File({first, second({{9, "1000000000001"}})}),
         "line 3: sales \"1000000000001\" is more than any draw has had (at most 1000000000000)"},
        {File({first, second({{10, "999999999999999999"}})}),
         "line 3: pool \"999999999999999999\" is more than any draw has had (at most "
         "1000000000000)"},
        {File({first, second({{11, "500000000001"}})}),
         "line 3: c1 \"500000000001\" is more than any draw has had (at most 500000000000)"},
        {File({first, second({{16, "1000000001"}})}),
         "line 3: y3 \"1000000001\" is more than any draw has had (at most 1000000000)"},
        {File({first, second({{30, "001000000001"}})}),
         "line 3: ay1 \"001000000001\" is more than any draw has had (at most 1000000000)"},
        // A day of another century than the draw's.
        {File({first, second({{1, "2107-06-02"}})}),
         "line 3: date \"2107-06-02\" is not in the year of draw 07002"},
        {File({Spoiled(kRow07001, {{1, "0007-05-30"}})}),
         "line 2: date \"0007-05-30\" is not in the year of draw 07001"},
        // Blank lines are read at the end only; a byte-order mark only before the header.
        {"\xEF\xBB\xBF" + File({first, "", std::string(kRow07002)}),
         "line 3: 1 fields, where a row has 35"},
        {File({"\xEF\xBB\xBF" + first}),
         "line 2: draw \"\xEF\xBB\xBF"
         "07001\" is not a draw number (two digits of the year, "
         "three of the draw)"},
        {std::string(kHeader) + "\n\n\r\n", "line 2: no draws after the header"},
        {"\xEF\xBB\xBF", "line 1: the file is empty"},
        // Longer than any history, whatever it holds.
        {File({first}) + std::string(bet::kMaxHistoryBytes - File({first}).size() + 1, '\n'),
         "the text is 2097153 bytes long, more than the 2097152 any history has"},
    };
}

TEST(DrawsCsv, ABadFileIsRefusedWithItsLineAndWhatIsWrong) {
    for (const BadFile& bad : BadFiles()) {
        const bet::DrawsRead read = ReadDrawsCsv(bad.text);
        // No draws at all may come back, not even the good rows before the bad one.
        EXPECT_FALSE(read.history) << bad.error;
        EXPECT_EQ(betcalc::DrawsFaultMessage(read.fault), bad.error);
    }
}

TEST(DrawsCsv, OneBadRowAfterThousandsOfGoodOnesRefusesTheWholeFile) {
    std::string text = bet_test::ShippedDrawsText();
    text += "26134,2026-11-23,01,02,03,04,40,01,02,,,,,,,,,,,,,,,,,,,,,,,,,,\n";
    const bet::DrawsRead read = ReadDrawsCsv(text);
    EXPECT_FALSE(read.history);
    EXPECT_EQ(betcalc::DrawsFaultMessage(read.fault), "line 2953: f5 \"40\" is outside 1 to 35");
}

}  // namespace
