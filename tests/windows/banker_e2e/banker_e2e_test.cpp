// Velmarin.exe, Dranwick.exe and Ostrelle.exe as a player meets them: each started as its own
// process, its boxes filled, 查询 clicked with the real mouse, its fields, message boxes and
// About box read from outside, Enter to query and Esc to end it. Leaves a screenshot of each
// window after a representative query.
#include "afx/data_exchange.h"
#include "banker_e2e_paths.h"
#include "tests/windows/quorvane_e2e/running_program.h"
#include "tests/windows/quorvane_e2e/screenshot.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <cwchar>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace e2e {
namespace {

constexpr int kQueryButton = 1032;
constexpr int kBetCountField = 1036;
// Bet type, hit type, single bets, cost, prize.
constexpr std::array<int, 5> kResultFields{1034, 1035, 1036, 1037, 1038};
using Results = std::array<std::wstring, 5>;
using Inputs = std::vector<std::wstring>;
const Results kBlank{};
constexpr wchar_t kOverCap[] = L"投注太多了,玩命啊?! 不卖!!!彩票有风险,投资需谨慎!";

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
     {L"4", L"31", L"12", L"4", L"1", L"1", L"1"},
     {L"4前胆+31前托+1后胆+12后托", L"4前胆+1前托+1后胆+1后托", L"372", L"744", L"a+11b+255000"},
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

std::wstring Widen(const char* ascii) {
    return std::wstring(ascii, ascii + std::strlen(ascii));
}

bool IsDark(COLORREF colour) {
    return GetRValue(colour) + GetGValue(colour) + GetBValue(colour) < 200;
}

bool IsBlueFace(COLORREF colour) {
    return GetBValue(colour) > 120 && GetBValue(colour) > GetRValue(colour) + 60;
}

// The pixels of `shot` (taken of `window`'s rectangle) that show the window `part`.
std::vector<COLORREF> PixelsOf(const Screenshot& shot, const RECT& window, HWND part) {
    RECT rect;
    ::GetWindowRect(part, &rect);
    std::vector<COLORREF> pixels;
    for (LONG y = rect.top; y < rect.bottom; ++y) {
        for (LONG x = rect.left; x < rect.right; ++x) {
            pixels.push_back(shot.Pixel(x - window.left, y - window.top));
        }
    }
    return pixels;
}

// Keys held down together, then let go in reverse order, through the system's input queue.
void PressChord(std::initializer_list<WORD> keys) {
    std::vector<INPUT> inputs;
    for (const WORD key : keys) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        inputs.push_back(input);
    }
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = *key;
        input.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

class BankerProgram : public ::testing::TestWithParam<Program> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_program.Started()) << "cannot start the program";
        m_dialog = m_program.WaitForDialog(Form().caption, nullptr);
        ASSERT_NE(m_dialog, nullptr) << "the calculator window did not show";
        ::SetForegroundWindow(m_dialog);
        ASSERT_TRUE(WaitUntil([&] { return ::GetForegroundWindow() == m_dialog; }));
    }

    static const Program& Form() { return GetParam(); }
    HWND Item(int id) const { return ::GetDlgItem(m_dialog, id); }
    std::wstring Text(int id) const { return TextOf(Item(id)); }
    Results Shown() const {
        Results shown;
        for (size_t i = 0; i < kResultFields.size(); ++i) {
            shown[i] = Text(kResultFields[i]);
        }
        return shown;
    }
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
    HWND FocusedWindow() const {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        ::GetGUIThreadInfo(::GetWindowThreadProcessId(m_dialog, nullptr), &info);
        return info.hwndFocus;
    }

    RunningProgram m_program{Form().exe};
    HWND m_dialog = nullptr;
};

TEST_P(BankerProgram, QueryByMouseFillsTheFiveFieldsOverThePaintedPicture) {
    RECT window;
    ::GetWindowRect(m_dialog, &window);
    const Screenshot opening(window);
    for (const int id : kResultFields) {
        SCOPED_TRACE(id);
        const std::vector<COLORREF> pixels = PixelsOf(opening, window, Item(id));
        EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [&](COLORREF pixel) {
            return pixel == pixels.front();
        })) << "an empty result field shows the plain cell of the picture under it";
    }

    QueryTheBet();
    EXPECT_EQ(Boxes(), Form().bet);

    // Off the button, so that it shows its normal face.
    MoveMouseTo({1500, 950});
    std::this_thread::sleep_for(300ms);
    const Screenshot shot(window);
    std::wstring file = kScreenshotFolder;
    file += L"/" + Widen(Form().name) + L".bmp";
    std::transform(file.begin(), file.end(), file.begin(), ::towlower);
    ASSERT_TRUE(shot.SaveBmp(file));

    for (const int id : kResultFields) {
        SCOPED_TRACE(id);
        const std::vector<COLORREF> pixels = PixelsOf(shot, window, Item(id));
        EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), IsDark)) << "the result's text";
    }
    for (const int id : Form().inputBoxes) {
        SCOPED_TRACE(id);
        RECT box;
        ::GetWindowRect(Item(id), &box);
        EXPECT_EQ(shot.Pixel(box.left + 2 - window.left, box.top + 2 - window.top),
                  RGB(255, 255, 255))
            << "a white edit box";
    }
    const std::vector<COLORREF> button = PixelsOf(shot, window, Item(kQueryButton));
    if (Form().pictureButton) {
        EXPECT_TRUE(IsBlueFace(button[12 * 74 + 5])) << "the query button's blue face";
    } else {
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
    EXPECT_EQ(Shown(), Form().shown);

    CloseWithMouse(box);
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
    EXPECT_EQ(Shown(), Form().shown) << "nothing is blanked while the box is open";

    CloseWithMouse(box);
    EXPECT_TRUE(WaitUntil([&] { return Shown() == kBlank; }));
    EXPECT_EQ(Boxes(), Form().overCap);
}

