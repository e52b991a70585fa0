// Quorvane.exe as a player meets it: started as its own process, its boxes filled, 查询
// clicked with the real mouse, its fields, message box and About box read from outside, and
// Esc or the close box to end it. Leaves a screenshot of the window after a query of 7 and 3.
#include "e2e_paths.h"
#include "tests/windows/quorvane_e2e/running_program.h"
#include "tests/windows/quorvane_e2e/screenshot.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace e2e {
namespace {

constexpr wchar_t kCaption[] = L"复式投注查询系统";
constexpr int kBasicEdit = 1000;
constexpr int kSpecialEdit = 1001;
constexpr int kQueryButton = 1032;
constexpr int kBetCountField = 1037;
constexpr std::array<int, 17> kResultFields{1034, 1035, 1037, 1036, 1038, 1039, 1040, 1041, 1042,
                                            1043, 1044, 1045, 1046, 1047, 1048, 1049, 1050};
using Results = std::array<std::wstring, 17>;
const Results kSevenAndThree{L"7",       L"3",     L"63",   L"126",  L"a+2b+42200", L"2b+c+12250",
                             L"3c+6150", L"14760", L"3960", L"1980", L"1575",       L"270",
                             L"90",      L"255",   L"100",  L"105",  L"105"};
const Results kBlank{};
constexpr wchar_t kOverCap[] = L"投注太多了,玩命啊?! 不卖!!!彩票有风险,投资需谨慎!";

class QuorvaneProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_program.Started()) << "cannot start the program";
        m_dialog = m_program.WaitForDialog(kCaption, nullptr);
        ASSERT_NE(m_dialog, nullptr) << "the calculator window did not show";
    }

    HWND Item(int id) const { return ::GetDlgItem(m_dialog, id); }
    std::wstring Text(int id) const { return TextOf(Item(id)); }
    Results Shown() const {
        Results shown;
        for (size_t i = 0; i < kResultFields.size(); ++i) {
            shown[i] = Text(kResultFields[i]);
        }
        return shown;
    }
    void Type(const std::wstring& basic, const std::wstring& special) const {
        SetText(Item(kBasicEdit), basic);
        SetText(Item(kSpecialEdit), special);
    }
    bool QueryShows(const std::wstring& betCount) const {
        ClickWithMouse(Item(kQueryButton));
        return WaitUntil([&] { return Text(kBetCountField) == betCount; });
    }

    RunningProgram m_program{kQuorvaneExe};
    HWND m_dialog = nullptr;
};

POINT ClientOrigin(HWND wnd) {
    POINT origin{0, 0};
    ::ClientToScreen(wnd, &origin);
    return origin;
}

bool IsDark(COLORREF colour) {
    return GetRValue(colour) + GetGValue(colour) + GetBValue(colour) < 200;
}

bool IsBlueFace(COLORREF colour) {
    return GetBValue(colour) > 120 && GetBValue(colour) > GetRValue(colour) + 60;
}

// Whether the part of `shot` (taken at `shotOrigin`) that shows `field` has text in it.
bool ShowsText(const Screenshot& shot, POINT shotOrigin, HWND field) {
    RECT rect;
    ::GetWindowRect(field, &rect);
    for (LONG y = rect.top; y < rect.bottom; ++y) {
        for (LONG x = rect.left; x < rect.right; ++x) {
            if (IsDark(shot.Pixel(x - shotOrigin.x, y - shotOrigin.y))) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(QuorvaneProgram, QueryByMouseFillsEveryFieldOverThePaintedPicture) {
    Type(L"7", L"3");
    ASSERT_TRUE(QueryShows(L"63"));
    EXPECT_EQ(Shown(), kSevenAndThree);

    // Off the button, so that it shows its normal face.
    MoveMouseTo({1500, 950});
    WaitUntil([] { return false; }, 300ms);
    RECT window;
    ::GetWindowRect(m_dialog, &window);
    const Screenshot shot(window);
    ASSERT_TRUE(shot.SaveBmp(kScreenshotBmp));

    const POINT client = ClientOrigin(m_dialog);
    const POINT offset{client.x - window.left, client.y - window.top};
    const auto at = [&](int x, int y) { return shot.Pixel(offset.x + x, offset.y + y); };
    EXPECT_EQ(at(20, 470), RGB(192, 192, 192)) << "the grey header row of the prize table";
    EXPECT_EQ(at(5, 440), RGB(236, 233, 216)) << "the ground";
    EXPECT_EQ(at(300, 150), RGB(255, 255, 255)) << "the white box of the basic count";

    RECT button;
    ::GetWindowRect(Item(kQueryButton), &button);
    const int faceX = button.left - window.left + 5;
    const int faceY = button.top - window.top + 12;
    EXPECT_TRUE(IsBlueFace(shot.Pixel(faceX, faceY))) << "the query button's face";

    const POINT shotOrigin{window.left, window.top};
    for (const int id : kResultFields) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(ShowsText(shot, shotOrigin, Item(id)));
        RECT field;
        ::GetWindowRect(Item(id), &field);
        EXPECT_EQ(shot.Pixel(field.left - window.left, field.top - window.top), RGB(236, 233, 216))
            << "a result field shows the picture's ground, not a background of its own";
    }
}

TEST_F(QuorvaneProgram, OverCapMessageBoxShowsOverThePreviousResultsThenAllFieldsBlank) {
    Type(L"7", L"3");
    ASSERT_TRUE(QueryShows(L"63"));

    Type(L"19", L"2");
    ClickWithMouse(Item(kQueryButton));
    const HWND box = m_program.WaitForDialog(L"Quorvane", m_dialog);
    ASSERT_NE(box, nullptr) << "no message box captioned Quorvane";
    EXPECT_EQ(TextOf(::GetDlgItem(box, 0xFFFF)), kOverCap);
    EXPECT_EQ(Shown(), kSevenAndThree);

    ::PostMessageW(::GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(box); }));
    ASSERT_TRUE(WaitUntil([&] { return Shown() == kBlank; }));
    EXPECT_EQ(Text(kBasicEdit), L"19");
    EXPECT_EQ(Text(kSpecialEdit), L"2");
}

