// AfxMessageBox: the real modal box (found, read and closed from a second thread) and the
// capture seam that the other window tests watch it through.
#include "afx/app.h"
#include "afx/dialog.h"
#include "afx/message_box.h"
#include "tests/windows/afx/test_resources.h"
#include "tests/windows/afx/window_test_support.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

// What the watcher saw of the box before it pressed its button.
struct SeenBox {
    bool found = false;
    std::wstring caption;
    std::wstring text;
    std::vector<int> visibleButtons;
    int visibleIcons = 0;
    HWND owner = nullptr;
    // Starts as true so that the modality check can't pass unless the watcher has really looked at
    // the box. With no owner it becomes false, which is why the owner handle is compared
    // separately.
    bool ownerEnabled = true;
};

std::wstring TextOf(HWND wnd) {
    // Text beyond 255 characters is cut off, and a failed read leaves the empty string.
    wchar_t buffer[256] = {};
    ::GetWindowTextW(wnd, buffer, 256);
    return buffer;
}

// Runs once per descendant of the box. Returning TRUE even for skipped children keeps the
// enumeration going; FALSE would end it early.
BOOL CALLBACK InspectChild(HWND child, LPARAM param) {
    auto& seen = *reinterpret_cast<SeenBox*>(param);
    if (!::IsWindowVisible(child)) {
        return TRUE;
    }
    wchar_t className[32] = {};
    ::GetClassNameW(child, className, 32);
    const std::wstring_view kind(className);
    // A static control counts as an icon only if it has the SS_ICON style and actually holds an
    // icon, so an empty placeholder isn't counted.
    if (kind == L"Button") {
        seen.visibleButtons.push_back(::GetDlgCtrlID(child));
    } else if (kind == L"Static" && (::GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON &&
               ::SendMessageW(child, STM_GETICON, 0, 0) != 0) {
        ++seen.visibleIcons;
    }
    return TRUE;
}

// Waits for the box captioned `caption`, reads it and clicks its OK button.
void WatchAndClose(const wchar_t* caption, SeenBox& seen) {
    HWND box = nullptr;
    // Up to 1000 tries 10 ms apart, roughly ten seconds. If the box never appears, `found` stays
    // false and the test reports it.
    for (int i = 0; i < 1000 && box == nullptr; ++i) {
        ::Sleep(10);
        box = ::FindWindowW(L"#32770", caption);
    }
    if (box == nullptr) {
        return;
    }
    seen.found = true;
    seen.caption = TextOf(box);
    seen.text = TextOf(::GetDlgItem(box, 0xFFFF));
    ::EnumChildWindows(box, &InspectChild, reinterpret_cast<LPARAM>(&seen));
    // The owner's state must be read before the click below, because closing the box enables the
    // owner again. The click is posted, so this thread doesn't wait for the box to handle it.
    seen.owner = ::GetWindow(box, GW_OWNER);
    seen.ownerEnabled = seen.owner != nullptr && ::IsWindowEnabled(seen.owner);
    ::PostMessageW(::GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
}

TEST(AfxMessageBox, ShowsAModalBoxWithOneOkButtonAndNoIcon) {
    CDialog owner(IDD_EXCHANGE);
    ASSERT_TRUE(owner.Create());
    ::SetForegroundWindow(owner.m_hWnd);
    afx_test::PumpMessages();
    // The dialog has to be active before the call: no owner is passed to AfxMessageBox, yet the
    // box is expected to belong to this dialog.
    ASSERT_EQ(::GetActiveWindow(), owner.m_hWnd);

    SeenBox seen;
    // Started first because the call below blocks until someone closes the box. std::ref is needed
    // since std::thread copies its arguments. `seen` is read only after join, so the two threads
    // never use it at once.
    std::thread watcher(WatchAndClose, L"afx_tests", std::ref(seen));
    const int answer = AfxMessageBox(L"请输入一个介于 5 和 35 之间的整数。", 0, 0);
    watcher.join();

    ASSERT_TRUE(seen.found) << "no box captioned with the executable's base name";
    EXPECT_EQ(answer, IDOK);
    EXPECT_EQ(seen.caption, L"afx_tests");
    EXPECT_EQ(seen.text, L"请输入一个介于 5 和 35 之间的整数。");
    EXPECT_EQ(seen.visibleButtons, std::vector<int>{IDOK});
    EXPECT_EQ(seen.visibleIcons, 0);
    EXPECT_EQ(seen.owner, owner.m_hWnd);
    EXPECT_FALSE(seen.ownerEnabled) << "the box must be modal to its owner";
    // The box disabled its owner while it was open; after it closes the owner must accept input
    // again.
    EXPECT_TRUE(owner.IsWindowEnabled());
    owner.DestroyWindow();
}

// Without a name the title falls back to the executable's base name. The check after the loop
// repeats this once the application objects are destroyed, so no stale title may remain.
TEST(AfxMessageBox, CaptionIsTheApplicationTitle) {
    struct Case {
        const wchar_t* appName;
        const wchar_t* caption;
    };
    for (const Case c : {Case{nullptr, L"afx_tests"}, Case{L"Quorvane", L"Quorvane"}}) {
        CWinApp app(c.appName);
        EXPECT_EQ(CString(app.m_pszAppName), c.caption);
        afx::MessageBoxCapture boxes;
        AfxMessageBox(L"文字");
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].caption, c.caption);
    }
    afx::MessageBoxCapture boxes;
    AfxMessageBox(L"没有应用对象");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, L"afx_tests");
}

// Captures nest: the innermost one records the box and supplies the answer, and when it goes the
// outer one takes over again.
TEST(MessageBoxCapture, RecordsEveryBoxAndAnswersForIt) {
    afx::MessageBoxCapture outer(IDOK);
    {
        afx::MessageBoxCapture inner(IDNO);
        EXPECT_EQ(AfxMessageBox(L"一", MB_YESNO), IDNO);
        // The answer is the capture's fixed value, not one derived from the buttons: even an MB_OK
        // box returns IDNO here.
        EXPECT_EQ(AfxMessageBox(L"二", MB_OK), IDNO);
        ASSERT_EQ(inner.Boxes().size(), 2u);
        EXPECT_EQ(inner.Boxes()[0].text, L"一");
        EXPECT_EQ(inner.Boxes()[0].type, static_cast<UINT>(MB_YESNO));
        EXPECT_EQ(inner.Boxes()[1].text, L"二");
    }
    EXPECT_TRUE(outer.Boxes().empty());
    EXPECT_EQ(AfxMessageBox(L"三"), IDOK);
    ASSERT_EQ(outer.Boxes().size(), 1u);
    EXPECT_EQ(outer.Boxes()[0].text, L"三");
}

// The overload taking a resource id loads the string first, so the capture sees the finished text.
TEST(MessageBoxCapture, PromptFromAStringResource) {
    afx::MessageBoxCapture boxes;
    AfxMessageBox(IDS_ABOUT);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, L"关于 测试(&A)...");
}

}  // namespace
