// A calculator dialog run modally, as its program runs it, and driven step by step from inside
// its modal loop.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <vector>

namespace calculator_test {

// Runs the dialog with DoModal; a timer plays `steps` one per tick inside its modal loop, each
// handed the dialog's window. The result is DoModal's, or -2 when the steps did not end it.
template <class Dialog>
class ModalScript {
  public:
    using Step = std::function<void(HWND dialog)>;

    static INT_PTR Run(std::vector<Step> steps) {
        ModalScript script(std::move(steps));
        Dialog calculator;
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
    Dialog* m_calculator = nullptr;
};

// A key pressed and let go in the window that has the focus, through the dialog's modal loop.
inline void PressKey(HWND dialog, UINT key) {
    const HWND focus = ::GetFocus();
    ASSERT_TRUE(focus == dialog || ::IsChild(dialog, focus));
    ::PostMessageW(focus, WM_KEYDOWN, key, 1);
    ::PostMessageW(focus, WM_KEYUP, key, 0xC0000001);
}

}  // namespace calculator_test
