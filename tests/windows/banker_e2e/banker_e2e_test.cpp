// Velmarin.exe, Dranwick.exe and Ostrelle.exe as a player meets them: each started as its own
// process, its boxes filled, 查询 clicked with the real mouse, its fields, message boxes and
// About box read from outside, Enter to query and Esc to end it. Leaves a screenshot of each
// window after a representative query.
#include "afx/data_exchange.h"
#include "banker_e2e_paths.h"
#include "tests/windows/e2e_common/calculator_program.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace e2e {
namespace {

// Bet type, hit type, single bets, cost, prize.
constexpr std::array<int, 5> kResultFields{1034, 1035, 1036, 1037, 1038};
using Results = std::array<std::wstring, 5>;
using Inputs = std::vector<std::wstring>;
// Five empty strings, which is what Shown returns once every result field has been blanked.
const Results kBlank{};

// One program's layout and expected answers. Each Inputs list is matched to inputBoxes by
// position, so it must not be longer than that list, and its values are the texts as typed.
struct Program {
    const char* name;  // also the message boxes' caption
    const wchar_t* exe;
    const wchar_t* caption;
    std::vector<int> inputBoxes;  // in the order of the computation's tuples
    bool pictureButton;
    Inputs bet;  // the representative query of the screenshot
    Results shown;
    Inputs failingCheck;
    const wchar_t* checkMessage;
    Inputs overCap;
    int refusedBox;
    const wchar_t* refusedText;
    UINT low;  // the bounds the refusal names
    UINT high;
};

// In each row the fourth shown value is twice the third, as 2400 to 1200 in the first, and
// refusedText lies one above the upper bound: 35 against 5 to 34 there. A change to a bound has to
// move both.
const Program kPrograms[] = {
    {"Velmarin",
     kVelmarinExe,
     L"前区胆托投注查询系统",
     {1000, 1001, 1014, 1015, 1016, 1017},
     true,
     {L"2", L"10", L"5", L"2", L"3", L"1"},
     {L"2胆+10托+5特", L"2胆+3托+1特", L"1200", L"2400", L"4b+6c+72310"},
     {L"1", L"5", L"2", L"2", L"3", L"2"},
     L"填写的中奖号码个数不能大于相应的选择号码个数",
     {L"1", L"14", L"5", L"1", L"4", L"2"},
     1001,
     L"35",
     5,
     34},
    {"Dranwick",
     kDranwickExe,
     L"后区胆托投注查询系统",
     {1000, 1001, 1017, 1015, 1016},
     true,
     {L"12", L"12", L"5", L"1", L"1"},
     {L"12基+1胆+12托", L"5特+1胆+1托", L"9504", L"19008", L"a+11b+386330"},
     {L"7", L"2", L"5", L"1", L"2"},
     L"填写的中奖号码不对，胆码和托码总和不应超过2",
     {L"17", L"2", L"0", L"0", L"0"},
     1000,
     L"33",
     5,
     32},
    {"Ostrelle",
     kOstrelleExe,
     L"混合胆托投注查询系统",
     {1000, 1001, 1015, 1016, 1017, 1002, 1003},
     false,
     {L"2", L"6", L"10", L"0", L"5", L"0", L"2"},
     {L"2前胆+6前托+1后胆+10后托", L"0前胆+5前托+0后胆+2后托", L"200", L"400", L"700"},
     {L"2", L"6", L"3", L"2", L"4", L"0", L"0"},
     L"填写的前区中奖号码个数不对，总和应该不超过5",
     {L"1", L"14", L"10", L"1", L"4", L"1", L"1"},
     1001,
     L"32",
     5,
     31},
};

// Test names and failures name the program, not the bytes of its description.
void PrintTo(const Program& program, std::ostream* out) {
    *out << program.name;
}

// Each byte becomes one wide character, which is right for ASCII only; text in UTF-8 would come
// out as separate bytes.
std::wstring Widen(const char* ascii) {
    return std::wstring(ascii, ascii + std::strlen(ascii));
}

// Keys held down together, then let go in reverse order, through the system's input queue.
void PressChord(std::initializer_list<WORD> keys) {
    // The whole chord is collected first and handed over in one SendInput call, so that no other
    // input can get in between its keys.
    std::vector<INPUT> inputs;
    for (const WORD key : keys) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        inputs.push_back(input);
    }
    // Releasing in reverse keeps the modifier down until the end: Alt and Space give Alt down,
    // Space down, Space up, Alt up.
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = *key;
        input.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Each test runs once for every row of kPrograms. The helpers find boxes, expected texts and
// captions through Form(), so the tests themselves name no program.
class BankerProgram : public CalculatorProgram<::testing::TestWithParam<Program>> {
  protected:
    BankerProgram() : CalculatorProgram(Form().exe, Form().caption) {}

