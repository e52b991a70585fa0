// Quorvane's query through its window: typed counts, a click on 查询, the seventeen fields;
// the over-cap refusal, the reset after an out-of-range count and the unreadable count.
#include "afx/data_exchange.h"
#include "afx/message_box.h"
#include "arith/rules.h"
#include "tests/windows/quorvane/quorvane_window.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvane_test {
namespace {

// Typed counts and the texts they must produce. The texts stand in the order of kResultFields, not
// of the control IDs: 1037, the single bets, comes before 1036, the cost.
struct CompoundRow {
    const wchar_t* basic;
    const wchar_t* special;
    Results shown;
};

// N, M, then the bet type, single bets, cost and the thirteen prize cells 5+2 ... 0+2.
const CompoundRow kRows[] = {
    {L"5",
     L"2",
     {L"5", L"2", L"1", L"2", L"a", L"b", L"c", L"3000", L"500", L"200", L"200", L"10", L"5", L"10",
      L"5", L"5", L"5"}},
    {L"5",
     L"3",
     {L"5", L"3", L"3", L"6", L"a+2b", L"2b+c", L"3c", L"4000", L"1200", L"600", L"220", L"25",
      L"15", L"20", L"10", L"5", L"5"}},
    {L"6",
     L"2",
     {L"6", L"2", L"6", L"12", L"a+15000", L"b+2500", L"c+1000", L"6800", L"1040", L"420", L"630",
      L"45", L"15", L"50", L"20", L"30", L"30"}},
    {L"7",
     L"3",
     {L"7", L"3", L"63", L"126", L"a+2b+42200", L"2b+c+12250", L"3c+6150", L"14760", L"3960",
      L"1980", L"1575", L"270", L"90", L"255", L"100", L"105", L"105"}},
    {L"6",
     L"12",
     {L"6", L"12", L"396", L"792", L"a+20b+45c+110000", L"11b+55c+82500", L"66c+66000", L"46500",
      L"34540", L"27720", L"2205", L"1320", L"990", L"450", L"220", L"30", L"30"}},
    {L"10",
     L"9",
     {L"10", L"9", L"9072", L"18144", L"a+14b+21c+407630", L"8b+28c+266000", L"36c+198000",
      L"121830", L"75600", L"54000", L"18375", L"8820", L"3780", L"5460", L"2240", L"1260",
      L"1260"}},
    {L"18",
     L"2",
     {L"18", L"2", L"8568", L"17136", L"a+403910", L"b+54600", L"c+16900", L"166670", L"21560",
      L"4620", L"70140", L"7875", L"525", L"45640", L"2800", L"42840", L"42840"}},
};

// Tied to the position in kRows. Tests that need known earlier results compare with this row, so a
// row inserted before it would change what they expect.
const Results& SevenAndThree() {
    return kRows[3].shown;
}

using QuorvaneQuery = QuorvaneWindow;

TEST_F(QuorvaneQuery, EachRowOfTheCompoundTableFillsAllSeventeenFields) {
    // One capture spans all rows, so the check after the loop covers every query at once.
    const afx::MessageBoxCapture boxes;
    for (const CompoundRow& row : kRows) {
        SCOPED_TRACE(testing::Message() << row.basic << "+" << row.special);
        Query(row.basic, row.special);
        // The rows can be checked by hand: 10+9 gives C(10,5) x C(9,2) = 252 x 36 = 9072 single
        // bets, at 2 each 18144.
        EXPECT_EQ(Shown(), row.shown);
        EXPECT_EQ(Text(kBasicEdit), row.basic);
        EXPECT_EQ(Text(kSpecialEdit), row.special);
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(QuorvaneQuery, TheOpeningCountsGiveTheSingleBet) {
    ClickQuery();
    EXPECT_EQ(Shown(), kRows[0].shown);
}

// The largest basic count evaluated for each special count; one more is refused.
struct CapEdge {
    int special;
    int largestBasic;
};
// The edges follow from the number of single bets. The largest accepted is 11+7 with 462 x 21 =
// 9702, and the smallest refused is 10+10 with 252 x 45 = 11340.
constexpr CapEdge kCapEdges[] = {{2, 18}, {3, 15}, {4, 13}, {5, 12}, {6, 11}, {7, 11},
                                 {8, 10}, {9, 10}, {10, 9}, {11, 9}, {12, 9}};

TEST_F(QuorvaneQuery, OneBasicNumberPastTheCapIsRefusedWithAllFieldsBlank) {
    const CString overCap = CString::FromUtf8(bet::kOverCapMessage);
    for (const CapEdge& edge : kCapEdges) {
        SCOPED_TRACE(testing::Message() << edge.largestBasic << "+" << edge.special);
        const std::wstring special = std::to_wstring(edge.special);
        const std::wstring largest = std::to_wstring(edge.largestBasic);
        const std::wstring past = std::to_wstring(edge.largestBasic + 1);
        // A fresh capture for each edge serves both queries: it must be empty after the accepted
        // one and hold exactly one box after the refused one.
        afx::MessageBoxCapture boxes;

        Query(largest, special);
        EXPECT_TRUE(boxes.Boxes().empty());
        EXPECT_EQ(Text(1034), largest);
        // 1050 is the last prize cell, so text in it shows that the whole row was filled. It also
        // makes the blank check below meaningful, because there is something to wipe.
        EXPECT_FALSE(Text(1050).empty());

        Query(past, special);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, overCap);
        EXPECT_EQ(boxes.Boxes()[0].type, static_cast<UINT>(MB_OK));
        EXPECT_EQ(boxes.Boxes()[0].owner, m_dialog);
        EXPECT_EQ(Shown(), kBlank);
        EXPECT_EQ(Text(kBasicEdit), past);
        EXPECT_EQ(Text(kSpecialEdit), special);
    }
}

TEST_F(QuorvaneQuery, LargeRefusedBetsKeepTheirCountsInTheBoxes) {
    // From just past the cap to the top of both ranges: 10+10 has 11340 single bets, 19+2 has
    // 11628, and 35+12 has 324632 x 66 = 21425712.
    const std::pair<const wchar_t*, const wchar_t*> refused[] = {
        {L"10", L"10"}, {L"19", L"2"}, {L"35", L"12"}};
    for (const auto& [basic, special] : refused) {
        SCOPED_TRACE(testing::Message() << basic << "+" << special);
        const afx::MessageBoxCapture boxes;
        Query(L"7", L"3");
        Query(basic, special);
        // Counts both queries: 7+3 raises no box, so the single one belongs to the refused bet.
        EXPECT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(Shown(), kBlank);
        EXPECT_EQ(Text(kBasicEdit), basic);
        EXPECT_EQ(Text(kSpecialEdit), special);
    }
}

// A real message box: while it is open the window still shows the previous results.
TEST_F(QuorvaneQuery, OverCapBoxAppearsOverThePreviousResultsThenTheyAreBlanked) {
    Query(L"7", L"3");
    ASSERT_EQ(Shown(), SevenAndThree());

    Results whileOpen;
    std::wstring boxText;
    // The callback runs while the box is open, the one moment when the old results can be seen
    // together with the message. Both are copied out here and compared later.
    const ModalBoxWatcher watcher(m_dialog, [&](HWND box) {
        whileOpen = ReadResults(m_dialog);
        // 0xFFFF is the ID of the text label in a system message box.
        boxText = ItemText(box, 0xFFFF);
        return ModalBoxWatcher::Closer{WM_COMMAND, IDOK, 0};
    });
    Query(L"19", L"2");

    EXPECT_EQ(watcher.Seen(), 1);
    EXPECT_EQ(boxText, CString::FromUtf8(bet::kOverCapMessage).str());
    EXPECT_EQ(whileOpen, SevenAndThree());
    EXPECT_EQ(Shown(), kBlank);
    EXPECT_EQ(Text(kBasicEdit), L"19");
    EXPECT_EQ(Text(kSpecialEdit), L"2");
}

// One count in each case is out of range and the other valid. The bounds are those of the
// offending one.
struct OutOfRange {
    const wchar_t* basic;
    const wchar_t* special;
    UINT low;  // bounds the range message names
    UINT high;
};
// Each value lies one step outside its range: 4 and 36 around 5 to 35, 1 and 13 around 2 to 12.
constexpr OutOfRange kOutOfRange[] = {
    {L"4", L"3", 5, 35}, {L"36", L"3", 5, 35}, {L"7", L"1", 2, 12}, {L"7", L"13", 2, 12}};

TEST_F(QuorvaneQuery, OutOfRangeCountIsReportedThenBothCountsResetAndAllFieldsBlank) {
    for (const OutOfRange& bad : kOutOfRange) {
        SCOPED_TRACE(testing::Message() << bad.basic << "+" << bad.special);
        Query(L"7", L"3");
        ASSERT_EQ(Shown(), SevenAndThree());
        const afx::MessageBoxCapture boxes;

        Query(bad.basic, bad.special);

        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, RangeMessage(bad.low, bad.high));
        // Both boxes go back to the opening counts, even the valid one: after 4+3 the special box
        // reads 2, not 3.
        EXPECT_EQ(Text(kBasicEdit), L"5");
        EXPECT_EQ(Text(kSpecialEdit), L"2");
        EXPECT_EQ(Shown(), kBlank);
    }
}

struct Unreadable {
    const wchar_t* basic;
    const wchar_t* special;
    const wchar_t* keptBasic;  // what the boxes read afterwards
    const wchar_t* keptSpecial;
};
// After a query of 7 and 3. The exchange stops at the first unreadable box, so a special
// count typed after an unreadable basic count is not read either.
constexpr Unreadable kUnreadable[] = {
    {L"", L"2", L"7", L"3"},   {L"abc", L"9", L"7", L"3"},
    {L"-6", L"3", L"7", L"3"}, {L"99999999999", L"2", L"7", L"3"},
    {L"6", L"", L"6", L"3"},   {L"6", L"x2", L"6", L"3"},
};

// The exchange reads the basic box first. With "6" and an empty special box the 6 is taken and the
// old 3 stays, so 6+3 is computed. With "abc" and "9" reading stops at once, and 7+3 is computed
// again.
TEST_F(QuorvaneQuery, UnreadableCountLeavesThePreviousCountWhichIsComputedAndWrittenBack) {
    for (const Unreadable& bad : kUnreadable) {
        SCOPED_TRACE(testing::Message() << "'" << CString(bad.basic).ToUtf8() << "' + '"
                                        << CString(bad.special).ToUtf8() << "'");
        // Repeated in every round, because a case such as 6 with an empty box leaves 6+3 behind.
        Query(L"7", L"3");
        const afx::MessageBoxCapture boxes;

        Query(bad.basic, bad.special);

        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, CString(afx::kNotAnUnsignedNumber));
        EXPECT_EQ(Text(kBasicEdit), bad.keptBasic);
        EXPECT_EQ(Text(kSpecialEdit), bad.keptSpecial);
        // The bet type fields show which counts were really computed, not merely what was written
        // back to the boxes.
        EXPECT_EQ(Text(1034), bad.keptBasic);
        EXPECT_EQ(Text(1035), bad.keptSpecial);
    }
}

TEST_F(QuorvaneQuery, UnreadableCountBeforeAnyQueryComputesTheOpeningCounts) {
    const afx::MessageBoxCapture boxes;
    // The 9 is never read because the empty basic box stops the exchange, so the opening 5 and 2
    // are computed.
    Query(L"", L"9");
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(Text(kBasicEdit), L"5");
    EXPECT_EQ(Text(kSpecialEdit), L"2");
    EXPECT_EQ(Shown(), kRows[0].shown);
}

}  // namespace
}  // namespace quorvane_test
