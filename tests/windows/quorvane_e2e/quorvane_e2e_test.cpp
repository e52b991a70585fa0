// Quorvane.exe as a player meets it: started as its own process, its boxes filled, 查询
// clicked with the real mouse, its fields, message box and About box read from outside, and
// Esc or the close box to end it. Leaves a screenshot of the window after a query of 8 and 12.
#include "e2e_paths.h"
#include "tests/windows/e2e_common/calculator_program.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace e2e {
namespace {

constexpr wchar_t kCaption[] = L"复式投注查询系统";
constexpr int kBasicEdit = 1000;
constexpr int kSpecialEdit = 1001;
constexpr int kBetCountField = 1037;
constexpr std::array<int, 17> kResultFields{1034, 1035, 1037, 1036, 1038, 1039, 1040, 1041, 1042,
                                            1043, 1044, 1045, 1046, 1047, 1048, 1049, 1050};
using Results = std::array<std::wstring, 17>;
const Results kSevenAndThree{L"7",       L"3",     L"63",   L"126",  L"a+2b+42200", L"2b+c+12250",
                             L"3c+6150", L"14760", L"3960", L"1980", L"1575",       L"270",
                             L"90",      L"255",   L"100",  L"105",  L"105"};
const Results kBlank{};

// Drives the program from a second process, so nothing is known to be finished when a call
// returns. Reactions are waited for by polling what the window shows.
class QuorvaneProgram : public CalculatorProgram<> {
  protected:
    QuorvaneProgram() : CalculatorProgram(kQuorvaneExe, kCaption) {}

    Results Shown() const { return Texts(kResultFields); }
    void Type(const std::wstring& basic, const std::wstring& special) const {
        SetText(Item(kBasicEdit), basic);
        SetText(Item(kSpecialEdit), special);
    }
    // Returns false if the count does not appear in time. A field that already shows betCount
    // would satisfy the wait at once, so pass a count that differs from the one on display.
    bool QueryShows(const std::wstring& betCount) const {
        ClickWithMouse(Item(kQueryButton));
        return WaitUntil([&] { return Text(kBetCountField) == betCount; });
    }
};

// The client area's top left corner in screen coordinates, the system that window rectangles and
// screenshots use.
POINT ClientOrigin(HWND wnd) {
    POINT origin{0, 0};
    ::ClientToScreen(wnd, &origin);
    return origin;
}

TEST_F(QuorvaneProgram, QueryByMouseFillsEveryFieldOverThePaintedPicture) {
    Type(L"7", L"3");
    ASSERT_TRUE(QueryShows(L"63"));
    EXPECT_EQ(Shown(), kSevenAndThree);

    // The mouse was really moved onto the button for the click, so it is taken away before the
    // picture is shot.
    MoveMouseAway();
    RECT window;
    ::GetWindowRect(m_dialog, &window);
    const Screenshot shot(window);

    const POINT client = ClientOrigin(m_dialog);
    // The shot covers the whole window with its frame and caption, while the sample points are
    // client coordinates. This offset leads from one to the other.
    const POINT offset{client.x - window.left, client.y - window.top};
    const auto at = [&](int x, int y) { return shot.Pixel(offset.x + x, offset.y + y); };
    EXPECT_EQ(at(20, 470), RGB(192, 192, 192)) << "the grey header row of the prize table";
    EXPECT_EQ(at(5, 440), RGB(236, 233, 216)) << "the ground";
    // The basic box spans about 15,120 to 360,178 in pixels, so this point lies well inside it and
    // to the right of a single digit.
    EXPECT_EQ(at(300, 150), RGB(255, 255, 255)) << "the white box of the basic count";

    EXPECT_TRUE(ShowsBlueFace(shot, window, Item(kQueryButton))) << "the query button's face";

    for (const int id : kResultFields) {
        SCOPED_TRACE(id);
        const std::vector<COLORREF> pixels = PixelsOf(shot, window, Item(id));
        ASSERT_FALSE(pixels.empty());
        // Dark pixels prove that the text was really drawn, which reading the field's text alone
        // would not show.
        EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), IsDark)) << "the result's text";
        EXPECT_EQ(pixels.front(), RGB(236, 233, 216))
            << "a result field shows the picture's ground, not a background of its own";
    }
}

