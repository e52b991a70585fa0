// Test helpers for Quorvane's window: the dialog opened modeless in the test's own thread, the
// controls a player uses, and a watcher that inspects and closes the modal boxes it opens.
#pragma once

#include "afx/string.h"
#include "compound/compound_bet_dlg.h"
#include "tests/windows/afx/window_test_support.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace quorvane_test {

constexpr int kBasicEdit = 1000;
constexpr int kSpecialEdit = 1001;
constexpr int kQueryButton = 1032;

// The seventeen result fields in member order: bet type N and M, single bets, cost, then the
// prize cells 5+2 ... 0+2.
constexpr std::array<int, 17> kResultFields{1034, 1035, 1037, 1036, 1038, 1039, 1040, 1041, 1042,
                                            1043, 1044, 1045, 1046, 1047, 1048, 1049, 1050};

using Results = std::array<std::wstring, 17>;

inline std::wstring ItemText(HWND dialog, int id) {
    const HWND item = ::GetDlgItem(dialog, id);
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(item)) + 1, L'\0');
    text.resize(
        static_cast<size_t>(::GetWindowTextW(item, text.data(), static_cast<int>(text.size()))));
    return text;
}

inline Results ReadResults(HWND dialog) {
    Results results;
    for (size_t i = 0; i < kResultFields.size(); ++i) {
        results[i] = ItemText(dialog, kResultFields[i]);
    }
    return results;
}

inline const Results kBlank{};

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

// The calculator open as a modeless window for the length of a test.
class QuorvaneWindow : public ::testing::Test {
  protected:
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
    void Query() const {
        ::SendMessageW(Item(kQueryButton), BM_CLICK, 0, 0);
        afx_test::PumpMessages();
    }
    void Query(const std::wstring& basic, const std::wstring& special) const {
        Type(kBasicEdit, basic);
        Type(kSpecialEdit, special);
        Query();
    }
    Results Shown() const { return ReadResults(m_dialog); }

    CCompoundBetDlg m_calculator;
    HWND m_dialog = nullptr;
};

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
        wchar_t className[16] = {};
        ::GetClassNameW(wnd, className, 16);
        if (std::wstring(className) != L"#32770" || !::IsWindowVisible(wnd) ||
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

}  // namespace quorvane_test