TEST_P(BankerProgram, RefusedBoxIsNamedWithItsBoundsAndKeepsTheFocusAndTheTypedText) {
    QueryTheBet();
    SetText(Item(Form().refusedBox), Form().refusedText);
    ClickWithMouse(Item(kQueryButton));
    const HWND box = WaitForMessageBox();
    ASSERT_NE(box, nullptr) << "no message box captioned with the program's name";
    wchar_t message[128] = {};
    std::swprintf(message, 128, afx::kUnsignedOutOfRange, Form().low, Form().high);
    EXPECT_EQ(TextOf(::GetDlgItem(box, 0xFFFF)), message);

    CloseWithMouse(box);
    EXPECT_TRUE(WaitUntil([&] { return FocusedWindow() == Item(Form().refusedBox); }));
    EXPECT_EQ(Text(Form().refusedBox), Form().refusedText);
    EXPECT_EQ(Shown(), Form().shown);
}

TEST_P(BankerProgram, AboutBoxOpensFromTheSystemMenuByKeyboardAndCloses) {
    QueryTheBet();
    PressChord({VK_MENU, VK_SPACE});
    ASSERT_TRUE(WaitUntil([] { return ::FindWindowW(L"#32768", nullptr) != nullptr; }));
    // The entry is the menu's last item, one up from the first. Its access key A would pick
    // Wine's own "About Wine" item above it instead.
    PressKey(VK_UP);
    PressKey(VK_RETURN);
    const std::wstring name = Widen(Form().name);
    const HWND about = m_program.WaitForDialog(L"关于 " + name, m_dialog);
    ASSERT_NE(about, nullptr) << "the system menu's last item did not open the About box";
    std::vector<std::wstring> texts;
    for (HWND child = ::GetWindow(about, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        texts.push_back(TextOf(child));
    }
    EXPECT_NE(std::find(texts.begin(), texts.end(), name + L" 1.0 版"), texts.end());
    EXPECT_EQ(TextOf(::GetDlgItem(about, IDOK)), L"确定");

    CloseWithMouse(about);
    EXPECT_TRUE(::IsWindowVisible(m_dialog));
    EXPECT_EQ(Shown(), Form().shown);
}

TEST_P(BankerProgram, EnterInABoxRunsTheQueryAndKeepsTheProgram) {
    Type(Form().bet);
    ClickWithMouse(Item(Form().inputBoxes.back()));
    ASSERT_TRUE(WaitUntil([&] { return FocusedWindow() == Item(Form().inputBoxes.back()); }));
    PressKey(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return Shown() == Form().shown; }));
    EXPECT_FALSE(m_program.WaitForExit(300ms));
}

TEST_P(BankerProgram, EscEndsTheProgram) {
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(m_program.WaitForExit());
}

std::wstring VersionString(const std::vector<BYTE>& block, const wchar_t* entry) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\080404b0\\") + entry;
    if (!::VerQueryValueW(block.data(), path.c_str(), &value, &length) || value == nullptr) {
        return L"(missing)";
    }
    return static_cast<const wchar_t*>(value);
}

TEST_P(BankerProgram, VersionResourceNamesTheProgram) {
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(Form().exe, &ignored);
    ASSERT_GT(size, 0u);
    std::vector<BYTE> block(size);
    ASSERT_TRUE(::GetFileVersionInfoW(Form().exe, 0, size, block.data()));
    const std::wstring name = Widen(Form().name);
    EXPECT_EQ(VersionString(block, L"InternalName"), name);
    EXPECT_EQ(VersionString(block, L"OriginalFilename"), name + L".EXE");
    EXPECT_EQ(VersionString(block, L"ProductName"), name);
    EXPECT_EQ(VersionString(block, L"FileDescription"), name);
}

INSTANTIATE_TEST_SUITE_P(Programs, BankerProgram, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<Program>& program) {
                             return std::string(program.param.name);
                         });

}  // namespace
}  // namespace e2e