// 8 basic numbers make C(8, 5) = 56 and 12 special ones C(12, 2) = 66 combinations: 3696
// single bets for 7392 yuan, with the longest fixed prizes in the 5+2 and 5+1 cells.
TEST_F(QuorvaneProgram, QueryOfEightAndTwelveShowsEveryResultWholeInTheScreenshot) {
    MoveMouseAway();
    RECT window;
    ::GetWindowRect(m_dialog, &window);
    // Taken while the result fields are still empty. It is handed to ExpectWholeText together with
    // the filled picture.
    const Screenshot opening(window);
    Type(L"8", L"12");
    ASSERT_TRUE(QueryShows(L"3696"));
    EXPECT_EQ(Text(1034), L"8");
    EXPECT_EQ(Text(1035), L"12");
    EXPECT_EQ(Text(1036), L"7392");
    EXPECT_EQ(Text(1038), L"a+20b+45c+349850");
    EXPECT_EQ(Text(1039), L"11b+55c+259600");

    MoveMouseAway();
    const Screenshot shot(window);
    // Saved before the fields are examined, so the picture is there to look at when one of them
    // fails.
    ASSERT_TRUE(shot.SaveBmp(kScreenshotBmp));
    for (const int id : kResultFields) {
        SCOPED_TRACE(id);
        // IDs 1034 to 1037 are the bet fields in the larger font, and those from 1038 on are prize
        // cells. The height printed below can be smaller than the one given here, as long prizes
        // are shrunk to fit.
        const FieldFont font = id < 1038 ? FieldFont{L"TzArial2", 40} : FieldFont{L"TzArial3", 16};
        const int height = ExpectWholeText(opening, shot, window, Item(id), font);
        std::printf("Quorvane %d: %s at height %d\n", id, Utf8(Text(id)).c_str(), height);
    }
}

TEST_F(QuorvaneProgram, OverCapMessageBoxShowsOverThePreviousResultsThenAllFieldsBlank) {
    Type(L"7", L"3");
    ASSERT_TRUE(QueryShows(L"63"));

    Type(L"19", L"2");
    // Clicked directly instead of through QueryShows, because a refused bet never shows a bet
    // count to wait for.
    ClickWithMouse(Item(kQueryButton));
    const HWND box = m_program.WaitForDialog(L"Quorvane", m_dialog);
    ASSERT_NE(box, nullptr) << "no message box captioned Quorvane";
    EXPECT_EQ(TextOf(::GetDlgItem(box, 0xFFFF)), kOverCap);
    // Read while the box is open: the program blanks the fields only after the box has been
    // dismissed.
    EXPECT_EQ(Shown(), kSevenAndThree);

    ::PostMessageW(::GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(box); }));
    // A separate wait, since the box disappears a moment before the fields are blanked.
    ASSERT_TRUE(WaitUntil([&] { return Shown() == kBlank; }));
    EXPECT_EQ(Text(kBasicEdit), L"19");
    EXPECT_EQ(Text(kSpecialEdit), L"2");
}

TEST_F(QuorvaneProgram, AboutBoxOpensFromTheSystemMenuCommandAndCloses) {
    ::PostMessageW(m_dialog, WM_SYSCOMMAND, 0x10, 0);
    // The command was posted, because sending it would hold the test until the box closed, and
    // nobody would be left to close it.
    const HWND about = m_program.WaitForDialog(L"关于 Quorvane", m_dialog);
    ASSERT_NE(about, nullptr);
    ExpectAboutBox(about, L"Quorvane");

    ::PostMessageW(about, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(about); }));
    EXPECT_TRUE(::IsWindowVisible(m_dialog));
}

TEST_F(QuorvaneProgram, EscEndsTheProgram) {
    // Key presses go to the window in front, so the program has to be there first.
    BringToFront();
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(m_program.WaitForExit());
}

TEST_F(QuorvaneProgram, EnterRunsTheQueryAndKeepsTheProgram) {
    Type(L"6", L"2");
    BringToFront();
    PressKey(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return Text(kBetCountField) == L"6"; }));
    // The wait is expected to run out: 300 ms without an exit show that Enter did not end the
    // dialog.
    EXPECT_FALSE(m_program.WaitForExit(300ms));
}

TEST_F(QuorvaneProgram, CloseBoxEndsTheProgram) {
    ::PostMessageW(m_dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(m_program.WaitForExit());
}

// Works on the program's file, so it uses no fixture and starts no process.
TEST(QuorvaneVersion, VersionResourceNamesTheProgramInChinesePrc) {
    ExpectVersionResource(kQuorvaneExe, L"Quorvane");
}

}  // namespace
}  // namespace e2e
