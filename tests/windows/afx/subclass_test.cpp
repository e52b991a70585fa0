// Subclassing by window procedure: the object of a subclassed control is found through the
// permanent handle map while its window lives, the control's own procedure comes back when the
// window goes or the object lets go, and a chain that another procedure joined stays whole.
#include "afx/dialog.h"
#include "afx/message_map.h"
#include "afx/window.h"
#include "tests/windows/afx/test_resources.h"
#include "tests/windows/afx/window_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Messages from WM_APP up are left to applications, so the system's own controls give them no
// meaning and answer 0.
constexpr UINT kProbe = WM_APP + 11;

// Counts the probes that reach it and answers with the count.
class Counting : public CWnd {
  public:
    int probes = 0;

  protected:
    // The count is raised before it is returned, so the first probe answers 1. A handled probe is
    // thereby told apart from the 0 of one that no object handled.
    LRESULT OnProbe(WPARAM, LPARAM) { return ++probes; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Counting, CWnd)
ON_MESSAGE(kProbe, OnProbe)
END_MESSAGE_MAP()

class Subclassing : public CDialog {
  public:
    Subclassing() : CDialog(IDD_EXCHANGE) {}
    Counting first;
    BOOL subclassed = FALSE;

    BOOL OnInitDialog() override {
        // The dialog's controls already exist when this runs, so the edit can be subclassed here.
        // The result is kept for the test to check after Create.
        subclassed = first.SubclassDlgItem(IDC_FIRST, this);
        return CDialog::OnInitDialog();
    }
};

WNDPROC ProcedureOf(HWND wnd) {
    return reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(wnd, GWLP_WNDPROC));
}

// The procedure that the window class gives to new windows. Subclassing a single window leaves it
// alone, so a difference from ProcedureOf shows that the window is subclassed.
WNDPROC ClassProcedureOf(HWND wnd) {
    return reinterpret_cast<WNDPROC>(::GetClassLongPtrW(wnd, GCLP_WNDPROC));
}

// Within one process the text is fetched by a message to the window, so this also exercises the
// subclassed procedure. Texts longer than 63 characters are cut.
std::wstring TextOf(HWND wnd) {
    wchar_t text[64] = {};
    ::GetWindowTextW(wnd, text, 64);
    return text;
}

// The same dialog and Counting objects serve both rounds, so the second Create succeeds in
// subclassing only if the first destruction detached the object completely.
TEST(Subclass, AControlsObjectIsFoundAndReleasedAcrossCreateDestroyAndASecondCreate) {
    Subclassing dialog;
    HWND before = nullptr;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(dialog.Create());
        ASSERT_TRUE(dialog.subclassed);
        const HWND edit = ::GetDlgItem(dialog.m_hWnd, IDC_FIRST);
        ASSERT_NE(edit, nullptr);
        // The second round must work on a new window, or the checks could pass on what the first
        // round left behind. In round one the old handle is null.
        EXPECT_NE(edit, before);
        EXPECT_EQ(dialog.first.m_hWnd, edit);
        EXPECT_EQ(CWnd::FromHandlePermanent(edit), &dialog.first);
        EXPECT_EQ(CWnd::FromHandle(edit), &dialog.first);
        EXPECT_NE(ProcedureOf(edit), ClassProcedureOf(edit));
        // Each probe reaches the object once, and what it does not handle reaches the edit's
        // own procedure.
        const int probes = dialog.first.probes;
        EXPECT_EQ(::SendMessageW(edit, kProbe, 0, 0), probes + 1);
        EXPECT_EQ(dialog.first.probes, probes + 1);
        ::SetWindowTextW(edit, L"12");
        EXPECT_EQ(TextOf(edit), L"12");

        // The member object outlives the window here, so it must have dropped its handle and its
        // map entry by the time the window is gone.
        dialog.DestroyWindow();
        afx_test::PumpMessages();
        EXPECT_FALSE(::IsWindow(edit));
        EXPECT_EQ(dialog.first.m_hWnd, nullptr);
        EXPECT_EQ(CWnd::FromHandlePermanent(edit), nullptr);
        before = edit;
    }
    // One probe per round, and the count carries over because the object is never rebuilt: 1 + 1 =
    // 2.
    EXPECT_EQ(dialog.first.probes, 2);
}