TEST_F(QuorvaneProgram, AboutBoxOpensFromTheSystemMenuCommandAndCloses) {
    ::PostMessageW(m_dialog, WM_SYSCOMMAND, 0x10, 0);
    const HWND about = m_program.WaitForDialog(L"关于 Quorvane", m_dialog);
    ASSERT_NE(about, nullptr);
    std::vector<std::wstring> texts;
    for (HWND child = ::GetWindow(about, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        texts.push_back(TextOf(child));
    }
    EXPECT_NE(std::find(texts.begin(), texts.end(), L"Quorvane 1.0 版"), texts.end());
    EXPECT_EQ(TextOf(::GetDlgItem(about, IDOK)), L"确定");

    ::PostMessageW(about, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(about); }));
    EXPECT_TRUE(::IsWindowVisible(m_dialog));
}

TEST_F(QuorvaneProgram, EscEndsTheProgram) {
    ::SetForegroundWindow(m_dialog);
    ASSERT_TRUE(WaitUntil([&] { return ::GetForegroundWindow() == m_dialog; }));
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(m_program.WaitForExit());
}

TEST_F(QuorvaneProgram, EnterRunsTheQueryAndKeepsTheProgram) {
    Type(L"6", L"2");
    ::SetForegroundWindow(m_dialog);
    ASSERT_TRUE(WaitUntil([&] { return ::GetForegroundWindow() == m_dialog; }));
    PressKey(VK_RETURN);
    EXPECT_TRUE(WaitUntil([&] { return Text(kBetCountField) == L"6"; }));
    EXPECT_FALSE(m_program.WaitForExit(300ms));
}

TEST_F(QuorvaneProgram, CloseBoxEndsTheProgram) {
    ::PostMessageW(m_dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(m_program.WaitForExit());
}

std::wstring VersionString(const std::vector<BYTE>& block, const wchar_t* name) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\080404b0\\") + name;
    if (!::VerQueryValueW(block.data(), path.c_str(), &value, &length) || value == nullptr) {
        return L"(missing)";
    }
    return std::wstring(static_cast<const wchar_t*>(value));
}

TEST(QuorvaneVersion, VersionResourceNamesTheProgramInChinesePrc) {
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(kQuorvaneExe, &ignored);
    ASSERT_GT(size, 0u);
    std::vector<BYTE> block(size);
    ASSERT_TRUE(::GetFileVersionInfoW(kQuorvaneExe, 0, size, block.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(::VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(0, 1));
    EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(1, 0));
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(0, 1));
    EXPECT_EQ(fixed->dwProductVersionLS, MAKELONG(1, 0));
    EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS__WINDOWS32));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    WORD* translation = nullptr;
    ASSERT_TRUE(::VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation",
                                 reinterpret_cast<void**>(&translation), &length));
    ASSERT_GE(length, 4u);
    EXPECT_EQ(translation[0], 0x0804);
    EXPECT_EQ(translation[1], 1200);

    EXPECT_EQ(VersionString(block, L"InternalName"), L"Quorvane");
    EXPECT_EQ(VersionString(block, L"OriginalFilename"), L"Quorvane.EXE");
    EXPECT_EQ(VersionString(block, L"ProductName"), L"Quorvane");
    EXPECT_EQ(VersionString(block, L"FileDescription"), L"Quorvane");
    EXPECT_EQ(VersionString(block, L"CompanyName"), L"");
}

}  // namespace
}  // namespace e2e
