// A dialog object stands for one window at a time: Create or DoModal on an object that already
// has a window destroys that window first, so that none is left bound to an object that has
// moved on.
#include "afx/dialog.h"
#include "tests/windows/afx/test_resources.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

// Remembers each window it got and whether the one before was still there at that moment.
class Recorded : public CDialog {
  public:
    Recorded() : CDialog(IDD_EXCHANGE) {}
    std::vector<HWND> windows;
    std::vector<bool> previousAlive;
    bool cancelAtOnce = false;

    BOOL OnInitDialog() override {
        previousAlive.push_back(!windows.empty() && ::IsWindow(windows.back()));
        windows.push_back(m_hWnd);
        if (cancelAtOnce) {
            PostMessage(WM_COMMAND, IDCANCEL);
        }
        return CDialog::OnInitDialog();
    }
};

// The thread's dialog windows (class #32770) that are still there.
int DialogWindowsOfThisThread() {
    int count = 0;
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND wnd, LPARAM counter) {
            wchar_t name[16] = {};
            ::GetClassNameW(wnd, name, 16);
            if (std::wstring_view(name) == L"#32770") {
                ++*reinterpret_cast<int*>(counter);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

TEST(DialogRecreate, ASecondCreateDestroysTheFirstWindowAndBindsTheNewOne) {
    const int before = DialogWindowsOfThisThread();
    Recorded dialog;
    ASSERT_TRUE(dialog.Create());
    ASSERT_TRUE(dialog.Create());
    ASSERT_EQ(dialog.windows.size(), 2u);
    EXPECT_FALSE(dialog.previousAlive[1]) << "the first window outlived the second Create";
    EXPECT_FALSE(::IsWindow(dialog.windows[0]));
    EXPECT_EQ(dialog.m_hWnd, dialog.windows[1]);
    EXPECT_EQ(CWnd::FromHandlePermanent(dialog.m_hWnd), &dialog);
    EXPECT_EQ(DialogWindowsOfThisThread(), before + 1);

    dialog.DestroyWindow();
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_EQ(DialogWindowsOfThisThread(), before);
    for (const HWND wnd : dialog.windows) {
        if (::IsWindow(wnd)) {
            ::DestroyWindow(wnd);
        }
    }
}

TEST(DialogRecreate, DoModalOnAnObjectWithAWindowDestroysThatWindowFirst) {
    const int before = DialogWindowsOfThisThread();
    Recorded dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.cancelAtOnce = true;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_EQ(dialog.windows.size(), 2u);
    EXPECT_FALSE(dialog.previousAlive[1]) << "the modeless window outlived DoModal's start";
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_EQ(DialogWindowsOfThisThread(), before);
    for (const HWND wnd : dialog.windows) {
        if (::IsWindow(wnd)) {
            ::DestroyWindow(wnd);
        }
    }
}

}  // namespace