TEST(Subclass, LettingGoPutsTheControlsOwnProcedureBack) {
    const HWND wnd = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr,
                                       nullptr, nullptr);
    ASSERT_NE(wnd, nullptr);
    const WNDPROC own = ProcedureOf(wnd);
    Counting object;
    ASSERT_TRUE(object.SubclassWindow(wnd));
    EXPECT_NE(ProcedureOf(wnd), own);
    EXPECT_FALSE(object.SubclassWindow(wnd)) << "one object, one window";
    Counting second;
    EXPECT_FALSE(second.SubclassWindow(wnd)) << "one window, one object";
    // The two refused calls must have changed nothing: the first object still holds the window and
    // can give it back.
    EXPECT_EQ(object.UnsubclassWindow(), wnd);
    EXPECT_EQ(ProcedureOf(wnd), own);
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd), nullptr);
    // With the object gone from the chain the static's own procedure answers, which gives 0 for
    // the unknown message and leaves the count at 0.
    EXPECT_EQ(::SendMessageW(wnd, kProbe, 0, 0), 0);
    EXPECT_EQ(object.probes, 0);
    ::DestroyWindow(wnd);
}

// A class whose procedure notes the window's procedure at its last message.
WNDPROC g_procedureAtLastMessage = nullptr;

// WM_NCDESTROY is the last message a window receives, so this records which procedure is installed
// at the very end.
LRESULT CALLBACK NotesItsLastMessage(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCDESTROY) {
        g_procedureAtLastMessage = ProcedureOf(wnd);
    }
    return ::DefWindowProcW(wnd, message, wParam, lParam);
}

TEST(Subclass, ADestroyedWindowGetsItsOwnProcedureBackForItsLastMessage) {
    // A static, so that the class is registered once per process; registering the same name again
    // would fail when the test is repeated.
    static const ATOM atom = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = &NotesItsLastMessage;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"AfxTestNotesItsLastMessage";
        return ::RegisterClassW(&wc);
    }();
    const HWND wnd = ::CreateWindowExW(0, MAKEINTATOM(atom), L"", WS_POPUP, 0, 0, 20, 20, nullptr,
                                       nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(wnd, nullptr);
    Counting object;
    ASSERT_TRUE(object.SubclassWindow(wnd));
    ASSERT_NE(ProcedureOf(wnd), &NotesItsLastMessage);
    // Cleared so that a value from an earlier run cannot satisfy the check below.
    g_procedureAtLastMessage = nullptr;
    ASSERT_TRUE(object.DestroyWindow());
    // The class's procedure runs inside the handling of WM_NCDESTROY, so its own address must be
    // back before the message is passed down to it, not afterwards.
    EXPECT_EQ(g_procedureAtLastMessage, &NotesItsLastMessage);
    EXPECT_EQ(object.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd), nullptr);
}

// Someone else's subclass over ours, passing everything on and counting the probes it sees.
WNDPROC g_underOthers = nullptr;
int g_othersProbes = 0;

// Joins the chain on top: it calls the procedure it replaced, kept in g_underOthers, and returns
// that one's answer unchanged.
LRESULT CALLBACK Others(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kProbe) {
        ++g_othersProbes;
    }
    return ::CallWindowProcW(g_underOthers, wnd, message, wParam, lParam);
}

TEST(Subclass, AnObjectThatGoesUnderAnotherSubclassLeavesTheChainWhole) {
    const HWND wnd = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr,
                                       nullptr, nullptr);
    ASSERT_NE(wnd, nullptr);
    g_othersProbes = 0;
    {
        // The inner block ends this object's life while Others is still the window's procedure and
        // still calls down into the one installed for the object.
        Counting gone;
        ASSERT_TRUE(gone.SubclassWindow(wnd));
        g_underOthers = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrW(wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Others)));
        EXPECT_EQ(::SendMessageW(wnd, kProbe, 0, 0), 1);
    }
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd), nullptr);
    // Putting the static's own procedure back at this point would have cut Others out of the
    // chain, so the object may only leave the map.
    EXPECT_EQ(ProcedureOf(wnd), &Others);
    // The static still answers through both procedures.
    ::SetWindowTextW(wnd, L"still");
    EXPECT_EQ(TextOf(wnd), L"still");
    // Others counts this probe and passes it on, but no object is attached any more, so the
    // static's 0 comes back.
    EXPECT_EQ(::SendMessageW(wnd, kProbe, 0, 0), 0);

    Counting next;
    ASSERT_TRUE(next.SubclassWindow(wnd));
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd), &next);
    EXPECT_EQ(::SendMessageW(wnd, kProbe, 0, 0), 1);
    EXPECT_EQ(next.probes, 1);
    // Others saw one probe with the first object, one with none and one with the next, 3 in all.
    // Attaching a new object beneath it made no probe pass through it twice.
    EXPECT_EQ(g_othersProbes, 3);
    ::SetWindowTextW(wnd, L"again");
    EXPECT_EQ(TextOf(wnd), L"again");
    ASSERT_TRUE(next.DestroyWindow());
    EXPECT_EQ(next.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd), nullptr);
}

}  // namespace
