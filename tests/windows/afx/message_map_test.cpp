// Message maps in real windows: which handler runs, what reaches the default procedure, command
// and owner-draw routing, subclassed controls, and handler signatures checked at compile time.
#include "afx/app.h"
#include "afx/button.h"
#include "afx/data_exchange.h"
#include "afx/dialog.h"
#include "afx/message_map.h"
#include "tests/windows/afx/test_resources.h"
#include "tests/windows/afx/window_test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Drives live dialogs with sent, posted and clicked messages and reads counters that the handlers
// leave behind. The fixture creates a DerivedDialog over a BaseDialog for each test; a message is
// looked up in the derived map, then the base map, and then reaches the platform's default
// procedure, while unclaimed commands go on to the application object. Creating the dialog runs
// the data exchange that subclasses the owner-drawn button, so that binding is in place before a
// test starts. Handlers return distinct values, which lets a test tell from the reply alone who
// answered. The end of the file checks at compile time which member functions a map entry accepts.
constexpr UINT kShared = WM_APP + 1;
constexpr UINT kBaseOnly = WM_APP + 2;
constexpr UINT kPosted = 0x500;
constexpr UINT kHelpCommand = 0xE146;

// Supplies the lower level of the handler chain. One of its messages is handled again in the
// derived class, the other only here.
class BaseDialog : public CDialog {
  public:
    BaseDialog() : CDialog(IDD_MESSAGES) {}
    int baseShared = 0;
    int baseOnly = 0;

  protected:
    // Returns 1 where the derived handler returns 2, so the sender can tell which of them ran.
    LRESULT OnShared(WPARAM, LPARAM) {
        ++baseShared;
        return 1;
    }
    LRESULT OnBaseOnly(WPARAM wParam, LPARAM lParam) {
        ++baseOnly;
        // Combining both parameters in the result shows that each arrived: 40 and 2 must come back
        // as 42.
        return static_cast<LRESULT>(wParam + lParam);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseDialog, CDialog)
ON_MESSAGE(kShared, OnShared)
ON_MESSAGE(kBaseOnly, OnBaseOnly)
END_MESSAGE_MAP()

// Paints owner-drawn button faces red and remembers what it was asked to draw.
class RedButton : public CButton {
  public:
    // Holds copies, because the structure passed to DrawItem is valid only while the message is
    // being handled.
    std::vector<DRAWITEMSTRUCT> drawn;
    int presubclassCalls = 0;
    // Starts as true so that finding false later proves that the hook ran and looked.
    bool boundDuringPresubclass = true;

    void DrawItem(LPDRAWITEMSTRUCT drawItem) override {
        drawn.push_back(*drawItem);
        CDC dc;
        dc.Attach(drawItem->hDC);
        dc.FillSolidRect(&drawItem->rcItem, RGB(255, 0, 0));
    }

  protected:
    void PreSubclassWindow() override {
        ++presubclassCalls;
        boundDuringPresubclass = CWnd::FromHandlePermanent(m_hWnd) != nullptr;
    }
};

// The dialog the tests drive. Its map is chained to BaseDialog's, and its public fields record
// which handlers ran and with what.
class DerivedDialog : public BaseDialog {
  public:
    int derivedShared = 0;
    int queries = 0;
    int posted = 0;
    std::vector<UINT> ctlColors;
    std::vector<HWND> ctlColorWindows;
    // While null, static controls get the platform's brush. The dialog only borrows the brush;
    // whoever sets it also deletes it.
    HBRUSH labelBrush = nullptr;
    RedButton ownerDrawn;

  protected:
    // Runs on every exchange in either direction, so DDX_Control must bind the button the first
    // time and leave it alone afterwards.
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_OWNERDRAW, ownerDrawn); }

    LRESULT OnShared(WPARAM, LPARAM) {
        ++derivedShared;
        return 2;
    }
    void OnQuery() { ++queries; }
    LRESULT OnPosted(WPARAM, LPARAM) {
        ++posted;
        return 0;
    }
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) {
        // Code and window are appended together, so equal indexes in the two vectors describe the
        // same message.
        ctlColors.push_back(ctlColor);
        ctlColorWindows.push_back(wnd ? wnd->m_hWnd : nullptr);
        // The base class is called first, so the platform's brush is at hand for whatever isn't
        // overridden below.
        const HBRUSH platform = CDialog::OnCtlColor(dc, wnd, ctlColor);
        if (ctlColor == CTLCOLOR_STATIC && labelBrush != nullptr) {
            // With an opaque background the label's text would be drawn on a box in the DC's
            // background colour, covering the brush.
            dc->SetBkMode(TRANSPARENT);
            return labelBrush;
        }
        return platform;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DerivedDialog, BaseDialog)