    void SetUp() override {
        CalculatorProgram::SetUp();
        // A fatal failure in the base's SetUp returns from that function only, so it has to be
        // checked before a window is brought to the front.
        if (!HasFatalFailure()) {
            BringToFront();
        }
    }

    // Static, so that the constructor can call it for the base's arguments before any part of the
    // object exists.
    static const Program& Form() { return GetParam(); }
    Results Shown() const { return Texts(kResultFields); }
    Inputs Boxes() const {
        Inputs texts;
        for (const int box : Form().inputBoxes) {
            texts.push_back(Text(box));
        }
        return texts;
    }
    void Type(const Inputs& inputs) const {
        for (size_t i = 0; i < inputs.size(); ++i) {
            SetText(Item(Form().inputBoxes[i]), inputs[i]);
        }
    }
    // Puts known results on screen, so that a test can later tell kept fields from blanked ones.
    // The fields are polled because the click is handled in another process. ASSERT_TRUE requires
    // the function to return void.
    void QueryTheBet() const {
        Type(Form().bet);
        ClickWithMouse(Item(kQueryButton));
        ASSERT_TRUE(WaitUntil([&] { return Shown() == Form().shown; }));
    }
    // The program's own message box over the calculator, captioned with its name.
    HWND WaitForMessageBox() const { return m_program.WaitForDialog(Widen(Form().name), m_dialog); }
    static void CloseWithMouse(HWND box) {
        ClickWithMouse(::GetDlgItem(box, IDOK));
        ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(box); }));
    }
    // GetFocus would see only this thread's own input queue, so the state of the program's thread
    // is asked for instead. The result is null if that fails or nothing has the focus.
    HWND FocusedWindow() const {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        ::GetGUIThreadInfo(::GetWindowThreadProcessId(m_dialog, nullptr), &info);
        return info.hwndFocus;
    }
};

