// Helpers shared by the calculators' window tests: a calculator dialog opened modeless in the
// test's own thread, its controls read back, its template geometry in dialog units, the checks
// every form's opening makes, and a watcher that inspects and closes the modal boxes it opens.
#pragma once

#include "afx/data_exchange.h"
#include "afx/string.h"
#include "tests/windows/afx/window_test_support.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace calculator_test {

inline std::wstring WindowText(HWND wnd) {
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(wnd)) + 1, L'\0');
    text.resize(
        static_cast<size_t>(::GetWindowTextW(wnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

inline std::wstring ItemText(HWND dialog, int id) {
    return WindowText(::GetDlgItem(dialog, id));
}

// The texts of the controls `ids`, in their order.
template <size_t N>
std::array<std::wstring, N> ItemTexts(HWND dialog, const std::array<int, N>& ids) {
    std::array<std::wstring, N> texts;
    for (size_t i = 0; i < N; ++i) {
        texts[i] = ItemText(dialog, ids[i]);
    }
    return texts;
}

// The library's message for a number outside [low, high].
inline CString RangeMessage(UINT low, UINT high) {
    CString message;
    message.Format(afx::kUnsignedOutOfRange, low, high);
    return message;
}

inline std::wstring ClassOf(HWND wnd) {
    wchar_t name[32] = {};
    ::GetClassNameW(wnd, name, 32);
    return name;
}

// A template rectangle in dialog units as the window's client pixels. The dialog manager
// converts the corner and the size each on its own, so their roundings do not add up.
inline RECT DialogUnits(HWND dialog, int x, int y, int width, int height) {
    RECT units{x, y, width, height};
    ::MapDialogRect(dialog, &units);
    return {units.left, units.top, units.left + units.right, units.top + units.bottom};
}

// A child's rectangle in its parent's client coordinates.
inline RECT ChildRect(HWND child) {
    RECT rect;
    ::GetWindowRect(child, &rect);
    ::MapWindowPoints(nullptr, ::GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The frame every calculator shares: a fixed-size modal form with a minimise box only, no menu
// and no OK or Cancel control; its client area is the template's at 1.5 pixels per unit.
inline void ExpectFrame(HWND dialog, const wchar_t* caption, SIZE client) {
    wchar_t shown[64] = {};
    ::GetWindowTextW(dialog, shown, 64);
    EXPECT_STREQ(shown, caption);
    RECT area;
    ::GetClientRect(dialog, &area);
    EXPECT_EQ(area.right, client.cx);
    EXPECT_EQ(area.bottom, client.cy);
    const auto style = static_cast<DWORD>(::GetWindowLongW(dialog, GWL_STYLE));
    constexpr DWORD kWanted = WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | DS_MODALFRAME;
    EXPECT_EQ(style & kWanted, kWanted);
    EXPECT_EQ(style & (WS_MAXIMIZEBOX | WS_THICKFRAME), 0u);
    EXPECT_TRUE(::GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_APPWINDOW);
    EXPECT_EQ(::GetMenu(dialog), nullptr);
    EXPECT_EQ(::GetDlgItem(dialog, IDOK), nullptr);
    EXPECT_EQ(::GetDlgItem(dialog, IDCANCEL), nullptr);
}

struct TemplateControl {
    int id;
    const wchar_t* className;
    DWORD style;  // the whole style, WS_CHILD and WS_VISIBLE included where they belong
    RECT units;   // x, y, width, height
};

// The styles every form gives its input boxes and its result cells.
inline constexpr DWORD kEditStyle = WS_CHILD | WS_VISIBLE | ES_CENTER | ES_AUTOHSCROLL | WS_TABSTOP;
inline constexpr DWORD kResultStyle = WS_CHILD | WS_VISIBLE | SS_CENTER | WS_GROUP;

// Each control has its class, exactly its styles, and lies on its template rectangle.
inline void ExpectTemplate(HWND dialog, std::span<const TemplateControl> controls) {
    for (const TemplateControl& control : controls) {
        SCOPED_TRACE(control.id);
        const HWND item = ::GetDlgItem(dialog, control.id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(ClassOf(item), control.className);
        EXPECT_EQ(static_cast<DWORD>(::GetWindowLongW(item, GWL_STYLE)), control.style);
        EXPECT_EQ(::GetWindowLongW(item, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0) << "no border";
        const RECT expected = DialogUnits(dialog, control.units.left, control.units.top,
                                          control.units.right, control.units.bottom);
        const RECT actual = ChildRect(item);
        EXPECT_EQ(actual.left, expected.left);
        EXPECT_EQ(actual.top, expected.top);
        EXPECT_EQ(actual.right, expected.right);
        EXPECT_EQ(actual.bottom, expected.bottom);
    }
}

// A query button drawn from pictures: owner-drawn, with the mask's 74 x 24 pixels at the
// template's corner (x, y) in dialog units, whatever size the template gives it.
inline void ExpectPictureButtonAt(HWND dialog, int id, int x, int y) {
    const HWND item = ::GetDlgItem(dialog, id);
    const RECT corner = DialogUnits(dialog, x, y, 0, 0);
    const RECT button = ChildRect(item);
    EXPECT_EQ(button.left, corner.left);
    EXPECT_EQ(button.top, corner.top);
    EXPECT_EQ(button.right - button.left, 74);
    EXPECT_EQ(button.bottom - button.top, 24);
    EXPECT_EQ(::GetWindowLongW(item, GWL_STYLE) & BS_TYPEMASK, BS_OWNERDRAW);
}

// Tab runs through `ids` from the first and wraps back to it; Shift+Tab runs the other way.
inline void ExpectTabOrder(HWND dialog, std::initializer_list<int> ids) {
    const std::vector<int> order(ids);
    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]);
        const HWND from = ::GetDlgItem(dialog, order[i]);
        const int next = order[(i + 1) % order.size()];
        const int previous = order[(i + order.size() - 1) % order.size()];
        EXPECT_EQ(::GetDlgCtrlID(::GetNextDlgTabItem(dialog, from, FALSE)), next);
        EXPECT_EQ(::GetDlgCtrlID(::GetNextDlgTabItem(dialog, from, TRUE)), previous);
    }
}

struct FontUse {
    const wchar_t* face;
    LONG height;
    std::vector<int> controls;
};

// One bold Swiss font object per kind of field, with its face and height.
inline void ExpectFonts(HWND dialog, std::span<const FontUse> uses) {
    for (const FontUse& use : uses) {
        HFONT shared = nullptr;
        for (const int id : use.controls) {
            SCOPED_TRACE(id);
            const auto font =
                reinterpret_cast<HFONT>(::SendDlgItemMessageW(dialog, id, WM_GETFONT, 0, 0));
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

// The last two items of the system menu: a separator and the About entry, command 0x10.
inline void ExpectAboutEntry(HWND dialog, const wchar_t* text) {
    const HMENU menu = ::GetSystemMenu(dialog, FALSE);
    ASSERT_NE(menu, nullptr);
    const int count = ::GetMenuItemCount(menu);
    ASSERT_GE(count, 2);
    EXPECT_TRUE(::GetMenuState(menu, count - 2, MF_BYPOSITION) & MF_SEPARATOR);
    EXPECT_EQ(::GetMenuItemID(menu, count - 1), 0x10u);
    wchar_t shown[64] = {};
    ::GetMenuStringW(menu, count - 1, shown, 64, MF_BYPOSITION);
    EXPECT_STREQ(shown, text);
}

// Watches for modal boxes of this thread owned by `owner` while the code under test waits in
// their modal loop: each new one is handed to `inspect`, which returns the message that closes
// it (posted to the box).
class ModalBoxWatcher {
  public:
    struct Closer {
        UINT message = WM_COMMAND;
        WPARAM wParam = IDOK;
        LPARAM lParam = 0;
    };
    using Inspect = std::function<Closer(HWND box)>;

    ModalBoxWatcher(HWND owner, Inspect inspect) : m_owner(owner), m_inspect(std::move(inspect)) {
        Active() = this;
        m_timer = ::SetTimer(nullptr, 0, 20, &Tick);
    }
    ModalBoxWatcher(const ModalBoxWatcher&) = delete;
    ModalBoxWatcher& operator=(const ModalBoxWatcher&) = delete;
    ~ModalBoxWatcher() {
        ::KillTimer(nullptr, m_timer);
        Active() = nullptr;
    }

    int Seen() const { return m_count; }

  private:
    static ModalBoxWatcher*& Active() {
        thread_local ModalBoxWatcher* active = nullptr;
        return active;
    }

    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        ModalBoxWatcher* self = Active();
        if (self == nullptr) {
            return;
        }
        // A handle of a box that is gone may come back for a new one.
        std::erase_if(self->m_seen, [](HWND seen) { return !::IsWindow(seen); });
        ::EnumThreadWindows(::GetCurrentThreadId(), &Visit, reinterpret_cast<LPARAM>(self));
    }

    static BOOL CALLBACK Visit(HWND wnd, LPARAM param) {
        auto* self = reinterpret_cast<ModalBoxWatcher*>(param);
        if (ClassOf(wnd) != L"#32770" || !::IsWindowVisible(wnd) ||
            ::GetWindow(wnd, GW_OWNER) != self->m_owner) {
            return TRUE;
        }
        for (const HWND seen : self->m_seen) {
            if (seen == wnd) {
                return TRUE;
            }
        }
        self->m_seen.push_back(wnd);
        ++self->m_count;
        const Closer closer = self->m_inspect(wnd);
        ::PostMessageW(wnd, closer.message, closer.wParam, closer.lParam);
        return FALSE;
    }

    HWND m_owner;
    Inspect m_inspect;
    UINT_PTR m_timer = 0;
    std::vector<HWND> m_seen;  // the boxes still open that were handled already
    int m_count = 0;
};

// The calculator `Dialog` open as a modeless window for the length of a test.
template <class Dialog>
class CalculatorWindow : public ::testing::Test {
  protected:
    static constexpr int kQueryButton = 1032;

    void SetUp() override {
        ASSERT_TRUE(m_calculator.Create());
        m_dialog = m_calculator.m_hWnd;
        afx_test::PumpMessages();
    }
    void TearDown() override {
        m_calculator.DestroyWindow();
        afx_test::PumpMessages();
    }

    HWND Item(int id) const { return ::GetDlgItem(m_dialog, id); }
    std::wstring Text(int id) const { return ItemText(m_dialog, id); }
    void Type(int id, const std::wstring& text) const { ::SetWindowTextW(Item(id), text.c_str()); }
    // The query as a click on the button: through the button's own handling to BN_CLICKED.
    void ClickQuery() const {
        ::SendMessageW(Item(kQueryButton), BM_CLICK, 0, 0);
        afx_test::PumpMessages();
    }

    Dialog m_calculator;
    HWND m_dialog = nullptr;
};

}  // namespace calculator_test