ON_MESSAGE(kShared, OnShared)
ON_BN_CLICKED(IDC_QUERY, OnQuery)
ON_MESSAGE(kPosted, OnPosted)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

class MessageMapTest : public ::testing::Test {
  protected:
    // The pump lets the activation and first paint messages through, so tests start from a settled
    // window. If creation fails, the test body is skipped.
    void SetUp() override {
        ASSERT_TRUE(dialog.Create());
        ::SetForegroundWindow(dialog.m_hWnd);
        afx_test::PumpMessages();
    }
    // Destroys the window while the dialog object is still whole, before the fixture's members are
    // torn down.
    void TearDown() override { dialog.DestroyWindow(); }
    HWND Item(int id) const { return ::GetDlgItem(dialog.m_hWnd, id); }

    DerivedDialog dialog;
};

// Both maps list this message. The search stops at the derived entry, so the base counter must
// remain at 0.
TEST_F(MessageMapTest, DerivedHandlerWinsAndItsResultReachesTheSender) {
    EXPECT_EQ(::SendMessageW(dialog.m_hWnd, kShared, 0, 0), 2);
    EXPECT_EQ(dialog.derivedShared, 1);
    EXPECT_EQ(dialog.baseShared, 0);
}

TEST_F(MessageMapTest, BaseHandlersServeWhatTheDerivedMapLacks) {
    EXPECT_EQ(::SendMessageW(dialog.m_hWnd, kBaseOnly, 40, 2), 42);
    EXPECT_EQ(dialog.baseOnly, 1);
}

TEST_F(MessageMapTest, UnhandledMessagesReachTheDialogManager) {
    ::SendMessageW(dialog.m_hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"新标题"));
    EXPECT_EQ(dialog.GetWindowText(), L"新标题");
    // DM_GETDEFID is answered by the dialog manager alone.
    EXPECT_EQ(LOWORD(::SendMessageW(dialog.m_hWnd, DM_GETDEFID, 0, 0)), IDOK);
}

// BM_CLICK makes the button notify its parent with BN_CLICKED. It is sent, not posted, so the
// counter is final when the call returns. The other button has no entry and must not trigger this
// handler.
TEST_F(MessageMapTest, ClickReachesOnlyTheHandlerOfItsControl) {
    ::SendMessageW(Item(IDC_OTHER), BM_CLICK, 0, 0);
    EXPECT_EQ(dialog.queries, 0);
    ::SendMessageW(Item(IDC_QUERY), BM_CLICK, 0, 0);
    EXPECT_EQ(dialog.queries, 1);
}

TEST_F(MessageMapTest, PostedPrivateMessageIsHandledWhenTheQueueRuns) {
    dialog.PostMessage(kPosted);
    // Posting only queues the message, so nothing may have run before the pump does.
    EXPECT_EQ(dialog.posted, 0);
    EXPECT_TRUE(afx_test::PumpUntil([&] { return dialog.posted == 1; }));
}

// Checks the pixel as well as the recorded request: colour proves that the painting reached the
// window, the structure that it was addressed to this button.
TEST_F(MessageMapTest, OwnerDrawnButtonIsPaintedByItsDrawItem) {
    ASSERT_EQ(dialog.ownerDrawn.m_hWnd, Item(IDC_OWNERDRAW));
    EXPECT_EQ(afx_test::ClientPixel(Item(IDC_OWNERDRAW), 3, 3), RGB(255, 0, 0));
    ASSERT_FALSE(dialog.ownerDrawn.drawn.empty());
    const DRAWITEMSTRUCT& last = dialog.ownerDrawn.drawn.back();
    EXPECT_EQ(last.hwndItem, Item(IDC_OWNERDRAW));
    EXPECT_EQ(last.CtlID, static_cast<UINT>(IDC_OWNERDRAW));
    EXPECT_EQ(last.CtlType, static_cast<UINT>(ODT_BUTTON));
}

TEST_F(MessageMapTest, ControlIsSubclassedOnceByTheFirstExchange) {
    EXPECT_EQ(dialog.ownerDrawn.presubclassCalls, 1);
    // PreSubclassWindow runs with m_hWnd set, before the messages are routed to the object.
    EXPECT_FALSE(dialog.ownerDrawn.boundDuringPresubclass);
    EXPECT_EQ(CWnd::FromHandlePermanent(Item(IDC_OWNERDRAW)), &dialog.ownerDrawn);
    // Two further exchanges, one in each direction, must not subclass the control again; the call
    // count stays at 1.
    EXPECT_TRUE(dialog.UpdateData(FALSE));
    EXPECT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.ownerDrawn.presubclassCalls, 1);
    EXPECT_EQ(dialog.ownerDrawn.m_hWnd, Item(IDC_OWNERDRAW));
}