TEST_P(BankerProgram, QueryByMouseFillsTheFiveFieldsOverThePaintedPicture) {
    RECT window;
    ::GetWindowRect(m_dialog, &window);
    // Taken before any query and used twice: for the check of the empty fields here, and as the
    // picture without text that ExpectWholeText gets along with the later shot.
    const Screenshot opening(window);
    for (const int id : kResultFields) {
        SCOPED_TRACE(id);
        const std::vector<COLORREF> pixels = PixelsOf(opening, window, Item(id));
        // A single colour over the whole field means that no text, border or edge of the picture
        // shows in it.
        EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [&](COLORREF pixel) {
            return pixel == pixels.front();
        })) << "an empty result field shows the plain cell of the picture under it";
    }

    QueryTheBet();
    EXPECT_EQ(Boxes(), Form().bet);

    // The click left the pointer on the query button, so it is moved off before the picture that
    // is saved and checked.
    MoveMouseAway();
    const Screenshot shot(window);
    std::wstring file = kScreenshotFolder;
    file += L"/" + Widen(Form().name) + L".bmp";
    // The whole path is lowered, folder included, so the first program's picture is named
    // velmarin.bmp. File names on Windows ignore case.
    std::transform(file.begin(), file.end(), file.begin(), ::towlower);
    ASSERT_TRUE(shot.SaveBmp(file));

    for (const int id : kResultFields) {
        SCOPED_TRACE(id);
        const std::vector<COLORREF> pixels = PixelsOf(shot, window, Item(id));
        EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), IsDark)) << "the result's text";
        const int height = ExpectWholeText(opening, shot, window, Item(id), {L"TzArial2", 40});
        std::printf("%s %d: %s at height %d\n", Form().name, id, Utf8(Text(id)).c_str(), height);
    }
    for (const int id : Form().inputBoxes) {
        SCOPED_TRACE(id);
        RECT box;
        ::GetWindowRect(Item(id), &box);
        // Two pixels in from the corner, which is past the border. GetWindowRect gives screen
        // coordinates and the shot starts at the window's corner, hence the subtraction.
        EXPECT_EQ(shot.Pixel(box.left + 2 - window.left, box.top + 2 - window.top),
                  RGB(255, 255, 255))
            << "a white edit box";
    }
    // A button drawn from pictures is recognised by its colour; the plain one has only its caption
    // to go by, so dark pixels are looked for.
    if (Form().pictureButton) {
        EXPECT_TRUE(ShowsBlueFace(shot, window, Item(kQueryButton)))
            << "the query button's blue face";
    } else {
        const std::vector<COLORREF> button = PixelsOf(shot, window, Item(kQueryButton));
        EXPECT_TRUE(std::any_of(button.begin(), button.end(), IsDark)) << "the caption 查询";
    }
}

TEST_P(BankerProgram, FailedCheckShowsItsMessageAndKeepsTheResults) {
    QueryTheBet();
    Type(Form().failingCheck);
    ClickWithMouse(Item(kQueryButton));
    const HWND box = WaitForMessageBox();
    ASSERT_NE(box, nullptr) << "no message box captioned with the program's name";
    EXPECT_EQ(TextOf(::GetDlgItem(box, 0xFFFF)), Form().checkMessage);
    // Compared while the message box is still open; the same comparison after closing it covers
    // what the program does once the box returns.
    EXPECT_EQ(Shown(), Form().shown);

    CloseWithMouse(box);
    // Fields that should stay as they are give no event to wait for, so the program gets a moment
    // in which a wrong change would show.
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(Shown(), Form().shown);
    EXPECT_EQ(Boxes(), Form().failingCheck);
}

TEST_P(BankerProgram, OverCapMessageThenAllFiveFieldsBlank) {
    QueryTheBet();
    Type(Form().overCap);
    ClickWithMouse(Item(kQueryButton));
    const HWND box = WaitForMessageBox();
    ASSERT_NE(box, nullptr) << "no message box captioned with the program's name";
    EXPECT_EQ(TextOf(::GetDlgItem(box, 0xFFFF)), kOverCap);
    // The order matters here: the message comes first, and the fields go blank only after it has
    // been closed.
    EXPECT_EQ(Shown(), Form().shown) << "nothing is blanked while the box is open";

    CloseWithMouse(box);
    EXPECT_TRUE(WaitUntil([&] { return Shown() == kBlank; }));
    EXPECT_EQ(Boxes(), Form().overCap);
}

TEST_P(BankerProgram, RefusedBoxIsNamedWithItsBoundsAndKeepsTheFocusAndTheTypedText) {
    QueryTheBet();
    // Only this box changes, the others keep the bet that was just accepted, so the message can
    // only be about this one.
    SetText(Item(Form().refusedBox), Form().refusedText);
    ClickWithMouse(Item(kQueryButton));
    const HWND box = WaitForMessageBox();
    ASSERT_NE(box, nullptr) << "no message box captioned with the program's name";
    wchar_t message[128] = {};
    // Built from the library's own format and the row's bounds, so a new wording there needs no
    // change here. In the first row the bounds are 5 and 34.
    std::swprintf(message, 128, afx::kUnsignedOutOfRange, Form().low, Form().high);
    EXPECT_EQ(TextOf(::GetDlgItem(box, 0xFFFF)), message);

    CloseWithMouse(box);
    // The focus is read only after the message box has closed, and polled, since the other process
    // sets it in its own time.
    EXPECT_TRUE(WaitUntil([&] { return FocusedWindow() == Item(Form().refusedBox); }));
    EXPECT_EQ(Text(Form().refusedBox), Form().refusedText);
    EXPECT_EQ(Shown(), Form().shown);
}

