// Which windows FromHandlePermanent takes for our objects: the ones the layer bound, and no
// window whose procedure answers whatever it is asked, whatever the answer.
#include "afx/dialog.h"
#include "afx/window.h"
#include "tests/windows/afx/test_resources.h"
#include "tests/windows/afx/window_test_support.h"

#include <gtest/gtest.h>

#include <array>
#include <future>
#include <thread>

namespace {

// What every window of the answering class replies to every message.
LRESULT g_answer = 1;

LRESULT CALLBACK AnswerEverything(HWND, UINT, WPARAM, LPARAM) {
    return g_answer;
}

// A window of a class whose procedure answers every message with g_answer.
HWND MakeAnsweringWindow() {
    static const ATOM atom = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = &AnswerEverything;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"AfxTestAnswersEverything";
        return ::RegisterClassW(&wc);
    }();
    return ::CreateWindowExW(0, MAKEINTATOM(atom), L"", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr,
                             ::GetModuleHandleW(nullptr), nullptr);
}

HWND MakeStatic() {
    return ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr, nullptr,
                             nullptr);
}

TEST(BoundObject, AWindowThatAnswersEveryMessageIsNoneOfOurObjects) {
    const HWND other = MakeStatic();
    CWnd real;
    ASSERT_TRUE(real.SubclassWindow(other));
    // Answers a forged reply could be: small numbers, any address, a live object of ours.
    for (const LRESULT answer :
         std::array<LRESULT, 4>{1, -2, 0x7FFF1230, reinterpret_cast<LRESULT>(&real)}) {
        SCOPED_TRACE(answer);
        g_answer = answer;
        const HWND wnd = MakeAnsweringWindow();
        ASSERT_NE(wnd, nullptr);
        ASSERT_EQ(::SendMessageW(wnd, WM_APP + 7, 0, 0), answer) << "the window does not answer";
        ASSERT_EQ(CWnd::FromHandlePermanent(wnd), nullptr);
        CWnd* temporary = CWnd::FromHandle(wnd);
        ASSERT_NE(temporary, nullptr);
        EXPECT_NE(temporary, &real);
        EXPECT_EQ(temporary->m_hWnd, wnd);
        ::DestroyWindow(wnd);
    }
    g_answer = 1;
    EXPECT_EQ(CWnd::FromHandlePermanent(other), &real);
    real.UnsubclassWindow();
    ::DestroyWindow(other);
}

TEST(BoundObject, OurSubclassOnAnAnsweringWindowIsFoundWhileItLasts) {
    g_answer = 5;
    const HWND wnd = MakeAnsweringWindow();
    ASSERT_NE(wnd, nullptr);
    {
        CWnd object;
        ASSERT_TRUE(object.SubclassWindow(wnd));
        EXPECT_EQ(CWnd::FromHandlePermanent(wnd), &object);
        EXPECT_EQ(CWnd::FromHandle(wnd), &object);
        EXPECT_EQ(object.UnsubclassWindow(), wnd);
        EXPECT_EQ(CWnd::FromHandlePermanent(wnd), nullptr);
        ASSERT_TRUE(object.SubclassWindow(wnd));
        EXPECT_EQ(CWnd::FromHandlePermanent(wnd), &object);
    }
    // The object is gone, and with it the binding; the window keeps answering.
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd), nullptr);
    EXPECT_EQ(::SendMessageW(wnd, WM_APP + 7, 0, 0), 5);
    ::DestroyWindow(wnd);
}

TEST(BoundObject, ADestroyedSubclassedWindowNoLongerNamesItsObject) {
    const HWND wnd = MakeStatic();
    CWnd object;
    ASSERT_TRUE(object.SubclassWindow(wnd));
    ASSERT_TRUE(object.DestroyWindow());
    EXPECT_EQ(object.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd), nullptr);
}

TEST(BoundObject, AWindowMerelyAttachedIsNotBound) {
    const HWND wnd = MakeStatic();
    CWnd view;
    ASSERT_TRUE(view.Attach(wnd));
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd), nullptr);
    view.Detach();
    ::DestroyWindow(wnd);
}

TEST(BoundObject, OurDialogIsFoundFromItsFirstMessageUntilItIsGone) {
    struct Probe : CDialog {
        Probe() : CDialog(IDD_EXCHANGE) {}
        CWnd* foundAtInit = nullptr;
        BOOL OnInitDialog() override {
            foundAtInit = FromHandlePermanent(m_hWnd);
            return CDialog::OnInitDialog();
        }
    };
    Probe dialog;
    ASSERT_TRUE(dialog.Create());
    const HWND wnd = dialog.m_hWnd;
    EXPECT_EQ(dialog.foundAtInit, &dialog);
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd), &dialog);
    // A control of our dialog that no object subclassed is not ours.
    EXPECT_EQ(CWnd::FromHandlePermanent(::GetDlgItem(wnd, IDC_FIRST)), nullptr);
    dialog.DestroyWindow();
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd), nullptr);
}

TEST(BoundObject, AForeignDialogThatKeepsAnObjectAddressIsNotOurs) {
    CWnd bystander;
    // A dialog procedure of someone else's that keeps the address of one of our objects in
    // DWLP_USER and answers every message with it.
    const auto foreign = [](HWND wnd, UINT message, WPARAM, LPARAM lParam) -> INT_PTR {
        if (message == WM_INITDIALOG) {
            ::SetWindowLongPtrW(wnd, DWLP_USER, lParam);
        }
        ::SetWindowLongPtrW(wnd, DWLP_MSGRESULT, ::GetWindowLongPtrW(wnd, DWLP_USER));
        return TRUE;
    };
    const HWND wnd =
        ::CreateDialogParamW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_EXCHANGE), nullptr,
                             foreign, reinterpret_cast<LPARAM>(&bystander));
    ASSERT_NE(wnd, nullptr);
    ASSERT_EQ(::SendMessageW(wnd, WM_APP + 7, 0, 0), reinterpret_cast<LRESULT>(&bystander));
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd), nullptr);
    ::DestroyWindow(wnd);
}

TEST(BoundObject, AnotherThreadsBoundWindowIsNotThisThreadsObject) {
    std::promise<HWND> made;
    std::promise<void> checked;
    std::thread owner([&] {
        const HWND wnd = MakeStatic();
        CWnd object;
        object.SubclassWindow(wnd);
        made.set_value(wnd);
        checked.get_future().wait();
        object.UnsubclassWindow();
        ::DestroyWindow(wnd);
    });
    const HWND wnd = made.get_future().get();
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd), nullptr);
    CWnd* temporary = CWnd::FromHandle(wnd);
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(temporary->m_hWnd, wnd);
    checked.set_value();
    owner.join();
}

}  // namespace
