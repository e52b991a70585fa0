// Quorvane's window as it opens: the template's controls where the background picture has
// their boxes, the counts 5 and 2, empty result fields, the button's natural size, the fonts.
#include "tests/windows/quorvane/quorvane_window.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvane_test {
namespace {

struct TemplateControl {
    int id;
    const wchar_t* className;
    DWORD style;  // besides WS_CHILD | WS_VISIBLE
    RECT units;   // x, y, width, height
};

constexpr DWORD kEdit = ES_CENTER | ES_AUTOHSCROLL | WS_TABSTOP;
constexpr DWORD kResult = SS_CENTER | WS_GROUP;

// The query button and the logo are missing: both take the size of their pictures.
constexpr TemplateControl kTemplate[] = {
    {1000, L"Edit", kEdit, {10, 80, 230, 39}},      {1001, L"Edit", kEdit, {380, 80, 225, 39}},
    {1034, L"Static", kResult, {380, 159, 61, 24}}, {1035, L"Static", kResult, {550, 159, 44, 26}},
    {1036, L"Static", kResult, {404, 221, 58, 25}}, {1037, L"Static", kResult, {404, 190, 58, 25}},
    {1038, L"Static", kResult, {0, 337, 75, 12}},   {1039, L"Static", kResult, {73, 337, 66, 12}},
    {1040, L"Static", kResult, {141, 337, 65, 12}}, {1041, L"Static", kResult, {212, 337, 37, 12}},
    {1042, L"Static", kResult, {252, 337, 37, 12}}, {1043, L"Static", kResult, {293, 337, 37, 12}},
    {1044, L"Static", kResult, {332, 337, 37, 12}}, {1045, L"Static", kResult, {375, 337, 37, 12}},
    {1046, L"Static", kResult, {417, 337, 37, 12}}, {1047, L"Static", kResult, {457, 337, 37, 12}},
    {1048, L"Static", kResult, {495, 337, 37, 12}}, {1049, L"Static", kResult, {535, 337, 37, 12}},
    {1050, L"Static", kResult, {577, 337, 32, 12}},
};

std::wstring ClassOf(HWND wnd) {
    wchar_t name[32] = {};
    ::GetClassNameW(wnd, name, 32);
    return name;
}

using QuorvaneOpening = QuorvaneWindow;

TEST_F(QuorvaneOpening, FrameIsTheTemplatesAtOnePointFivePixelsPerUnit) {
    wchar_t caption[64] = {};
    ::GetWindowTextW(m_dialog, caption, 64);
    EXPECT_STREQ(caption, L"复式投注查询系统");

    RECT client;
    ::GetClientRect(m_dialog, &client);
    EXPECT_EQ(client.right, 918);
    EXPECT_EQ(client.bottom, 543);

    const auto style = static_cast<DWORD>(::GetWindowLongW(m_dialog, GWL_STYLE));
    constexpr DWORD kWanted = WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME;
    EXPECT_EQ(style & kWanted, kWanted);
    EXPECT_EQ(style & (WS_MAXIMIZEBOX | WS_THICKFRAME), 0u);
    EXPECT_TRUE(::GetWindowLongW(m_dialog, GWL_EXSTYLE) & WS_EX_APPWINDOW);
    EXPECT_EQ(::GetMenu(m_dialog), nullptr);
    EXPECT_EQ(::GetDlgItem(m_dialog, IDOK), nullptr);
    EXPECT_EQ(::GetDlgItem(m_dialog, IDCANCEL), nullptr);
}

TEST_F(QuorvaneOpening, EveryControlLiesOnItsTemplateRectangleWithItsStyles) {
    for (const TemplateControl& control : kTemplate) {
        SCOPED_TRACE(control.id);
        const HWND item = Item(control.id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(ClassOf(item), control.className);
        const auto style = static_cast<DWORD>(::GetWindowLongW(item, GWL_STYLE));
        EXPECT_EQ(style, WS_CHILD | WS_VISIBLE | control.style);
        const RECT expected = DialogUnits(m_dialog, control.units.left, control.units.top,
                                          control.units.right, control.units.bottom);
        const RECT actual = ChildRect(item);
        EXPECT_EQ(actual.left, expected.left);
        EXPECT_EQ(actual.top, expected.top);
        EXPECT_EQ(actual.right, expected.right);
        EXPECT_EQ(actual.bottom, expected.bottom);
    }
}

TEST_F(QuorvaneOpening, TabOrderRunsThroughTheTwoBoxesAndTheButton) {
    const HWND basic = Item(kBasicEdit);
    const HWND special = ::GetNextDlgTabItem(m_dialog, basic, FALSE);
    const HWND button = ::GetNextDlgTabItem(m_dialog, special, FALSE);
    EXPECT_EQ(::GetDlgCtrlID(special), kSpecialEdit);
    EXPECT_EQ(::GetDlgCtrlID(button), kQueryButton);
    EXPECT_EQ(::GetNextDlgTabItem(m_dialog, button, FALSE), basic);
}

TEST_F(QuorvaneOpening, BoxesReadTheDefaultCountsAndNoResultShowsAnyText) {
    EXPECT_EQ(Text(kBasicEdit), L"5");
    EXPECT_EQ(Text(kSpecialEdit), L"2");
    EXPECT_EQ(Shown(), kBlank);
    for (HWND child = ::GetWindow(m_dialog, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        EXPECT_NE(ItemText(m_dialog, ::GetDlgCtrlID(child)), L"Static");
    }
    EXPECT_EQ(::GetFocus(), Item(kBasicEdit));
}

TEST_F(QuorvaneOpening, QueryButtonTakesItsPicturesSizeAtItsTemplateCorner) {
    const RECT corner = DialogUnits(m_dialog, 285, 115, 64, 24);
    const RECT button = ChildRect(Item(kQueryButton));
    EXPECT_EQ(button.left, corner.left);
    EXPECT_EQ(button.top, corner.top);
    EXPECT_EQ(button.right - button.left, 74);
    EXPECT_EQ(button.bottom - button.top, 24);
}

TEST_F(QuorvaneOpening, LogoShowsPicture146AtItsNaturalSize) {
    HWND logo = nullptr;
    for (HWND child = ::GetWindow(m_dialog, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        if ((::GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP) {
            logo = child;
        }
    }
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(LOWORD(::GetDlgCtrlID(logo)), 0xFFFF);
    const auto picture =
        reinterpret_cast<HBITMAP>(::SendMessageW(logo, STM_GETIMAGE, IMAGE_BITMAP, 0));
    ASSERT_NE(picture, nullptr);
    BITMAP info{};
    ::GetObjectW(picture, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, 68);
    EXPECT_EQ(info.bmHeight, 68);
    const RECT corner = DialogUnits(m_dialog, 288, 58, 45, 45);
    const RECT shown = ChildRect(logo);
    EXPECT_EQ(shown.left, corner.left);
    EXPECT_EQ(shown.top, corner.top);
    EXPECT_EQ(shown.right - shown.left, 68);
    EXPECT_EQ(shown.bottom - shown.top, 68);
}

struct FontUse {
    const wchar_t* face;
    LONG height;
    std::initializer_list<int> controls;
};

TEST_F(QuorvaneOpening, EachFieldCarriesItsBoldSwissFont) {
    const FontUse uses[] = {
        {L"TzArial1", 50, {1000, 1001}},
        {L"TzArial2", 40, {1034, 1035, 1036, 1037}},
        {L"TzArial3",
         16,
         {1038, 1039, 1040, 1041, 1042, 1043, 1044, 1045, 1046, 1047, 1048, 1049, 1050}},
    };
    for (const FontUse& use : uses) {
        HFONT shared = nullptr;
        for (const int id : use.controls) {
            SCOPED_TRACE(id);
            const auto font = reinterpret_cast<HFONT>(::SendMessageW(Item(id), WM_GETFONT, 0, 0));
            ASSERT_NE(font, nullptr);
            if (shared == nullptr) {
                shared = font;
            }
            EXPECT_EQ(font, shared) << "one font object per kind of field";
            LOGFONTW logFont{};
            ::GetObjectW(font, sizeof logFont, &logFont);
            EXPECT_STREQ(logFont.lfFaceName, use.face);
            EXPECT_EQ(logFont.lfHeight, use.height);
            EXPECT_EQ(logFont.lfWeight, FW_BOLD);
            EXPECT_FALSE(logFont.lfItalic);
            EXPECT_EQ(logFont.lfCharSet, ANSI_CHARSET);
            EXPECT_EQ(logFont.lfPitchAndFamily, DEFAULT_PITCH | FF_SWISS);
        }
    }
}

}  // namespace
}  // namespace quorvane_test