TEST_P(BankerProgram, AboutBoxOpensFromTheSystemMenuByKeyboardAndCloses) {
    QueryTheBet();
    PressChord({VK_MENU, VK_SPACE});
    // #32768 is the window class of menus. Keys sent before the menu is up would go to the dialog
    // instead.
    ASSERT_TRUE(WaitUntil([] { return ::FindWindowW(L"#32768", nullptr) != nullptr; }));
    // The entry is the menu's last item, one up from the first. Its access key A would pick
    // Wine's own "About Wine" item above it instead.
    PressKey(VK_UP);
    PressKey(VK_RETURN);
    const std::wstring name = Widen(Form().name);
    const HWND about = m_program.WaitForDialog(L"关于 " + name, m_dialog);
    ASSERT_NE(about, nullptr) << "the system menu's last item did not open the About box";
    ExpectAboutBox(about, name);

    CloseWithMouse(about);
    // Closing the About box must leave the calculator open with its results untouched.
    EXPECT_TRUE(::IsWindowVisible(m_dialog));
    EXPECT_EQ(Shown(), Form().shown);
}

TEST_P(BankerProgram, EnterInABoxRunsTheQueryAndKeepsTheProgram) {
    // The bet is only typed, not queried by mouse first, so results that appear can come only from
    // the Enter key.
    Type(Form().bet);
    ClickWithMouse(Item(Form().inputBoxes.back()));
    // The key goes to whichever window has the focus, so the click must have taken effect before
    // Enter is pressed.
    ASSERT_TRUE(WaitUntil([&] { return FocusedWindow() == Item(Form().inputBoxes.back()); }));
    PressKey(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return Shown() == Form().shown; }));
    // Enter in a dialog can arrive as an OK command, whose default handling closes the dialog, so
    // the program must still be running a moment later.
    EXPECT_FALSE(m_program.WaitForExit(300ms));
}

// The forms whose query button is drawn from pictures take an OK command as a query; Ostrelle,
// whose button is a plain default push button, ends as any dialog does.
TEST_P(BankerProgram, OkCommandRunsTheQueryOrEndsThePlainButtonsForm) {
    // As with Enter, nothing has been queried yet, so filled fields prove that the command itself
    // ran the query.
    Type(Form().bet);
    ::PostMessageW(m_dialog, WM_COMMAND, IDOK, 0);
    if (Form().pictureButton) {
        EXPECT_TRUE(WaitUntil([&] { return Shown() == Form().shown; }));
        EXPECT_FALSE(m_program.WaitForExit(300ms));
    } else {
        // Here the command closes the dialog, and the process is expected to end with it.
        EXPECT_TRUE(m_program.WaitForExit());
    }
}

// A dialog turns Esc into a cancel command; the test waits for the process itself to end, not just
// for the window to close.
TEST_P(BankerProgram, EscEndsTheProgram) {
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(m_program.WaitForExit());
}

TEST_P(BankerProgram, VersionResourceNamesTheProgram) {
    // Reads the resource from the executable's file, with the program's name as the expected text.
    ExpectVersionResource(Form().exe, Widen(Form().name));
}

INSTANTIATE_TEST_SUITE_P(Programs, BankerProgram, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<Program>& program) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and wants them distinct, so a new row needs a name of that
                             // kind.
                             return std::string(program.param.name);
                         });

}  // namespace
}  // namespace e2e
