// Quorvane run modally, as the program runs it, and driven by keys and the close box: Enter in
// a box runs the query and keeps the window, Esc and the close box end it.
#include "afx/message_box.h"
#include "tests/windows/quorvane/quorvane_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace quorvane_test {
namespace {

// Runs the dialog with DoModal; a timer plays `steps` one per tick inside its modal loop, each
// handed the dialog's window. The result is DoModal's, or -2 when the steps did not end it.
class ModalScript {
  public:
    using Step = std::function<void(HWND dialog)>;

    static INT_PTR Run(std::vector<Step> steps) {
        ModalScript script(std::move(steps));
        CCompoundBetDlg calculator;
        script.m_calculator = &calculator;
        Current() = &script;
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 30, &Tick);
        const INT_PTR result = calculator.DoModal();
        ::KillTimer(nullptr, timer);
        Current() = nullptr;
        return script.m_next <= script.m_steps.size() ? result : -2;
    }

  private:
    explicit ModalScript(std::vector<Step> steps) : m_steps(std::move(steps)) {}

    static ModalScript*& Current() {
        thread_local ModalScript* current = nullptr;
        return current;
    }

    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        ModalScript* self = Current();
        if (self == nullptr || self->m_calculator->m_hWnd == nullptr) {
            return;
        }
        const HWND dialog = self->m_calculator->m_hWnd;
        if (self->m_next < self->m_steps.size()) {
            self->m_steps[self->m_next++](dialog);
        } else if (self->m_next++ == self->m_steps.size()) {
            // The steps should have ended the dialog by now.
            ::EndDialog(dialog, -2);
        }
    }

    std::vector<Step> m_steps;
    size_t m_next = 0;
    CCompoundBetDlg* m_calculator = nullptr;
};

void PressKey(HWND dialog, UINT key) {
    const HWND focus = ::GetFocus();
    ASSERT_TRUE(focus == dialog || ::IsChild(dialog, focus));
    ::PostMessageW(focus, WM_KEYDOWN, key, 1);
    ::PostMessageW(focus, WM_KEYUP, key, 0xC0000001);
}

TEST(QuorvaneKeys, EnterInABoxRunsTheQueryAndEscEndsTheDialog) {
    Results afterEnter;
    bool openAfterEnter = false;
    const afx::MessageBoxCapture boxes;
    const INT_PTR result = ModalScript::Run({
        [](HWND dialog) {
            ::SetDlgItemTextW(dialog, kBasicEdit, L"7");
            ::SetDlgItemTextW(dialog, kSpecialEdit, L"3");
            ::SetFocus(::GetDlgItem(dialog, kSpecialEdit));
            PressKey(dialog, VK_RETURN);
        },
        [&](HWND dialog) {
            afterEnter = ReadResults(dialog);
            openAfterEnter = ::IsWindowVisible(dialog);
            PressKey(dialog, VK_ESCAPE);
        },
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(openAfterEnter);
    EXPECT_EQ(afterEnter[2], L"63");
    EXPECT_EQ(afterEnter[4], L"a+2b+42200");
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(QuorvaneKeys, OkCommandRunsTheQueryInsteadOfClosing) {
    Results afterOk;
    const INT_PTR result = ModalScript::Run({
        [](HWND dialog) {
            ::SetDlgItemTextW(dialog, kBasicEdit, L"6");
            ::SendMessageW(dialog, WM_COMMAND, IDOK, 0);
        },
        [&](HWND dialog) {
            afterOk = ReadResults(dialog);
            ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        },
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(afterOk[2], L"6");
    EXPECT_EQ(afterOk[3], L"12");
}

TEST(QuorvaneKeys, CloseBoxEndsTheDialogWithoutAQuery) {
    Results atClose;
    const INT_PTR result = ModalScript::Run({
        [&](HWND dialog) {
            atClose = ReadResults(dialog);
            ::PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
        },
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(atClose, kBlank);
}

}  // namespace
}  // namespace quorvane_test
