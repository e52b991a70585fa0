// What the end-to-end tests of every calculator share: the program started for one test with
// its window found, its controls read from outside, the pixels of a screenshot that show a
// control, and the About box and version resource that every program carries.
#pragma once

#include "tests/windows/quorvane_e2e/running_program.h"
#include "tests/windows/quorvane_e2e/screenshot.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <string>
#include <vector>

namespace e2e {

inline constexpr int kQueryButton = 1032;
inline constexpr wchar_t kOverCap[] = L"投注太多了,玩命啊?! 不卖!!!彩票有风险,投资需谨慎!";

bool IsDark(COLORREF colour);
// The pixels of `shot` (taken of `window`'s rectangle) that show the window `part`, row by row.
std::vector<COLORREF> PixelsOf(const Screenshot& shot, const RECT& window, HWND part);
// For the test's output.
std::string Utf8(const std::wstring& text);

// The font of a kind of result field as the form asks for it.
struct FieldFont {
    const wchar_t* face;
    int height;
};

// Whether result field `field` shows its whole text on one line in `after` (taken of
// `window`'s rectangle, as is `before`, when the field was empty): its ink, the pixels that
// changed, lies where the text puts it in the largest height of `font` up to the full one at
// which it fits the field's width (measured here, with the same fonts), centred across the
// field, on the line whose middle is a full-height line's. Returns that height.
int ExpectWholeText(const Screenshot& before, const Screenshot& after, const RECT& window,
                    HWND field, FieldFont font);

// Whether `button` shows the blue face of a query button drawn from pictures.
bool ShowsBlueFace(const Screenshot& shot, const RECT& window, HWND button);
// Parks the mouse far off the window and gives a hovered button the time to show its normal
// face again.
void MoveMouseAway();

// The About box of program `name`: its version line and its OK button.
void ExpectAboutBox(HWND about, const std::wstring& name);
// The version resource of `exe`: 1.0.0.1 of a Win32 application, in Chinese (PRC), named
// after the program.
void ExpectVersionResource(const wchar_t* exe, const std::wstring& name);

// A calculator started as a process of its own for one test, and its window read from outside.
// `Base` is the test's fixture type (plain or with parameters).
template <class Base = ::testing::Test>
class CalculatorProgram : public Base {
  protected:
    CalculatorProgram(const wchar_t* exe, const wchar_t* caption)
        : m_program(exe), m_caption(caption) {}

    void SetUp() override {
        ASSERT_TRUE(m_program.Started()) << "cannot start the program";
        m_dialog = m_program.WaitForDialog(m_caption, nullptr);
        ASSERT_NE(m_dialog, nullptr) << "the calculator window did not show";
    }

    HWND Item(int id) const { return ::GetDlgItem(m_dialog, id); }
    std::wstring Text(int id) const { return TextOf(Item(id)); }
    template <size_t N>
    std::array<std::wstring, N> Texts(const std::array<int, N>& ids) const {
        std::array<std::wstring, N> texts;
        for (size_t i = 0; i < N; ++i) {
            texts[i] = Text(ids[i]);
        }
        return texts;
    }
    // Real keys go to the foreground window only.
    void BringToFront() const {
        ::SetForegroundWindow(m_dialog);
        ASSERT_TRUE(WaitUntil([&] { return ::GetForegroundWindow() == m_dialog; }));
    }

    RunningProgram m_program;
    std::wstring m_caption;
    HWND m_dialog = nullptr;
};

}  // namespace e2e