TEST_F(MessageMapTest, EveryControlColourMessageComesWithItsCodeAndWindow) {
    ::RedrawWindow(dialog.m_hWnd, nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    afx_test::PumpMessages();
    // Both values must match at the same index; finding the code with one window and the window
    // with another code isn't enough.
    const auto saw = [&](UINT code, HWND wnd) {
        for (size_t i = 0; i < dialog.ctlColors.size(); ++i) {
            if (dialog.ctlColors[i] == code && dialog.ctlColorWindows[i] == wnd) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(saw(CTLCOLOR_DLG, dialog.m_hWnd));
    EXPECT_TRUE(saw(CTLCOLOR_STATIC, Item(IDC_LABEL)));
    EXPECT_TRUE(saw(CTLCOLOR_EDIT, Item(IDC_PROBE)));
    EXPECT_TRUE(saw(CTLCOLOR_BTN, Item(IDC_QUERY)));
}

TEST_F(MessageMapTest, BrushFromTheHandlerPaintsTheStatic) {
    const HBRUSH green = ::CreateSolidBrush(RGB(0, 200, 0));
    // Set before the pixel is read and cleared before the brush is deleted, so that no later paint
    // is handed a dead brush.
    dialog.labelBrush = green;
    RECT client;
    ::GetClientRect(Item(IDC_LABEL), &client);
    // The label's text is at its left; its right end shows only the background.
    EXPECT_EQ(afx_test::ClientPixel(Item(IDC_LABEL), client.right - 2, client.bottom / 2),
              RGB(0, 200, 0));
    dialog.labelBrush = nullptr;
    ::DeleteObject(green);
}

TEST_F(MessageMapTest, DefaultControlColourIsThePlatformsOwn) {
    const HDC screen = ::GetDC(nullptr);
    CDC dc;
    dc.Attach(screen);
    // A known starting mode on the same DC that is sent with the messages. Since labelBrush is
    // null here, the default handling must leave the mode as it is.
    dc.SetBkMode(OPAQUE);
    struct Case {
        UINT code;
        int item;
        int colour;
    };
    for (const Case c : {Case{CTLCOLOR_EDIT, IDC_PROBE, COLOR_WINDOW},
                         Case{CTLCOLOR_STATIC, IDC_LABEL, COLOR_3DFACE},
                         Case{CTLCOLOR_BTN, IDC_QUERY, COLOR_3DFACE}}) {
        // The control colour messages follow one another in the order of the CTLCOLOR codes:
        // CTLCOLOR_EDIT is 1, so the sum is WM_CTLCOLOREDIT, and CTLCOLOR_STATIC, 6, gives
        // WM_CTLCOLORSTATIC.
        const LRESULT brush = ::SendMessageW(dialog.m_hWnd, WM_CTLCOLORMSGBOX + c.code,
                                             reinterpret_cast<WPARAM>(screen),
                                             reinterpret_cast<LPARAM>(Item(c.item)));
        // System colour brushes are shared by the platform, so handles can be compared directly
        // and need no deletion.
        EXPECT_EQ(reinterpret_cast<HBRUSH>(brush), ::GetSysColorBrush(c.colour)) << c.code;
        EXPECT_EQ(dc.GetBkMode(), OPAQUE) << c.code;
    }
    dc.Detach();
    ::ReleaseDC(nullptr, screen);
}

// The query button was never bound, so the permanent lookup finds nothing, while the ordinary one
// supplies a temporary wrapper. Asking twice must give the same pointer, and another control a
// different one.
TEST_F(MessageMapTest, FromHandleGivesTheBoundObjectOrAStableTemporary) {
    EXPECT_EQ(CWnd::FromHandle(dialog.m_hWnd), &dialog);
    EXPECT_EQ(CWnd::FromHandlePermanent(Item(IDC_QUERY)), nullptr);
    CWnd* query = dialog.GetDlgItem(IDC_QUERY);
    ASSERT_NE(query, nullptr);
    EXPECT_EQ(query->m_hWnd, Item(IDC_QUERY));
    EXPECT_EQ(dialog.GetDlgItem(IDC_QUERY), query);
    EXPECT_NE(dialog.GetDlgItem(IDC_OTHER), query);
    EXPECT_EQ(query->GetParent(), &dialog);
    EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);
}

// A subclassed edit box that swallows the letter x and passes everything else on.
class NoXEdit : public CWnd {
  public:
    std::vector<UINT> seen;

  protected:
    void OnChar(UINT ch, UINT repeat, UINT flags) {
        // Recorded before the filter, so `seen` also holds letters that never reach the edit
        // control.
        seen.push_back(ch);
        if (ch != L'x') {
            CWnd::OnChar(ch, repeat, flags);
        }
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(NoXEdit, CWnd)
ON_WM_CHAR()
END_MESSAGE_MAP()

TEST_F(MessageMapTest, SubclassedControlHandlerRunsAndDefaultReachesTheOriginalProcedure) {
    NoXEdit edit;
    ASSERT_TRUE(edit.SubclassDlgItem(IDC_PROBE, &dialog));
    // Three characters go in and the handler sees all three, but only a and b are passed on, so
    // the text becomes "ab".
    for (const wchar_t ch : std::wstring_view(L"axb")) {
        ::SendMessageW(Item(IDC_PROBE), WM_CHAR, ch, 1);
    }
    EXPECT_EQ(edit.seen, (std::vector<UINT>{L'a', L'x', L'b'}));
    EXPECT_EQ(edit.GetWindowText(), L"ab");
    // Messages without a handler go straight to the edit control.
    ::SendMessageW(Item(IDC_PROBE), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"七"));
    EXPECT_EQ(edit.GetWindowText(), L"七");
    // After unsubclassing, the control works without the object: x is now accepted as text and
    // `seen` stays at three entries.
    EXPECT_EQ(edit.UnsubclassWindow(), Item(IDC_PROBE));
    ::SendMessageW(Item(IDC_PROBE), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    ::SendMessageW(Item(IDC_PROBE), WM_CHAR, L'x', 1);
    EXPECT_EQ(edit.seen.size(), 3u);
    EXPECT_EQ(CWnd::FromHandle(Item(IDC_PROBE))->GetWindowText(), L"x");
}

// The window goes first and the object survives it. Its handle must be cleared, or later calls
// would use a window that no longer exists.
TEST_F(MessageMapTest, DestroyedControlLeavesItsObject) {
    NoXEdit edit;
    ASSERT_TRUE(edit.SubclassDlgItem(IDC_PROBE, &dialog));
    ::DestroyWindow(Item(IDC_PROBE));
    EXPECT_EQ(edit.m_hWnd, nullptr);
}

// An application object that only counts one command, as the last stop for commands the dialog has
// no entry for.
class HelpApp : public CWinApp {
  public:
    HelpApp() : CWinApp(L"测试") {}
    int helps = 0;

  protected:
    void OnHelpCommand() { ++helps; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(HelpApp, CWinApp)
ON_COMMAND(kHelpCommand, OnHelpCommand)
END_MESSAGE_MAP()

TEST_F(MessageMapTest, CommandsTheDialogDoesNotHandleGoToTheApplication) {
    // Created after the dialog already exists, so routing has to find the application when the
    // command arrives, not when the window is made.
    HelpApp app;
    ::SendMessageW(dialog.m_hWnd, WM_COMMAND, kHelpCommand, 0);
    EXPECT_EQ(app.helps, 1);
    EXPECT_EQ(dialog.queries, 0);
}

// Handler signatures are checked when the map is built; these would not build as entries.
struct Probe : CWnd {
    void Paint() {}
    int PaintWithResult() { return 0; }
    void Mouse(UINT, CPoint) {}
    void MouseWithoutPoint(UINT) {}
    LRESULT Raw(WPARAM, LPARAM) { return 0; }
    void RawWithoutResult(WPARAM, LPARAM) {}
    HBRUSH CtlColor(CDC*, CWnd*, UINT) { return nullptr; }
    HBRUSH CtlColorWithInt(CDC*, CWnd*, int) { return nullptr; }
};
// A plain notification handler takes no arguments and returns nothing; even an unused int result
// is refused.
static_assert(afx::detail::HandlerFits<afx::msg::NoArgs, &Probe::Paint>);
static_assert(!afx::detail::HandlerFits<afx::msg::NoArgs, &Probe::PaintWithResult>);
static_assert(afx::detail::HandlerFits<afx::msg::Mouse, &Probe::Mouse>);
static_assert(!afx::detail::HandlerFits<afx::msg::Mouse, &Probe::MouseWithoutPoint>);
// The right shape for one kind of message is still wrong for another: a mouse handler isn't
// accepted as a key handler.
static_assert(!afx::detail::HandlerFits<afx::msg::Key, &Probe::Mouse>);
static_assert(afx::detail::HandlerFits<afx::msg::Raw, &Probe::Raw>);
static_assert(!afx::detail::HandlerFits<afx::msg::Raw, &Probe::RawWithoutResult>);
static_assert(afx::detail::HandlerFits<afx::msg::CtlColor, &Probe::CtlColor>);
// int would convert to UINT in a normal call, yet the entry is refused, so parameter types must
// match exactly.
static_assert(!afx::detail::HandlerFits<afx::msg::CtlColor, &Probe::CtlColorWithInt>);

}  // namespace
