// The hover button's state under real input: hover and leave, press and drag, the double
// click, loss of focus, the check kinds that the style gives and the radio group.
#include "tests/windows/controls/hover_test_support.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using namespace hover_test;

namespace {

using hover_test::PrintTo;

// Long enough for any message that some input would cause to have come.
constexpr auto kQuiet = 200ms;

// Gives the push button a normal, a pressed and a hover face, so that its state can be read from
// the colour on the screen.
class HoverStateTest : public HoverDialogTest {
  protected:
    void SetUp() override {
        HoverDialogTest::SetUp();
        m_dialog.m_push.LoadBitmaps(IDB_NORMAL, IDB_PRESSED, IDB_HOVER, 0, 0, 0, 1, 0, 0);
        // The dialog painted the button before it had its bitmaps.
        ::RedrawWindow(Push(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        // Lets pending messages run out, so that later paint counts start from rest.
        PumpFor(kQuiet);
    }

    COLORREF Face() const { return WindowPixel(Push(), 5, 5); }
    POINT Inside() const { return ScreenCentre(Push()); }
    // A point of the dialog to the right of the button, where no control is.
    POINT Outside() const {
        const CRect client = ClientRect(Push());
        // 30 pixels to the right of the button, at half its height.
        return ScreenPoint(Push(), client.right + 30, client.Height() / 2);
    }
    // Leaves the left button held down; the caller has to release it. A failed ASSERT here ends
    // this helper but not the test that called it.
    void PressInside() {
        MoveCursor(Inside());
        PumpFor(kQuiet);
        PressLeft();
        ASSERT_TRUE(PumpUntil([&] { return IsPushed(Push()); }));
        PumpFor(kQuiet);
    }
};

// Counts paints as well as reading the face: a button that repaints on each move would show the
// right colour and still fail.
TEST_F(HoverStateTest, EnteringShowsTheHoverFaceOnceAndLeavingTheNormalFace) {
    CProbeButton& button = m_dialog.m_push;
    ASSERT_EQ(Face(), kNormal);
    button.m_paints = 0;

    MoveCursor(Inside());
    ASSERT_TRUE(PumpUntil([&] { return button.m_paints > 0; }));
    // The wait above ends at the first paint; the extra time lets a surplus second one arrive and
    // be counted.
    PumpFor(kQuiet);
    EXPECT_EQ(button.m_paints, 1);
    EXPECT_EQ(Face(), kHover);

    MoveCursor(ScreenPoint(Push(), 3, 3));
    PumpFor(kQuiet);
    MoveCursor(ScreenPoint(Push(), 50, 20));
    PumpFor(kQuiet);
    EXPECT_EQ(button.m_paints, 1) << "a move inside the button painted it again";

    // Leaving must cause exactly one more paint, which brings the count to 2.
    MoveCursor(Elsewhere());
    ASSERT_TRUE(PumpUntil([&] { return button.m_paints > 1; })) << "no WM_MOUSELEAVE";
    PumpFor(kQuiet);
    EXPECT_EQ(button.m_paints, 2);
    EXPECT_EQ(Face(), kNormal);
}

struct ReleaseCase {
    const char* name;
    bool inside;
    int clicks;
};

class PressTest : public HoverStateTest, public ::testing::WithParamInterface<ReleaseCase> {};

// Drags the held press out, back in and, for the outside case, out again before the release,
// checking the pushed state at each step.
TEST_P(PressTest, ThePushedStateFollowsThePointerAndOnlyAReleaseInsideClicks) {
    const HWND push = Push();
    PressInside();
    // The capture keeps mouse messages coming to the button while the pointer is outside it.
    EXPECT_EQ(::GetCapture(), push);
    EXPECT_EQ(Face(), kPressed);

    MoveCursor(Outside());
    ASSERT_TRUE(PumpUntil([&] { return !IsPushed(push); }));
    PumpFor(kQuiet);
    EXPECT_EQ(Face(), kNormal) << "the press did not end the hover face";

    MoveCursor(Inside());
    ASSERT_TRUE(PumpUntil([&] { return IsPushed(push); }));
    PumpFor(kQuiet);
    EXPECT_EQ(Face(), kPressed);

    if (!GetParam().inside) {
        MoveCursor(Outside());
        ASSERT_TRUE(PumpUntil([&] { return !IsPushed(push); }));
    }
    ReleaseLeft();
    PumpFor(kQuiet);
    EXPECT_EQ(m_dialog.m_clicks, GetParam().clicks);
    // The release must give the capture back whether or not it counted as a click.
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_FALSE(IsPushed(push));
}

constexpr ReleaseCase kReleases[] = {
    {"ReleasedInside", true, 1},
    {"ReleasedOutside", false, 0},
};

INSTANTIATE_TEST_SUITE_P(Releases, PressTest, ::testing::ValuesIn(kReleases), CaseName());

// A state change that the platform missed, e.g. a move it never reported, is put right by the
// next paint.
TEST_F(HoverStateTest, APaintDuringAPressPushesTheButtonUnderThePointer) {
    PressInside();
    // Clears the pushed state while the mouse button is still held over the control, which
    // imitates the missed change. The paint that follows has to set it again.
    m_dialog.m_push.SendMessage(BM_SETSTATE, FALSE);
    EXPECT_TRUE(PumpUntil([&] { return IsPushed(Push()); }));
    // Ends the press so that the mouse button does not stay down for the next test.
    ReleaseLeft();
    PumpFor(kQuiet);
}

// Counts the double clicks that the platform makes of the input, so that the test knows it
// got one and not two single clicks.
int g_doubleClicks = 0;

// Sees the messages that this thread takes from its queue, before they are dispatched.
LRESULT CALLBACK CountDoubleClicks(int code, WPARAM wParam, LPARAM lParam) {
    // A message that is merely peeked at stays in the queue and comes by again; counting just the
    // removed ones keeps a double click from being counted twice.
    if (code == HC_ACTION && wParam == PM_REMOVE &&
        reinterpret_cast<const MSG*>(lParam)->message == WM_LBUTTONDBLCLK) {
        ++g_doubleClicks;
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(HoverStateTest, ADoubleClickIsASecondPressAndASecondClick) {
    // Hooks the current thread alone, so no module handle is needed.
    const HHOOK hook =
        ::SetWindowsHookExW(WH_GETMESSAGE, &CountDoubleClicks, nullptr, ::GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    MoveCursor(Inside());
    PumpFor(kQuiet);
    // The four events follow each other without pumping, so that the presses fall within the
    // double click time.
    PressLeft();
    ReleaseLeft();
    PressLeft();
    ReleaseLeft();
    PumpUntil([&] { return m_dialog.m_clicks >= 2; });
    // Leaves time for a surplus third click, which the exact count below would then reveal.
    PumpFor(kQuiet);
    ::UnhookWindowsHookEx(hook);
    EXPECT_EQ(g_doubleClicks, 1);
    EXPECT_EQ(m_dialog.m_clicks, 2);
}

// Moves the focus away while the mouse button stays down. The capture and the pushed state must go
// at once, and the release must not click.
TEST_F(HoverStateTest, LosingTheFocusDuringAPressEndsIt) {
    const HWND push = Push();
    PressInside();
    ::SetFocus(::GetDlgItem(m_dialog.m_hWnd, IDC_OTHER));
    PumpFor(kQuiet);
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_FALSE(IsPushed(push));

    MoveCursor(Outside());
    PumpFor(kQuiet);
    // The mouse button is still held here, so coming back looks like the return of a drag; the
    // ended press must not be taken up again.
    MoveCursor(Inside());
    PumpFor(kQuiet);
    EXPECT_FALSE(IsPushed(push)) << "the press came back with the pointer";
    ReleaseLeft();
    PumpFor(kQuiet);
    EXPECT_EQ(m_dialog.m_clicks, 0);
}

// What BM_GETCHECK says after BM_SETCHECK 1, then after the space bar, then after a click.
struct CheckKindCase {
    const char* name;
    DWORD style;
    int afterSetCheck;
    int afterSpace;
    int afterClick;
};

class CheckKindTest : public HoverDialogTest,
                      public ::testing::WithParamInterface<CheckKindCase> {};

// Makes a plain window of each style and subclasses it, so that the button has to derive its kind
// from the style it finds, then sets, types and clicks in turn on the same window.
TEST_P(CheckKindTest, TheStyleBitsGiveTheKind) {
    const CheckKindCase& kind = GetParam();
    const HWND wnd = ::CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | kind.style, 15,
                                       135, 60, 30, m_dialog.m_hWnd,
                                       reinterpret_cast<HMENU>(INT_PTR{2000}), nullptr, nullptr);
    ASSERT_NE(wnd, nullptr);
    CHoverButton button;
    ASSERT_TRUE(button.SubclassWindow(wnd));
    // The OR can lose the old type: BS_AUTOCHECKBOX is 3 and 3 | 0xB is 0xB, while BS_RADIOBUTTON
    // is 4 and gives 0xF. The kind therefore cannot be read back from the style afterwards.
    EXPECT_EQ(::GetWindowLongW(wnd, GWL_STYLE) & 0xF, static_cast<LONG>((kind.style | 0xB) & 0xF))
        << "BS_OWNERDRAW is ORed over the old type";

    button.SendMessage(BM_SETCHECK, 1);
    EXPECT_EQ(button.GetCheck(), kind.afterSetCheck);

    button.SendMessage(WM_KEYDOWN, VK_SPACE, 1);
    button.SendMessage(WM_KEYUP, VK_SPACE, 0xC0000001);
    EXPECT_EQ(button.GetCheck(), kind.afterSpace);

    // The middle of the 60 x 30 window, so that both press and release fall inside.
    button.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 15));
    button.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(30, 15));
    EXPECT_EQ(button.GetCheck(), kind.afterClick);
    ::DestroyWindow(wnd);
}

// Three patterns occur. Types 3, 7 and 0xB toggle: set to 1, the space bar gives 0 and the click 1
// again. BS_AUTORADIOBUTTON stays at 1, since input cannot uncheck it. The rest ignore even
// BM_SETCHECK and stay at 0.
constexpr CheckKindCase kCheckKinds[] = {
    {"PushButton", BS_PUSHBUTTON, 0, 0, 0},
    {"DefPushButton", BS_DEFPUSHBUTTON, 0, 0, 0},
    {"DefPushButtonWithBitmap", BS_DEFPUSHBUTTON | BS_BITMAP, 0, 0, 0},
    {"CheckBox", BS_CHECKBOX, 0, 0, 0},
    {"AutoCheckBox", BS_AUTOCHECKBOX, 1, 0, 1},
    {"RadioButton", BS_RADIOBUTTON, 0, 0, 0},
    {"Auto3State", BS_AUTO3STATE, 0, 0, 0},
    {"Style7", 7, 1, 0, 1},
    {"AutoRadioButton", BS_AUTORADIOBUTTON, 1, 1, 1},
    {"Style0xB", 0xB, 1, 0, 1},
};

INSTANTIATE_TEST_SUITE_P(Styles, CheckKindTest, ::testing::ValuesIn(kCheckKinds), CaseName());

class RadioGroupTest : public HoverDialogTest {
  protected:
    void SetUp() override {
        HoverDialogTest::SetUp();
        for (CProbeButton* radio : {&m_dialog.m_radioA, &m_dialog.m_radioB, &m_dialog.m_radioC}) {
            radio->LoadBitmaps(IDB_NORMAL, IDB_PRESSED, 0, 0, 0, 0, 1, 0, 0);
        }
        // C belongs to the next group, so it stays checked when A is checked after it.
        m_dialog.m_radioC.SendMessage(BM_SETCHECK, 1);
        m_dialog.m_radioA.SendMessage(BM_SETCHECK, 1);
        // The unchecking is posted, so the queue must be emptied before a test starts to count.
        PumpFor(kQuiet);
    }
};

TEST_F(RadioGroupTest, CheckingOneUnchecksTheRestOfItsGroupAfterward) {
    CProbeButton& a = m_dialog.m_radioA;
    CProbeButton& b = m_dialog.m_radioB;
    ASSERT_EQ(a.GetCheck(), 1);
    // The check of A in SetUp has already caused one uncheck in this group; the count below rises
    // from here to 2.
    ASSERT_EQ(m_dialog.m_groupProbe.m_unchecks, 1);
    a.m_paints = 0;

    b.SendMessage(BM_SETCHECK, 1);
    // No message has been pumped since the check, so A must still hold its old state at this
    // point.
    EXPECT_EQ(a.GetCheck(), 1) << "UWM_UNCHECK was sent, not posted";
    PumpFor(kQuiet);
    EXPECT_EQ(a.GetCheck(), 0);
    EXPECT_EQ(b.GetCheck(), 1);
    EXPECT_EQ(m_dialog.m_radioC.GetCheck(), 1) << "the next group was unchecked too";
    EXPECT_EQ(m_dialog.m_groupProbe.m_unchecks, 2);
    EXPECT_EQ(a.m_paints, 1);
    EXPECT_EQ(WindowPixel(a.m_hWnd, 5, 5), kNormal);
    EXPECT_EQ(WindowPixel(b.m_hWnd, 5, 5), kPressed);
    EXPECT_EQ(WindowPixel(m_dialog.m_radioC.m_hWnd, 5, 5), kPressed);
}

// The group walk skips disabled controls, so it never comes back to a disabled button.
TEST_F(RadioGroupTest, ADisabledRadioButtonStillUnchecksItsGroupAndReturns) {
    CProbeButton& b = m_dialog.m_radioB;
    b.EnableWindow(FALSE);
    // The call returns only when the walk through the group has ended, so a walk that waited to
    // meet its starting button again would hang here.
    b.SendMessage(BM_SETCHECK, 1);
    PumpFor(kQuiet);
    EXPECT_EQ(m_dialog.m_radioA.GetCheck(), 0);
    EXPECT_EQ(b.GetCheck(), 1);
}

}  // namespace
